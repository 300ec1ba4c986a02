/*
 * Builds spheres from regular solids, and prisms, stars, stairs and twisted columns with flat
 * faces. Sphere picks a table of corners and faces, and AddFaces splits the faces and subdivides
 * them at radius r. The sector, star and twist builders fill a flat outline, lay it at one or more
 * heights as rings, and let Faceted sweep the rings with a cap point at each end. Stair writes its
 * vertices and triangles directly. The outline and rings sit in one set of lists per thread, so a
 * builder must finish with them before another takes them.
 */
#include <cstddef>
#include <vector>

#include "mesh/arg_checks.hpp"
#include "mesh/ext_msh.hpp"
#include "mesh/kept_lists.hpp"
#include "mesh/msh.hpp"
#include "mesh/uv_rects.hpp"

namespace Velmor {

namespace {

using eng::Vector2;
using eng::Vector3;
using eng::Vector4;

// The golden ratio and its inverse, which is also the ratio minus 1.
constexpr float phi = 1.618034f, iphi = 0.618034f;

const std::vector<Vector3> tetraCorners{{-1, -0.40824828f, -0.57735026f},
                                        {0, -0.40824828f, 1.1547005f},
                                        {1, -0.40824828f, -0.57735026f},
                                        {0, 1.2247448f, 0}};
// The corners differ in length: the poles are 1 from the centre and the others about 1.414. The
// octahedron becomes regular once NorR brings them all to r.
const std::vector<Vector3> octaCorners{{0, -1, 0}, {-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {0, 1, 0}};
// The eight corners of a cube and twelve golden ratio points. Both kinds have a squared length of
// 3, as 0.382 + 2.618 = 3.
const std::vector<Vector3> dodecaCorners{{-1, -1, -1},     {-1, -1, 1},     {1, -1, 1},      {1, -1, -1},
                                         {-1, 1, -1},      {-1, 1, 1},      {1, 1, 1},       {1, 1, -1},
                                         {0, -iphi, -phi}, {0, -iphi, phi}, {0, iphi, -phi}, {0, iphi, phi},
                                         {-iphi, -phi, 0}, {iphi, -phi, 0}, {-iphi, phi, 0}, {iphi, phi, 0},
                                         {-phi, 0, -iphi}, {-phi, 0, iphi}, {phi, 0, iphi},  {phi, 0, -iphi}};
const std::vector<Vector3> icosaCorners{{-1, phi, 0}, {1, phi, 0}, {-1, -phi, 0}, {1, -phi, 0},
                                        {0, -1, phi}, {0, 1, phi}, {0, -1, -phi}, {0, 1, -phi},
                                        {phi, 0, -1}, {phi, 0, 1}, {-phi, 0, -1}, {-phi, 0, 1}};

// Three indices for each face, pointing into the corner table of the same solid. Reordering a
// corner table breaks its faces.
const std::vector<int> tetraFaces{1, 0, 2, 0, 1, 3, 0, 3, 2, 2, 3, 1};
// Four indices for each of the six faces, pointing into BoxPnts.
const std::vector<int> hexaFaces{1, 5, 4, 0, 3, 7, 6, 2, 1, 0, 3, 2, 4, 5, 6, 7, 0, 4, 7, 3, 2, 6, 5, 1};
const std::vector<int> octaFaces{0, 1, 4, 0, 2, 1, 0, 3, 2, 0, 4, 3, 5, 4, 1, 5, 1, 2, 5, 2, 3, 5, 3, 4};
// Five indices for each of the twelve faces, in order round the pentagon.
const std::vector<int> dodecaFaces{4, 14, 15, 7, 10, 4, 10, 8,  0, 16, 4, 16, 17, 5, 14, 6, 15, 14, 5, 11,
                                   6, 18, 19, 7, 15, 6, 11, 9,  2, 18, 3, 13, 12, 0, 8,  3, 19, 18, 2, 13,
                                   3, 8,  10, 7, 19, 1, 17, 16, 0, 12, 1, 12, 13, 2, 9,  1, 9,  11, 5, 17};
const std::vector<int> icosaFaces{0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                                  4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                                  6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};

// The lists of a faceted build, kept between builds.
struct FacetedLists {
  KeptLists<Vector3> rings;
  // One list per ring with a cut for each corner, in the same order as rings.
  KeptLists<Vector4> cuts;
  std::vector<Vector2> flat;  // the points of the next ring
  std::vector<int> segNs;

  // Empties rings and cuts but not flat and segNs, so a builder clears or assigns those itself.
  // Calling it again on the same thread empties the lists of the build before.
  static FacetedLists& New() {
    thread_local FacetedLists w;
    w.rings.Clear();
    w.cuts.Clear();
    return w;
  }
  // A ring of the points of flat laid in the XZ plane at height y.
  void AddXz(float y) {
    // The points are copied and flat stays as it is, so one outline can be laid at several
    // heights.
    std::vector<Vector3>& ring = rings.Add();
    for (const Vector2& p : flat) ring.emplace_back(p.x, y, p.y);
  }
};

// The sweep of the faceted builders: no rounding, the default rectangles with the start cap's v reversed,
// texture bounds from the input rings, no texture turn, caps toward the given points.
void Faceted(Msh::MeshRef& mesh, std::span<const std::vector<Vector3>> rings, UvTp segUt, Vector3 staP, Vector3 endP,
             FillTp caps, Vector4 bodyUv, Vector4 staUv, Vector4 endUv, bool isVerNor,
             std::span<const std::vector<Vector4>> rs = {}, std::span<const int> segNs = {},
             std::span<const int> ringNs = {}) {
  // Both caps share one fill type, and an empty rs, segNs and ringNs stand for a build without
  // rounding.
  Msh::SegRing(mesh, rings, rs, segNs, ringNs, u"", u"", segUt, UvTp::Dis, staP, endP, caps, caps,
               UvRects::Def(bodyUv, UvRects::body), UvRects::SwapYw(UvRects::Def(staUv, UvRects::sta)),
               UvRects::Def(endUv, UvRects::end), isVerNor, true, 0, true);
}

}  // namespace

// Each corner is brought to distance r before any face is split. corners can be reused because
// AddFaces copies it into the mesh buffer.
void Msh::Sphere(MeshRef& mesh, SphereTp type, int sub, float r, bool isVerNor) {
  thread_local std::vector<Vector3> corners;
  corners.clear();
  switch (type) {
    case SphereTp::Tetrahedron:
      ExtMsh::NorR(corners, tetraCorners, r);
      return AddFaces(mesh, sub, r, isVerNor, corners, tetraFaces, {});
    case SphereTp::Hexahedron: {
      static constexpr int quads[] = {4};
      // The divisor is the square root of 3, the length of (1, 1, 1). With r = 3 such a corner
      // moves to about 1.732 on each axis, at distance 3.
      ExtMsh::Scl(corners, BoxPnts, Vector3::one * (r / 1.7320508f));
      return AddFaces(mesh, sub, r, isVerNor, corners, hexaFaces, quads);
    }
    case SphereTp::Octahedron:
      ExtMsh::NorR(corners, octaCorners, r);
      return AddFaces(mesh, sub, r, isVerNor, corners, octaFaces, {});
    case SphereTp::Dodecahedron: {
      static constexpr int pentagons[] = {5};
      ExtMsh::NorR(corners, dodecaCorners, r);
      return AddFaces(mesh, sub, r, isVerNor, corners, dodecaFaces, pentagons);
    }
    case SphereTp::Icosahedron:
      ExtMsh::NorR(corners, icosaCorners, r);
      return AddFaces(mesh, sub, r, isVerNor, corners, icosaFaces, {});
  }
}

// n holds the corner count of the faces, 4 or 5 here, and is empty for triangles. vs must not
// point into the kept buffer, since that is overwritten first.
void Msh::AddFaces(MeshRef& mesh, int sub, float r, bool isVerNor, std::span<const Vector3> vs, std::span<const int> ts,
                   std::span<const int> n) {
  Msh& buffer = Kept(isVerNor);
  buffer.vs.assign(vs.begin(), vs.end());
  buffer.ts.assign(ts.begin(), ts.end());
  // Has to come before the subdivision, as it turns squares and pentagons into triangles round a
  // middle point.
  AddMidPnt(buffer.vs, buffer.ts, n);
  SubFaces(sub, buffer.vs, buffer.ts, true, true, r);
  buffer.Upd(mesh, std::nullopt, true, false);
}

void Msh::SectorSegment(MeshRef& mesh, float r, float h, float staAng, float ang, int seg, int corSeg, int corRing,
                        float corSegR, float corRingR, bool isSector, bool isVerNor, Vector4 bodyUv, Vector4 staUv,
                        Vector4 endUv) {
  ArgChecks::AtLeast("Msh.SectorSegment: seg", seg, 1);
  FacetedLists& w = FacetedLists::New();
  w.flat.clear();
  // The arc is centred on staAng: with staAng = 90 and ang = 60 it runs from 60 to 120. Without
  // the centre point added next, a straight chord closes the outline.
  Crv::AngPnts(w.flat, {0, 0}, seg, r, staAng - ang / 2, ang, true, true);
  if (isSector) w.flat.emplace_back(0, 0);  // the centre
  w.AddXz(-h / 2);
  w.AddXz(h / 2);
  // Counted after the centre may have been added, so that it gets a cut too. With seg = 4 a sector
  // has 6 corners and a segment 5.
  const std::size_t corners = w.flat.size();
  const Vector4 cut(corSegR, corRingR, corSegR, corRingR);
  w.cuts.Add().assign(corners, cut);
  w.cuts.Add().assign(corners, cut);
  w.segNs.assign(corners, corSeg);
  const int ringNs[] = {corRing, corRing};
  // The cap points lie halfway out along the middle direction instead of on the axis, which is
  // just a corner of a sector.
  Faceted(mesh, w.rings.Lists(), UvTp::Cor, Crv::AngV3(staAng, r / 2, -h / 2), Crv::AngV3(staAng, r / 2, h / 2),
          FillTp::Fill, bodyUv, staUv, endUv, isVerNor, w.cuts.Lists(), w.segNs, ringNs);
}

void Msh::Star(MeshRef& mesh, int seg, float rD, float rD2, float rU, float rU2, float h, float hU, float hD,
               Vector4 bodyUv, Vector4 staUv, Vector4 endUv) {
  FacetedLists& w = FacetedLists::New();
  w.flat.clear();
  Crv::StarPnts(w.flat, seg, rD, rD2);
  w.AddXz(-h / 2);
  // The lower ring already has its copy, so the outline can be refilled with the upper radii.
  w.flat.clear();
  Crv::StarPnts(w.flat, seg, rU, rU2);
  w.AddXz(h / 2);
  // The cap points stand hD below and hU above the rings, so each cap rises to a point.
  Faceted(mesh, w.rings.Lists(), UvTp::Cor, {0, -h / 2 - hD, 0}, {0, h / 2 + hU, 0}, FillTp::One, bodyUv, staUv, endUv,
          false);
}

void Msh::Star2(MeshRef& mesh, int seg, float r, float r2, float hU, float hD, Vector4 bodyUv, Vector4 staUv,
                Vector4 endUv) {
  FacetedLists& w = FacetedLists::New();
  w.flat.clear();
  Crv::StarPnts(w.flat, seg, r, r2);
  // A single ring has no side wall, so the star is just two pointed caps that meet at height 0.
  w.AddXz(0);
  Faceted(mesh, w.rings.Lists(), UvTp::Cor, {0, -hD, 0}, {0, hU, 0}, FillTp::One, bodyUv, staUv, endUv, false);
}

// The stairs are highest at z = 0 and go down as z grows. Treads, risers and sides share vertices,
// so the mesh needs four per step and four for the floor.
void Msh::Stair(MeshRef& mesh, Vector3 sz, int n) {
  ArgChecks::AtLeast("Msh.Stair: n", n, 1);
  const float dy = sz.y / static_cast<float>(n), dz = sz.z / static_cast<float>(n), x = sz.x / 2;
  Msh& buffer = Kept(false);
  buffer.vs.reserve(static_cast<std::size_t>(4 * n + 4));
  for (int i = 0; i < n; ++i) {
    // With sz = (2, 3, 6) and n = 3 the first tread is at height 3 from z = 0 to 2, and the last
    // at height 1 from z = 4 to 6.
    const float y = dy * static_cast<float>(n - i), z0 = dz * static_cast<float>(i),
                z1 = dz * static_cast<float>(i + 1);
    buffer.vs.insert(buffer.vs.end(), {{-x, y, z0}, {-x, y, z1}, {x, y, z1}, {x, y, z0}});
  }
  // The floor begins with its left and ends with its right corner at the far z. The last riser
  // relies on this: for i = n - 1, b is f0 and b + 3 is f3, so it meets the floor without a
  // special case.
  buffer.vs.insert(buffer.vs.end(), {{-x, 0, sz.z}, {-x, 0, 0}, {x, 0, 0}, {x, 0, sz.z}});
  const int f0 = 4 * n, f1 = f0 + 1, f2 = f0 + 2, f3 = f0 + 3;
  std::vector<int>& ts = buffer.ts;
  for (int i = 0; i < n; ++i) {
    const int a = 4 * i, b = 4 * (i + 1);
    ExtMsh::Fc(ts, a, a + 1, a + 2, a + 3);
    ExtMsh::Fc(ts, a + 1, b, b + 3, a + 2);
    // Each side is a fan from the bottom corner at z = 0, f1 on the left and f2 on the right. From
    // there the whole stepped outline can be reached by straight lines inside the shape. The right
    // side is wound the other way to face outwards.
    ExtMsh::FcT(ts, f1, a + 1, a);
    ExtMsh::FcT(ts, f1, b, a + 1);
    ExtMsh::FcT(ts, f2, a + 3, a + 2);
    ExtMsh::FcT(ts, f2, a + 2, b + 3);
  }
  // The back wall stands on the floor's edge at z = 0 and uses vertices 0 and 3 of the top tread.
  ExtMsh::Fc(ts, f1, 0, 3, f2);
  ExtMsh::Fc(ts, f0, f1, f2, f3);
  buffer.Upd(mesh, std::nullopt, true, false);
}

void Msh::Twist(MeshRef& mesh, int seg, int ring, float rD, float rU, float h, int rotN, bool isVerNor, Vector4 bodyUv,
                Vector4 staUv, Vector4 endUv) {
  ArgChecks::AtLeast("Msh.Twist: seg", seg, 1);
  ArgChecks::AtLeast("Msh.Twist: ring", ring, 1);
  FacetedLists& w = FacetedLists::New();
  for (int i = 0; i <= ring; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(ring);
    // rotN counts the twist in segments. With seg = 4 and rotN = 1 the top is turned by 90 degrees
    // and the middle by 45, so the top outline lines up with the bottom again.
    const float turn = 360.0f / static_cast<float>(seg) * static_cast<float>(rotN) * t;
    w.flat.clear();
    // The end of the full turn is left out because it would repeat the first point, so each ring
    // has seg points. The radius goes evenly from rD to rU.
    Crv::AngPnts(w.flat, {0, 0}, seg, rD + (rU - rD) * t, turn, 360, true, false);
    w.AddXz(h * t - h / 2);
  }
  Faceted(mesh, w.rings.Lists(), UvTp::Fc, {0, -h / 2, 0}, {0, h / 2, 0}, FillTp::Fill, bodyUv, staUv, endUv, isVerNor);
}

}  // namespace Velmor
