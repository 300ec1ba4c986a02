#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/animation_curve.hpp"
#include "mesh/ext_msh.hpp"
#include "mesh/msh.hpp"
#include "mesh/uv_rects.hpp"

namespace Velmor {

namespace {

using eng::Vector2;
using eng::Vector3;
using eng::Vector4;
using Profile = std::vector<Vector2>;

constexpr Vector4 staDefault{0.6666667f, 1, 0.8333333f, 0};

Vector4 V(float f) { return {f, f, f, f}; }

// The identity, or the quarter turn (0, -90, 0) of the plain forms.
Tf Identity() { return Tf(); }
Tf Turned() { return Tf::R(Vector3(0, -90, 0)); }

// arc(centre, steps, radius, start, sweep) with both ends.
Profile Arc(Vector2 centre, int steps, float r, float staAng, float ang, bool isStaIn = true) {
  return Crv::AngPnts(centre, steps, r, staAng, ang, isStaIn, true);
}

Profile Join(std::initializer_list<Profile> parts) {
  Profile out;
  for (const Profile& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// An Rm call of the plain family: no corner rounding, default rectangles, no texture turn.
void Plain(Msh::MeshRef& mesh, const Profile& profile, int seg, FillTp sta, FillTp end, UvTp ut, bool isVerNor,
           bool isUvFull, const char16_t* fc, std::vector<int> ringNs = {}, std::vector<Vector4> rs = {},
           float staDh = 0, float endDh = 0) {
  Msh::Rm(mesh, Turned(), profile, seg, 0, std::move(ringNs), rs, sta, end, staDh, endDh, ut, ut, isVerNor, isUvFull,
          fc, 0, {}, {}, {});
}

// The four corners of a pipe's section from the inner bottom round to the inner top.
Profile PipeSection(float rO, float rI, float h) { return {{rI, -h / 2}, {rO, -h / 2}, {rO, h / 2}, {rI, h / 2}}; }

}  // namespace

void Msh::Rm(MeshRef& mesh, const Tf& tf, std::span<const Vector2> pnts, int seg, int corSeg, std::vector<int> ringNs,
             std::span<const Vector4> rs, FillTp staFt, FillTp endFt, float staDh, float endDh, UvTp segUt,
             UvTp ringUt, bool isVerNor, bool isUvFull, eng::String fc, float uvAng, Vector4 bodyUv, Vector4 staUv,
             Vector4 endUv) {
  bodyUv = UvRects::Def(bodyUv, UvRects::body);
  staUv = UvRects::Def(staUv, staDefault);
  endUv = UvRects::Def(endUv, UvRects::end);
  std::vector<std::vector<Vector4>> rows;
  rows.reserve(pnts.size());
  for (std::size_t i = 0; i < pnts.size(); ++i)
    rows.emplace_back(static_cast<std::size_t>(seg), i < rs.size() ? rs[i] : Vector4(0, 0, 0, 0));
  const Vector3 staP(0, pnts.front().y + staDh, 0), endP(0, pnts.back().y + endDh, 0);
  SegRing(mesh, Crv::RmPnts(tf, pnts, seg), std::move(rows), std::vector<int>(static_cast<std::size_t>(seg), corSeg),
          std::move(ringNs), u"", std::move(fc), segUt, ringUt, staP, endP, staFt, endFt, bodyUv, staUv, endUv,
          isVerNor, isUvFull, uvAng, true);
}

void Msh::Plane(MeshRef& mesh, int seg, int segCor, float r, float rCor, UvTp segUt, UvTp ringUt, float uvAng) {
  const Profile profile{{r, 0}};
  const Vector4 rs[] = {V(rCor)};
  Rm(mesh, Identity(), profile, seg, segCor, {}, rs, FillTp::None, FillTp::Fill, 0, 0, segUt, ringUt, true, false,
     u"1", uvAng, {}, {}, {});
}

void Msh::Cup(MeshRef& mesh, int seg, int segCor, int ringCorDO, int ringCorU, int ringCorDI, float rO, float rI,
              float rCorDO, float rCorU, float rCorDI, float hO, float hI, UvTp segUt, UvTp ringUt, bool isVerNor,
              bool isUvFull, float uvAng) {
  const Profile profile{{rO, -hO / 2}, {rO, hO / 2}, {rI, hO / 2}, {rI, hO / 2 - hI}};
  const Vector4 rs[] = {V(rCorDO), V(rCorU), V(rCorU), V(rCorDI)};
  Rm(mesh, Identity(), profile, seg, segCor, {ringCorDO, ringCorU, ringCorU, ringCorDI}, rs, FillTp::Fill,
     FillTp::Fill, 0, 0, segUt, ringUt, isVerNor, isUvFull, u"1111", uvAng, {}, {}, {});
}

void Msh::Pipe(MeshRef& mesh, int seg, int segCor, int ringCor, float rO, float rI, float rCor, float h, UvTp segUt,
               UvTp ringUt, bool isVerNor, bool isUvFull, float uvAng) {
  const std::vector<Vector4> rs(4, V(rCor));
  Rm(mesh, Identity(), PipeSection(rO, rI, h), seg, segCor, std::vector<int>(4, ringCor), rs, FillTp::Connect,
     FillTp::Connect, 0, 0, segUt, ringUt, isVerNor, isUvFull, u"1111", uvAng, {}, {}, {});
}

void Msh::Cylinder(MeshRef& mesh, int seg, int segCor, int ringCor, float rD, float rU, float rCor, float h,
                   UvTp segUt, UvTp ringUt, bool isVerNor, bool isUvFull, float uvAng) {
  const Profile profile{{rD, -h / 2}, {rU, h / 2}};
  const std::vector<Vector4> rs(2, V(rCor));
  Rm(mesh, Identity(), profile, seg, segCor, std::vector<int>(2, ringCor), rs, FillTp::Fill, FillTp::Fill, 0, 0, segUt,
     ringUt, isVerNor, isUvFull, u"11", uvAng, {}, {}, {});
}

void Msh::HemiSphere(MeshRef& mesh, int seg, int ring, float r, bool isVerNor, bool isUvFull) {
  Plain(mesh, Arc({0, -r / 2}, ring, r, 0, 90), seg, FillTp::Fill, FillTp::None, UvTp::Dis, isVerNor, isUvFull, u"1");
}

void Msh::UvSphere(MeshRef& mesh, int seg, int ring, float r, bool isVerNor, bool isUvFull) {
  Plain(mesh, Arc({0, 0}, ring, r, -90, 180), seg, FillTp::None, FillTp::None, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Cylinder(MeshRef& mesh, int seg, float rD, float rU, float h, bool isVerNor, bool isUvFull) {
  Plain(mesh, {{rD, -h / 2}, {rU, h / 2}}, seg, FillTp::Fill, FillTp::Fill, UvTp::Dis, isVerNor, isUvFull, u"11");
}

void Msh::CylinderRound(MeshRef& mesh, int seg, int ring, float r, float corR, float h, bool isVerNor, bool isUvFull) {
  const Profile profile =
      Join({Arc({r - corR, corR - h / 2}, ring, corR, -90, 90), Arc({r - corR, h / 2 - corR}, ring, corR, 0, 90)});
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::Fill, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Capsule(MeshRef& mesh, int seg, int ring, float r, float h, bool isVerNor, bool isUvFull) {
  const Profile profile = Join({Arc({0, r - h / 2}, ring, r, -90, 90), Arc({0, h / 2 - r}, ring, r, 0, 90)});
  Plain(mesh, profile, seg, FillTp::None, FillTp::None, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Torus(MeshRef& mesh, int seg, int ring, float r, float corR, bool isVerNor, bool isUvFull) {
  Plain(mesh, Arc({r - corR, 0}, ring, corR, -90, 360), seg, FillTp::None, FillTp::None, UvTp::Dis, isVerNor, isUvFull,
        u"");
}

void Msh::Pipe(MeshRef& mesh, int seg, float rO, float rI, float h, bool isVerNor, bool isUvFull) {
  Plain(mesh, PipeSection(rO, rI, h), seg, FillTp::Connect, FillTp::Connect, UvTp::Fc, isVerNor, isUvFull, u"1111");
}

void Msh::PipeRound(MeshRef& mesh, int seg, int ring, float rO, float rI, float corR, float h, bool isVerNor,
                    bool isUvFull) {
  Plain(mesh, PipeSection(rO, rI, h), seg, FillTp::Connect, FillTp::Connect, UvTp::Dis, isVerNor, isUvFull, u"1111",
        std::vector<int>(4, ring), std::vector<Vector4>(4, V(corR)));
}

void Msh::PipeRound2(MeshRef& mesh, int seg, int ring, float r, float corR, float h, bool isVerNor, bool isUvFull) {
  Plain(mesh, PipeSection(r, r - 2 * corR, h), seg, FillTp::Connect, FillTp::Connect, UvTp::Dis, isVerNor, isUvFull,
        u"1111", std::vector<int>(4, ring), std::vector<Vector4>(4, V(corR)));
}

void Msh::Cup(MeshRef& mesh, int seg, float r, float rI, float h, float hI, bool isVerNor, bool isUvFull) {
  Plain(mesh, {{r, -h / 2}, {r, h / 2}, {rI, h / 2}, {rI, h / 2 - hI}}, seg, FillTp::Fill, FillTp::Fill, UvTp::Fc,
        isVerNor, isUvFull, u"1111");
}

void Msh::CupRound(MeshRef& mesh, int seg, int ring, int ringI, int ringO, float borW, float r, float corR, float rDI,
                   float rDO, float h, bool isVerNor, bool isUvFull) {
  const Profile profile = Join({Arc({r - rDO, rDO - h / 2}, ringO, rDO, -90, 90),
                                Arc({r - corR, h / 2 - corR}, ring, corR, 0, 90),
                                Arc({r - borW + corR, h / 2 - corR}, ring, corR, 90, 90),
                                Arc({r - rDI - borW, borW + rDI - h / 2}, ringI, rDI, 0, -90)});
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::Fill, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Pyramid(MeshRef& mesh, int seg, float r, float h, bool isVerNor, bool isUvFull) {
  Plain(mesh, {{r, -h / 2}}, seg, FillTp::Fill, FillTp::One, UvTp::Fc, isVerNor, isUvFull, u"1", {}, {}, 0, h);
}

void Msh::DiPyramid(MeshRef& mesh, int seg, float r, float h, bool isVerNor, bool isUvFull) {
  Plain(mesh, {{r, 0}}, seg, FillTp::One, FillTp::One, UvTp::Fc, isVerNor, isUvFull, u"1", {}, {}, -h / 2, h / 2);
}

void Msh::RotModel(MeshRef& mesh, int seg, int ring, float r, float h, const eng::AnimationCurve& ac, bool isVerNor,
                   bool isUvFull) {
  Profile profile;
  for (int i = 0; i <= ring; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(ring);
    profile.emplace_back(ac.Evaluate(t) * r, static_cast<float>(i) * h / static_cast<float>(ring) - h / 2);
  }
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::Fill, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Balloon(MeshRef& mesh, int seg, int ring, float r, float rH, float rI, float hH, float hD, float hU,
                  bool isVerNor, bool isUvFull) {
  const Profile knot{{0, 2}, {2, 0}, {3, 0}, {3, 1}, {0, 4}, {1, 5}, {1, 6}, {0, 7}};
  const Vector2 bodyAt(rI, hH + hD);
  const Profile profile =
      Join({ExtMsh::Pos(ExtMsh::Scl(knot, {rH / 3, hH / 7}), {rI, 0}),
            ExtMsh::Pos(ExtMsh::Scl(Arc({0, 0}, ring, 1, -90, 90, false), {r - rI, hD}), bodyAt),
            ExtMsh::Pos(ExtMsh::Scl(Arc({0, 0}, ring, 1, 0, 90, false), {r - rI, hU}), bodyAt)});
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::None, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::ChessPawn(MeshRef& mesh, int seg, float r, float h, bool isVerNor, bool isUvFull) {
  static const Profile table{{0.3f, -0.5f},    {0.3f, -0.475f}, {0.275f, -0.45f}, {0.3f, -0.4f},   {0.3f, -0.375f},
                             {0.25f, -0.3f},   {0.2f, -0.275f}, {0.125f, -0.2f},  {0.15f, -0.15f}, {0.1f, -0.1f},
                             {0.075f, 0.1f},   {0.1f, 0.2f},    {0.125f, 0.2f},   {0.125f, 0.225f}, {0.05f, 0.25f},
                             {0.08f, 0.28f},   {0.11f, 0.325f}, {0.125f, 0.375f}, {0.11f, 0.425f}, {0.08f, 0.47f},
                             {0, 0.5f}};
  Plain(mesh, ExtMsh::Scl(table, {r / 0.3f, h}), seg, FillTp::Fill, FillTp::None, UvTp::Dis, isVerNor, isUvFull,
        u"111000001001111");
}

}  // namespace Velmor
