/*
 * Builds solids of revolution by sweeping a 2D profile, with x as the distance from the vertical
 * axis and y as the height. The builders list their profile points and hand them to Rm, either
 * directly with corner rounding and texture settings, or through Plain with most of those settings
 * fixed. Rm turns the profile into rings and passes them with cap points, cuts and rectangles to
 * SegRing. The order of the points matters, since the start cap belongs to the first point and the
 * end cap to the last. Work lists are kept per thread, so a profile from NewProfile holds good
 * until the next NewProfile call on that thread.
 */
#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/animation_curve.hpp"
#include "mesh/arg_checks.hpp"
#include "mesh/ext_msh.hpp"
#include "mesh/msh.hpp"
#include "mesh/tf_frame.hpp"
#include "mesh/uv_rects.hpp"

namespace Velmor {

namespace {

using eng::Vector2;
using eng::Vector3;
using eng::Vector4;
using Profile = std::vector<Vector2>;

// The rectangle holds u in x and z and v in y and w. Here v runs down from 1 to 0 while u runs up,
// so the start cap is mirrored in v.
constexpr Vector4 staDefault{0.6666667f, 1, 0.8333333f, 0};

// Gives one radius to all four components of a corner's cut.
constexpr Vector4 V(float f) { return {f, f, f, f}; }

// The quarter turn (0, -90, 0) of the plain forms; read only, so shared.
const Tf& Turned() {
  static const Tf turned = Tf::R(Vector3(0, -90, 0));
  return turned;
}

// The profile of a build, kept between builds.
Profile& NewProfile() {
  // Clearing drops the points but keeps the memory. As one list serves the whole thread, a builder
  // can't hold two of these profiles at once.
  thread_local Profile profile;
  profile.clear();
  return profile;
}

// arc(centre, steps, radius, start, sweep) with both ends, appended to out.
void Arc(Profile& out, Vector2 centre, int steps, float r, float staAng, float ang, bool isStaIn = true) {
  // With isStaIn false the first point is left out, for an arc that continues from a point already
  // in the profile.
  Crv::AngPnts(out, centre, steps, r, staAng, ang, isStaIn, true);
}

// An Rm call of the plain family: no corner rounding, default rectangles, no texture turn.
void Plain(Msh::MeshRef& mesh, std::span<const Vector2> profile, int seg, FillTp sta, FillTp end, UvTp ut,
           bool isVerNor, bool isUvFull, std::u16string_view fc, std::span<const int> ringNs = {},
           std::span<const Vector4> rs = {}, float staDh = 0, float endDh = 0) {
  // The three empty rectangles let Rm put in its defaults, and ut serves both the segment and the
  // ring direction.
  Msh::Rm(mesh, Turned(), profile, seg, 0, ringNs, rs, sta, end, staDh, endDh, ut, ut, isVerNor, isUvFull, fc, 0, {},
          {}, {});
}

// The four corners of a pipe's section from the inner bottom round to the inner top.
std::array<Vector2, 4> PipeSection(float rO, float rI, float h) {
  // The inner wall, from the last point back to the first, is not part of the list. The pipe
  // builders pass FillTp::Connect for both ends to close it.
  return {{{rI, -h / 2}, {rO, -h / 2}, {rO, h / 2}, {rI, h / 2}}};
}

// The lists Rm hands the sweep, kept between builds.
struct RmScratch {
  std::vector<std::vector<Vector3>> rings;
  // One list per profile point, holding one cut for each of the seg segments.
  std::vector<std::vector<Vector4>> rows;
  std::vector<int> segNs;
};

}  // namespace

// Sweeps pnts round the axis in seg segments. ringNs and rs go by profile point, while corSeg is
// shared by all segments. staDh and endDh move the cap points up or down from the first and last
// profile heights, which is how a flat cap becomes an apex.
void Msh::Rm(MeshRef& mesh, const Tf& tf, std::span<const Vector2> pnts, int seg, int corSeg,
             std::span<const int> ringNs, std::span<const Vector4> rs, FillTp staFt, FillTp endFt, float staDh,
             float endDh, UvTp segUt, UvTp ringUt, bool isVerNor, bool isUvFull, std::u16string_view fc, float uvAng,
             Vector4 bodyUv, Vector4 staUv, Vector4 endUv) {
  // The first and last points are read below, so an empty profile must stop here. One point is
  // enough, as Plane and the pyramids show.
  ArgChecks::AtLeast("Msh.Rm: profile points", static_cast<int>(pnts.size()), 1);
  ArgChecks::AtLeast("Msh.Rm: seg", seg, 1);
  bodyUv = UvRects::Def(bodyUv, UvRects::body);
  staUv = UvRects::Def(staUv, staDefault);
  endUv = UvRects::Def(endUv, UvRects::end);
  thread_local RmScratch w;
  // The list grows but never shrinks, so the inner lists keep their memory. After a build of 8
  // points, one of 2 points still finds 8 rows, which is why the sweep below gets a span of just
  // the first pnts.size() rows.
  if (w.rows.size() < pnts.size()) w.rows.resize(pnts.size());
  // Profile points beyond the end of rs get a zero cut, so callers without rounding can pass an
  // empty rs.
  for (std::size_t i = 0; i < pnts.size(); ++i)
    w.rows[i].assign(static_cast<std::size_t>(seg), i < rs.size() ? rs[i] : Vector4(0, 0, 0, 0));
  w.segNs.assign(static_cast<std::size_t>(seg), corSeg);
  // Both cap points lie on the axis and don't go through tf. A turn about the vertical, such as
  // Turned(), would leave them in place anyway.
  const Vector3 staP(0, pnts.front().y + staDh, 0), endP(0, pnts.back().y + endDh, 0);
  SegRing(mesh, Crv::RmPnts(w.rings, tf, pnts, seg), std::span(w.rows.data(), pnts.size()), w.segNs, ringNs, u"", fc,
          segUt, ringUt, staP, endP, staFt, endFt, bodyUv, staUv, endUv, isVerNor, isUvFull, uvAng, true);
}

// A single ring at height 0 has no side wall, so the disc comes from the end cap alone and the
// start is left open.
void Msh::Plane(MeshRef& mesh, int seg, int segCor, float r, float rCor, UvTp segUt, UvTp ringUt, float uvAng) {
  const Vector2 profile[] = {{r, 0}};
  const Vector4 rs[] = {V(rCor)};
  Rm(mesh, TfFrame::Identity(), profile, seg, segCor, {}, rs, FillTp::None, FillTp::Fill, 0, 0, segUt, ringUt, true,
     false, u"1", uvAng, {}, {}, {});
}

void Msh::Cup(MeshRef& mesh, int seg, int segCor, int ringCorDO, int ringCorU, int ringCorDI, float rO, float rI,
              float rCorDO, float rCorU, float rCorDI, float hO, float hI, UvTp segUt, UvTp ringUt, bool isVerNor,
              bool isUvFull, float uvAng) {
  // The path goes up the outside, over the rim and down to the inner floor. With hO = 2 and hI =
  // 1.5 the floor lies at 1 - 1.5 = -0.5, half a unit above the underside at -1. The start cap
  // closes the underside and the end cap the inner floor.
  const Vector2 profile[] = {{rO, -hO / 2}, {rO, hO / 2}, {rI, hO / 2}, {rI, hO / 2 - hI}};
  // Radii and step counts follow the order of the profile points, and the two rim corners share
  // rCorU and ringCorU.
  const Vector4 rs[] = {V(rCorDO), V(rCorU), V(rCorU), V(rCorDI)};
  const int ringNs[] = {ringCorDO, ringCorU, ringCorU, ringCorDI};
  Rm(mesh, TfFrame::Identity(), profile, seg, segCor, ringNs, rs, FillTp::Fill, FillTp::Fill, 0, 0, segUt, ringUt,
     isVerNor, isUvFull, u"1111", uvAng, {}, {}, {});
}

void Msh::Pipe(MeshRef& mesh, int seg, int segCor, int ringCor, float rO, float rI, float rCor, float h, UvTp segUt,
               UvTp ringUt, bool isVerNor, bool isUvFull, float uvAng) {
  // One entry for each corner of PipeSection, so all four edges are rounded alike.
  const Vector4 rs[] = {V(rCor), V(rCor), V(rCor), V(rCor)};
  const int ringNs[] = {ringCor, ringCor, ringCor, ringCor};
  Rm(mesh, TfFrame::Identity(), PipeSection(rO, rI, h), seg, segCor, ringNs, rs, FillTp::Connect, FillTp::Connect, 0, 0,
     segUt, ringUt, isVerNor, isUvFull, u"1111", uvAng, {}, {}, {});
}

void Msh::Cylinder(MeshRef& mesh, int seg, int segCor, int ringCor, float rD, float rU, float rCor, float h,
                   UvTp segUt, UvTp ringUt, bool isVerNor, bool isUvFull, float uvAng) {
  // Different rD and rU give a cone frustum, centred on height 0.
  const Vector2 profile[] = {{rD, -h / 2}, {rU, h / 2}};
  const Vector4 rs[] = {V(rCor), V(rCor)};
  const int ringNs[] = {ringCor, ringCor};
  Rm(mesh, TfFrame::Identity(), profile, seg, segCor, ringNs, rs, FillTp::Fill, FillTp::Fill, 0, 0, segUt, ringUt,
     isVerNor, isUvFull, u"11", uvAng, {}, {}, {});
}

void Msh::HemiSphere(MeshRef& mesh, int seg, int ring, float r, bool isVerNor, bool isUvFull) {
  Profile& profile = NewProfile();
  // The centre is lowered by r / 2 to centre the shape in height. With r = 2 the arc runs from (2,
  // -1) to (0, 1). Its last point is on the axis, so just the flat base needs a cap.
  Arc(profile, {0, -r / 2}, ring, r, 0, 90);
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::None, UvTp::Dis, isVerNor, isUvFull, u"1");
}

void Msh::UvSphere(MeshRef& mesh, int seg, int ring, float r, bool isVerNor, bool isUvFull) {
  Profile& profile = NewProfile();
  // The half circle begins and ends on the axis, so neither pole needs a cap.
  Arc(profile, {0, 0}, ring, r, -90, 180);
  Plain(mesh, profile, seg, FillTp::None, FillTp::None, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Cylinder(MeshRef& mesh, int seg, float rD, float rU, float h, bool isVerNor, bool isUvFull) {
  const Vector2 profile[] = {{rD, -h / 2}, {rU, h / 2}};
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::Fill, UvTp::Dis, isVerNor, isUvFull, u"11");
}

void Msh::CylinderRound(MeshRef& mesh, int seg, int ring, float r, float corR, float h, bool isVerNor, bool isUvFull) {
  Profile& profile = NewProfile();
  // The side wall is the gap between the two arcs. With r = 2, corR = 0.5 and h = 4 the centres
  // are (1.5, -1.5) and (1.5, 1.5), so the wall spans -1.5 to 1.5 and the caps fill discs of
  // radius 1.5.
  Arc(profile, {r - corR, corR - h / 2}, ring, corR, -90, 90);
  Arc(profile, {r - corR, h / 2 - corR}, ring, corR, 0, 90);
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::Fill, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Capsule(MeshRef& mesh, int seg, int ring, float r, float h, bool isVerNor, bool isUvFull) {
  Profile& profile = NewProfile();
  // h is the whole height with both hemispheres. With r = 1 and h = 4 the centres lie at -1 and 1
  // and the poles at -2 and 2. The centres meet at h = 2r.
  Arc(profile, {0, r - h / 2}, ring, r, -90, 90);
  Arc(profile, {0, h / 2 - r}, ring, r, 0, 90);
  Plain(mesh, profile, seg, FillTp::None, FillTp::None, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Torus(MeshRef& mesh, int seg, int ring, float r, float corR, bool isVerNor, bool isUvFull) {
  Profile& profile = NewProfile();
  // r is the outer radius of the whole ring. With r = 3 and corR = 1 the tube's centre is at 2 and
  // the hole has radius 1. The full turn ends where it began, so the surface closes without caps.
  Arc(profile, {r - corR, 0}, ring, corR, -90, 360);
  Plain(mesh, profile, seg, FillTp::None, FillTp::None, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Pipe(MeshRef& mesh, int seg, float rO, float rI, float h, bool isVerNor, bool isUvFull) {
  Plain(mesh, PipeSection(rO, rI, h), seg, FillTp::Connect, FillTp::Connect, UvTp::Fc, isVerNor, isUvFull, u"1111");
}

void Msh::PipeRound(MeshRef& mesh, int seg, int ring, float rO, float rI, float corR, float h, bool isVerNor,
                    bool isUvFull) {
  const int ringNs[] = {ring, ring, ring, ring};
  const Vector4 rs[] = {V(corR), V(corR), V(corR), V(corR)};
  Plain(mesh, PipeSection(rO, rI, h), seg, FillTp::Connect, FillTp::Connect, UvTp::Dis, isVerNor, isUvFull, u"1111",
        ringNs, rs);
}

void Msh::PipeRound2(MeshRef& mesh, int seg, int ring, float r, float corR, float h, bool isVerNor, bool isUvFull) {
  const int ringNs[] = {ring, ring, ring, ring};
  const Vector4 rs[] = {V(corR), V(corR), V(corR), V(corR)};
  // The wall is 2 * corR thick, so the roundings of its two edges meet in the middle and form a
  // half-round rim. With r = 3 and corR = 0.5 the inner radius is 2.
  Plain(mesh, PipeSection(r, r - 2 * corR, h), seg, FillTp::Connect, FillTp::Connect, UvTp::Dis, isVerNor, isUvFull,
        u"1111", ringNs, rs);
}

void Msh::Cup(MeshRef& mesh, int seg, float r, float rI, float h, float hI, bool isVerNor, bool isUvFull) {
  // The same path as in the other Cup, with sharp edges.
  const Vector2 profile[] = {{r, -h / 2}, {r, h / 2}, {rI, h / 2}, {rI, h / 2 - hI}};
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::Fill, UvTp::Fc, isVerNor, isUvFull, u"1111");
}

void Msh::CupRound(MeshRef& mesh, int seg, int ring, int ringI, int ringO, float borW, float r, float corR, float rDI,
                   float rDO, float h, bool isVerNor, bool isUvFull) {
  Profile& profile = NewProfile();
  // The four arcs are the outer foot, the outer lip, the inner lip and the inner floor's edge,
  // joined by straight walls. Take r = 5, h = 6, borW = rDO = rDI = 1 and corR = 0.5: the foot
  // ends at (5, -2), the lip goes over (4.5, 3) to (4, 2.5), and the inside comes down to (4, -1).
  Arc(profile, {r - rDO, rDO - h / 2}, ringO, rDO, -90, 90);
  Arc(profile, {r - corR, h / 2 - corR}, ring, corR, 0, 90);
  Arc(profile, {r - borW + corR, h / 2 - corR}, ring, corR, 90, 90);
  // The sweep is negative because the path now goes down and inwards. The floor ends up borW above
  // the underside, at -2 in the example above.
  Arc(profile, {r - rDI - borW, borW + rDI - h / 2}, ringI, rDI, 0, -90);
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::Fill, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Pyramid(MeshRef& mesh, int seg, float r, float h, bool isVerNor, bool isUvFull) {
  const Vector2 profile[] = {{r, -h / 2}};
  // The apex is the end cap's point, h above the base ring: -h / 2 + h = h / 2.
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::One, UvTp::Fc, isVerNor, isUvFull, u"1", {}, {}, 0, h);
}

void Msh::DiPyramid(MeshRef& mesh, int seg, float r, float h, bool isVerNor, bool isUvFull) {
  const Vector2 profile[] = {{r, 0}};
  // One ring at height 0 serves both halves, and each cap runs to its own apex at -h / 2 or h / 2.
  Plain(mesh, profile, seg, FillTp::One, FillTp::One, UvTp::Fc, isVerNor, isUvFull, u"1", {}, {}, -h / 2, h / 2);
}

void Msh::RotModel(MeshRef& mesh, int seg, int ring, float r, float h, const eng::AnimationCurve& ac, bool isVerNor,
                   bool isUvFull) {
  Profile& profile = NewProfile();
  // Takes ring + 1 samples of the curve as factors of r, at even heights from -h / 2 to h / 2.
  // With ring = 4 they fall at t = 0, 0.25, 0.5, 0.75 and 1. ring is a divisor, so it must not be
  // 0.
  for (int i = 0; i <= ring; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(ring);
    profile.emplace_back(ac.Evaluate(t) * r, static_cast<float>(i) * h / static_cast<float>(ring) - h / 2);
  }
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::Fill, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::Balloon(MeshRef& mesh, int seg, int ring, float r, float rH, float rI, float hH, float hD, float hU,
                  bool isVerNor, bool isUvFull) {
  // The knot is drawn on a grid 3 wide and 7 high. Scaling by rH / 3 and hH / 7 makes it rH wide
  // and hH high, and it is then moved out by rI.
  const Profile knot{{0, 2}, {2, 0}, {3, 0}, {3, 1}, {0, 4}, {1, 5}, {1, 6}, {0, 7}};
  const Vector2 bodyAt(rI, hH + hD);
  Profile lower, upper;
  // Both arcs leave out their first point because the part before already ends there: the knot's
  // top is at (rI, hH), where the lower arc would begin, and the lower arc ends at (r, hH + hD),
  // where the upper would begin.
  Arc(lower, {0, 0}, ring, 1, -90, 90, false);
  Arc(upper, {0, 0}, ring, 1, 0, 90, false);
  Profile& profile = NewProfile();
  // The parts are joined from bottom to top. Unit arcs scaled by r - rI and moved by rI reach
  // exactly r at the widest place, with hD and hU setting the heights below and above it.
  for (const Profile& part :
       {ExtMsh::Pos(ExtMsh::Scl(knot, {rH / 3, hH / 7}), {rI, 0}),
        ExtMsh::Pos(ExtMsh::Scl(lower, {r - rI, hD}), bodyAt), ExtMsh::Pos(ExtMsh::Scl(upper, {r - rI, hU}), bodyAt)})
    profile.insert(profile.end(), part.begin(), part.end());
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::None, UvTp::Dis, isVerNor, isUvFull, u"");
}

void Msh::ChessPawn(MeshRef& mesh, int seg, float r, float h, bool isVerNor, bool isUvFull) {
  static constexpr Vector2 table[] = {
      {0.3f, -0.5f},   {0.3f, -0.475f},  {0.275f, -0.45f}, {0.3f, -0.4f},  {0.3f, -0.375f}, {0.25f, -0.3f},
      {0.2f, -0.275f}, {0.125f, -0.2f},  {0.15f, -0.15f},  {0.1f, -0.1f},  {0.075f, 0.1f},  {0.1f, 0.2f},
      {0.125f, 0.2f},  {0.125f, 0.225f}, {0.05f, 0.25f},   {0.08f, 0.28f}, {0.11f, 0.325f}, {0.125f, 0.375f},
      {0.11f, 0.425f}, {0.08f, 0.47f},   {0, 0.5f}};
  Profile& profile = NewProfile();
  // The table has a base radius of 0.3 and a height of 1, so these factors bring the base to r and
  // the heights to -h / 2 to h / 2. The last point is on the axis and needs no end cap.
  for (const Vector2 p : table) profile.push_back(Vector2::Scale(p, {r / 0.3f, h}));
  Plain(mesh, profile, seg, FillTp::Fill, FillTp::None, UvTp::Dis, isVerNor, isUvFull, u"111000001001111");
}

}  // namespace Velmor
