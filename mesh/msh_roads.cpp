/*
 * Sweeps a cross-section along a path or spiral, either as a flat-sided road or as a round tube
 * with hemispherical ends. The overloads that take a path or spiral sizes compute one ring of
 * points per path position and pass the rings to the overload that fills the mesh. That one writes
 * the body row by row, joins neighbouring rows with triangles and, for an open path, appends the
 * start cap and then the end cap. Triangle indices are worked out from this vertex order, so
 * vertices and offsets must change together. Circles and spiral rings are lists kept per thread
 * and reused by later builds.
 */
#include <cstddef>
#include <utility>
#include <vector>

#include "mesh/arg_checks.hpp"
#include "mesh/cap_fills.hpp"
#include "mesh/ext_msh.hpp"
#include "mesh/msh.hpp"
#include "mesh/tf_frame.hpp"
#include "mesh/uv_rects.hpp"
#include "toolkit/values/scalar_easing.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/scalar_trig.hpp"

namespace Velmor {

namespace {

using eng::Vector2;
using eng::Vector3;
using eng::Vector4;

struct UvSet {
  Vector4 body, sta, end;
};

// Settles the three rectangles before a builder mirrors them, so that a mirror swap also acts on a
// default rectangle.
UvSet Defaults(Vector4 bodyUv, Vector4 staUv, Vector4 endUv) {
  return {UvRects::Def(bodyUv, UvRects::body), UvRects::Def(staUv, UvRects::sta), UvRects::Def(endUv, UvRects::end)};
}

// The rect's v values divided by tilingY.
Vector4 Tiled(Vector4 rect, float tilingY) { return {rect.x, rect.y / tilingY, rect.z, rect.w / tilingY}; }

// The tube's circle: ring + 1 points from staAng round the full turn (+ when isCw), the last equal to the first.
// Kept between builds.
const std::vector<Vector2>& TubeCircle(float staAng, bool isCw, int ring, float tubeR) {
  ArgChecks::AtLeast("Msh.RoadRound: ring", ring, 1);
  thread_local std::vector<Vector2> circle;
  circle.clear();
  // With ring = 4 this gives 5 points. The repeated point lets the texture end at its far edge
  // instead of running back to the start.
  Crv::AngPnts(circle, {0, 0}, ring, tubeR, staAng, isCw ? 360.0f : -360.0f, true, true);
  return circle;
}

// The rings of a spiral, kept between builds.
std::vector<std::vector<Vector3>>& SpiralRings() {
  thread_local std::vector<std::vector<Vector3>> rings;
  return rings;
}

}  // namespace

// Expects one ring per path position, each with a point for every entry of data. data itself
// serves just for the caps' outline and texture. The rectangles are used as given, so callers put
// in the defaults first.
void Msh::Road(MeshRef& mesh, std::span<const std::vector<Vector3>> pnts, std::span<const Vector2> data, bool isLoop,
               bool isCw, bool isVerNor, float tilingY, Vector4 bodyUv, Vector4 staUv, Vector4 endUv) {
  const int L = static_cast<int>(data.size()), N = static_cast<int>(pnts.size());
  // A loop gets one more row that reads ring 0 again, so the texture can reach its end there. With
  // N = 4 there are 5 rows and n = 4 bands.
  const int rows = isLoop ? N + 1 : N, n = rows - 1;
  // This also keeps n at 1 or more, as it divides the texture steps below.
  ArgChecks::AtLeast("Msh.Road: rows of rings", rows, 2);
  ArgChecks::AtLeast("Msh.Road: cross-section points", L, 1);
  Msh& buffer = Kept(isVerNor);
  buffer.vs.reserve(static_cast<std::size_t>(2 * L * rows + 2 * L));
  buffer.uv.reserve(buffer.vs.capacity());
  for (int i = 0; i < rows; ++i) {
    const std::vector<Vector3>& ring = pnts[static_cast<std::size_t>(i % N)];
    const float v = M::Lerp(bodyUv.y, bodyUv.w, static_cast<float>(i) / static_cast<float>(n));
    for (int j = 0; j < 2 * L; ++j) {
      // Each side of the section has two vertices of its own, so neighbouring sides share none and
      // the edges can stay sharp. With L = 4, j = 0 to 7 gives q = 0, 1, 1, 2, 2, 3, 3, 4. The
      // last q wraps to point 0 for the position but keeps u at the far edge.
      const int q = (j + 1) / 2;
      buffer.vs.push_back(ring[static_cast<std::size_t>(q % L)]);
      buffer.uv.emplace_back(M::Lerp(bodyUv.x, bodyUv.z, static_cast<float>(q) / static_cast<float>(L)), v);
    }
  }
  // The step of 2 moves from one side's vertex pair to the next, passing over the gap between the
  // doubled corners.
  for (int k = 0; k < n; ++k) ExtMsh::TsLoop(buffer.ts, 2 * L, k * 2 * L, 1, (k + 1) * 2 * L, 1, isCw, 2, 0);

  if (!isLoop) {
    // tilingY divides the cap rectangles and nothing else, so a loop may pass 0.
    ArgChecks::NonZero("Msh.Road: tilingY", tilingY);
    // The section's bounding box is fitted to the cap rectangle, so a section of any size or
    // offset fills it.
    Vector2 lo = data.front(), hi = data.front();
    for (const Vector2& p : data) {
      lo = Vector2::Min(lo, p);
      hi = Vector2::Max(hi, p);
    }
    const auto capUv = [&](Vector2 p, Vector4 rect) {
      const Vector4 r = Tiled(rect, tilingY);
      return Vector2(M::Remap(p.x, lo.x, hi.x, r.x, r.z), M::Remap(p.y, lo.y, hi.y, r.y, r.w));
    };
    // Caps get vertices of their own because their texture positions differ from the body's at the
    // same points.
    for (const auto& [ring, rect] : {std::pair{&pnts.front(), staUv}, std::pair{&pnts.back(), endUv}}) {
      for (int j = 0; j < L; ++j) {
        buffer.vs.push_back((*ring)[static_cast<std::size_t>(j)]);
        buffer.uv.push_back(capUv(data[static_cast<std::size_t>(j)], rect));
      }
    }
    // The section laid in the XZ plane, as the fill takes outlines.
    thread_local std::vector<Vector3> outline;
    outline.clear();
    for (const Vector2& p : data) outline.emplace_back(p.x, 0.0f, p.y);
    // The caps face opposite ways, so their windings are opposite. The offsets follow the order in
    // which the vertices were added: with L = 4 and 3 rows, the start cap begins at 24 and the end
    // cap at 28.
    for (const auto& [cw, first] : {std::pair{isCw, 2 * L * rows}, std::pair{!isCw, 2 * L * rows + L}}) {
      const std::vector<int>& cap = CapFills::Ts(outline, cw, first);
      buffer.ts.insert(buffer.ts.end(), cap.begin(), cap.end());
    }
  }
  buffer.Upd(mesh, std::nullopt, true, false);
}

void Msh::Road(MeshRef& mesh, std::span<const Vector3> pnts, std::span<const Vector2> data, bool isLoop,
               RoadCrtDirTp tp, bool isVerNor, float tilingY, Vector4 bodyUv, Vector4 staUv, Vector4 endUv) {
  const UvSet uv = Defaults(bodyUv, staUv, endUv);
  // The winding is fixed for this way of making rings, and the end cap's rectangle is mirrored in
  // u because that cap is seen from the other side.
  Road(mesh, Crv::RoadPnts(TfFrame::Identity(), pnts, data, isLoop, tp), data, isLoop, true, isVerNor, tilingY, uv.body,
       uv.sta, UvRects::SwapXz(uv.end));
}

void Msh::Spiral(MeshRef& mesh, std::span<const Vector2> data, int seg, float l, float r1, float r2, float h, bool isRh,
                 bool isVerNor, float tilingY, Vector4 bodyUv, Vector4 staUv, Vector4 endUv) {
  ArgChecks::AtLeast("Msh.Spiral: seg", seg, 1);
  const UvSet uv = Defaults(bodyUv, staUv, endUv);
  // The handedness decides the winding and also which cap is mirrored: the start for a
  // right-handed spiral, the end for a left-handed one.
  Road(mesh, Crv::SpiralPnts(SpiralRings(), TfFrame::Identity(), data, seg, l, r1, r2, h, isRh, false), data, false,
       !isRh, isVerNor, tilingY, uv.body, isRh ? UvRects::SwapXz(uv.sta) : uv.sta,
       isRh ? uv.end : UvRects::SwapXz(uv.end));
}

// Rings must repeat their first point at the end, as TubeCircle makes them, and need the same
// count throughout. Points are not doubled as in Road, so neighbouring sides share vertices. staP
// and endP are the centres of the end hemispheres.
void Msh::RoadRound(MeshRef& mesh, std::span<const std::vector<Vector3>> pnts, bool isLoop, float staAng, bool isCw,
                    int tubeRing, float tubeR, bool isVerNor, Vector3 staP, Vector3 endP, float tilingY, Vector4 bodyUv,
                    Vector4 staUv, Vector4 endUv) {
  const int N = static_cast<int>(pnts.size());
  const int rows = isLoop ? N + 1 : N, n = rows - 1;
  ArgChecks::AtLeast("Msh.RoadRound: rows of rings", rows, 2);
  // The row check above makes sure that there is a first ring to read. o counts the steps round
  // the ring, one fewer than its points, so u reaches the far edge at the repeated point.
  const int ringN = static_cast<int>(pnts.front().size()), o = ringN - 1;
  ArgChecks::AtLeast("Msh.RoadRound: ring points", ringN, 2);
  if (!isLoop) {
    ArgChecks::AtLeast("Msh.RoadRound: tubeRing", tubeRing, 1);
    ArgChecks::NonZero("Msh.RoadRound: tilingY", tilingY);
  }
  const UvSet uv = Defaults(bodyUv, staUv, endUv);
  const auto along = [o](int j) { return static_cast<float>(j) / static_cast<float>(o); };

  Msh& buffer = Kept(isVerNor);
  // Each cap has tubeRing + 1 rows of ringN vertices. With ringN = 9 and tubeRing = 4 that makes
  // 90 for both.
  const std::size_t capVs = isLoop ? 0 : static_cast<std::size_t>(2 * ringN * (tubeRing + 1));
  buffer.vs.reserve(static_cast<std::size_t>(ringN * rows) + capVs);
  buffer.uv.reserve(buffer.vs.capacity());
  // isCw reverses the direction of the points round the tube, so u is mirrored to keep the texture
  // the right way round.
  const Vector4 b = isCw ? UvRects::SwapXz(uv.body) : uv.body;
  for (int i = 0; i < rows; ++i) {
    const std::vector<Vector3>& ring = pnts[static_cast<std::size_t>(i % N)];
    const float v = M::Lerp(b.y, b.w, static_cast<float>(i) / static_cast<float>(n));
    for (int j = 0; j < ringN; ++j) {
      buffer.vs.push_back(ring[static_cast<std::size_t>(j)]);
      buffer.uv.emplace_back(M::Lerp(b.x, b.z, along(j)), v);
    }
  }
  for (int k = 0; k < n; ++k) ExtMsh::TsLoop(buffer.ts, ringN, k * ringN, 1, (k + 1) * ringN, 1, !isCw, 1, 0);

  if (!isLoop) {
    // Hemispheres turned about the vertical only, so that they never tilt with the path.
    struct Cap {
      // The cap's ring, of which just the first point is read, to find the heading.
      const std::vector<Vector3>& ring;
      Vector3 p;
      // tilt lays the hemisphere on its side, and s2 reverses the direction round it for the end
      // cap, which is tilted the other way.
      float tilt, s2;
      Vector4 rect;
      // Index of the cap's first vertex. With ringN = 9, 3 rows and tubeRing = 4 the start cap
      // begins at 27 and the end cap at 9 * 8 = 72.
      int base;
      bool isCw;
    };
    const float wrapped = M::Rep_(staAng, 0.0f, 360.0f);
    // The heading below is measured from the ring's first point to the centre, so it flips when
    // that point changes sides. The half turn makes up for this: a staAng of 180 takes 0, and a
    // staAng of 0 takes 180.
    const float t = wrapped >= 90 && wrapped <= 270 ? 0.0f : 180.0f;
    // The same sense of rotation as the sweep in TubeCircle, so that the cap's rim follows the
    // ring.
    const float s1 = isCw ? 1.0f : -1.0f;
    const Cap caps[] = {{pnts.front(), staP, -90, 1, uv.sta, ringN * rows, isCw},
                        {pnts.back(), endP, 90, -1, uv.end, ringN * (rows + tubeRing + 1), !isCw}};
    for (const Cap& cap : caps) {
      const Vector3 q = cap.ring.front();
      // Heading in the XZ plane, with the height difference ignored.
      const float v = M::Atan2(cap.p.z - q.z, cap.p.x - q.x);
      const TfFrame frame(cap.p, Vector3(cap.tilt, t - v, 0), Vector3::one);
      const Vector4 c = Tiled(isCw ? UvRects::SwapXz(cap.rect) : cap.rect, tilingY);
      for (int l = 0; l <= tubeRing; ++l) {
        // Goes from the rim at 0 to the pole at 90, so tubeRing = 3 gives 0, 30, 60 and 90. At the
        // pole the whole row falls on one point, but its vertices keep their different u.
        const float phi = static_cast<float>(l) * 90.0f / static_cast<float>(tubeRing);
        const float cv = M::Lerp(c.y, c.w, static_cast<float>(l) / static_cast<float>(tubeRing));
        for (int j = 0; j < ringN; ++j) {
          const float lambda = (s1 * 360.0f * along(j) + staAng) * cap.s2;
          const float k = tubeR * M::Cos(phi);
          buffer.vs.push_back(frame.Pnt({k * M::Cos(lambda), tubeR * M::Sin(phi), k * M::Sin(lambda)}));
          buffer.uv.emplace_back(M::Lerp(c.x, c.z, along(j)), cv);
        }
      }
      // tubeRing + 1 rows leave tubeRing bands to fill.
      for (int l = 0; l < tubeRing; ++l)
        ExtMsh::TsLoop(buffer.ts, ringN, cap.base + l * ringN, 1, cap.base + (l + 1) * ringN, 1, cap.isCw, 1, 0);
    }
  }
  buffer.Upd(mesh, std::nullopt, true, false);
}

void Msh::RoadRound(MeshRef& mesh, float staAng, bool isCw, std::span<const Vector3> pnts, bool isLoop, int ring,
                    int tubeRing, float tubeR, RoadCrtDirTp tp, bool isVerNor, float tilingY, Vector4 bodyUv,
                    Vector4 staUv, Vector4 endUv) {
  const int n = static_cast<int>(pnts.size());
  // Must come before the calls to front and back below, which need a point in the path. A loop
  // passes with a single point.
  ArgChecks::AtLeast("Msh.RoadRound: rows of path points", isLoop ? n + 1 : n, 2);
  const UvSet uv = Defaults(bodyUv, staUv, endUv);
  const std::vector<Vector2>& circle = TubeCircle(staAng, isCw, ring, tubeR);
  // The path's own end points are the centres of the hemispheres.
  RoadRound(mesh, Crv::RoadPnts(TfFrame::Identity(), pnts, circle, isLoop, tp), isLoop, staAng, isCw, tubeRing, tubeR,
            isVerNor, pnts.front(), pnts.back(), tilingY, uv.body, UvRects::SwapXz(uv.sta), uv.end);
}

void Msh::SpiralRound(MeshRef& mesh, float staAng, bool isCw, int seg, int ring, int tubeRing, float l, float r1,
                      float r2, float tubeR, float h, bool isRh, bool isVerNor, float tilingY, Vector4 bodyUv,
                      Vector4 staUv, Vector4 endUv) {
  ArgChecks::AtLeast("Msh.SpiralRound: seg", seg, 1);
  const UvSet uv = Defaults(bodyUv, staUv, endUv);
  const std::vector<Vector2>& circle = TubeCircle(staAng, isCw, ring, tubeR);
  // The centre line is the spiral at offset (0, 0), taken at its start and end. The last flag must
  // match the one given to SpiralPnts below, so that the caps sit on the tube.
  const Vector3 staP = Crv::SpiralPnt(0, {0, 0}, l, r1, r2, h, isRh, true);
  const Vector3 endP = Crv::SpiralPnt(1, {0, 0}, l, r1, r2, h, isRh, true);
  RoadRound(mesh, Crv::SpiralPnts(SpiralRings(), TfFrame::Identity(), circle, seg, l, r1, r2, h, isRh, true), false,
            staAng, isCw, tubeRing, tubeR, isVerNor, staP, endP, tilingY, uv.body, UvRects::SwapXz(uv.sta), uv.end);
}

}  // namespace Velmor
