/*
 * Sweeps a row of point rings into a surface and caps its ends where asked. Each ring is rounded
 * first; the points at the same place in all rings then form columns, rounded along the sweep,
 * which gives the body a grid of R rows of C vertices. Caps copy the end rows to have texture
 * coordinates of their own, and Upd passes the finished buffer on to the mesh. The working lists
 * are shared by the sweeps of a thread, so their contents last only until the next one.
 */
#include <algorithm>
#include <cstddef>
#include <vector>

#include "mesh/arg_checks.hpp"
#include "mesh/cap_fills.hpp"
#include "mesh/ext_msh.hpp"
#include "mesh/msh.hpp"
#include "mesh/tf_frame.hpp"
#include "mesh/uv_rects.hpp"
#include "toolkit/values/scalar_easing.hpp"

namespace Velmor {

namespace {

using eng::Vector2;
using eng::Vector3;
using eng::Vector4;

// A cap frame: at the cap point, turned by uvAng about y, unit scale.
TfFrame CapFrame(Vector3 pos, float uvAng) { return TfFrame(pos, Vector3(0, uvAng, 0), Vector3::one); }

// Component-wise bounds of points mapped through a cap frame.
struct CapBounds {
  Vector3 lo, hi;
};

// closing: the first point once more at the end, as a closed input ring has it.
CapBounds Bounds(const TfFrame& frame, std::span<const Vector3> points, bool closing = false) {
  CapBounds b{Vector3::positiveInfinity, Vector3::negativeInfinity};
  const auto add = [&](const Vector3& p) {
    const Vector3 q = frame.Pnt(p);
    b.lo = Vector3::Min(b.lo, q);
    b.hi = Vector3::Max(b.hi, q);
  };
  for (const Vector3& p : points) add(p);
  if (closing && !points.empty()) add(points.front());
  return b;
}

// q is in the cap frame and its y is dropped: x runs over rect.x to rect.z, z over rect.y to
// rect.w.
Vector2 CapUv(Vector3 q, Vector4 rect, const CapBounds& b) {
  return {M::Remap(q.x, b.lo.x, b.hi.x, rect.x, rect.z), M::Remap(q.z, b.lo.z, b.hi.z, rect.y, rect.w)};
}

// The lists of a sweep, kept between sweeps so that a rebuild of the same counts reuses them.
struct SweepScratch {
  std::vector<PntDataList> rings, columns;
  std::vector<Vector3> points;
  std::vector<Vector2> cuts, along;
  std::vector<int> segNs, ringNs;
};

SweepScratch& Scratch() {
  thread_local SweepScratch scratch;
  return scratch;
}

}  // namespace

void Msh::SegRing(MeshRef& mesh, std::span<const std::vector<Vector3>> pnts, std::span<const std::vector<Vector4>> rs,
                  std::span<const int> segNs, std::span<const int> ringNs, std::u16string_view segFc,
                  std::u16string_view ringFc, UvTp segUt, UvTp ringUt, Vector3 staP, Vector3 endP, FillTp staFt,
                  FillTp endFt, Vector4 bodyUv, Vector4 staUv, Vector4 endUv, bool isVerNor, bool isUvFull, float uvAng,
                  bool useStaEnd) {
  ArgChecks::AtLeast("Msh.SegRing: rings", static_cast<int>(pnts.size()), 1);
  ArgChecks::AtLeast("Msh.SegRing: ring points", static_cast<int>(pnts.front().size()), 1);
  for (const std::vector<Vector3>& ring : pnts.subspan(1)) {
    ArgChecks::Equal("Msh.SegRing: ring points", static_cast<int>(ring.size()), static_cast<int>(pnts.front().size()));
  }
  bodyUv = UvRects::Def(bodyUv, UvRects::body);
  staUv = UvRects::Def(staUv, UvRects::sta);
  endUv = UvRects::Def(endUv, UvRects::end);

  const std::size_t m = pnts.size(), n = pnts.front().size();
  // The counts padded with zeros; the codes are read as padded with '0'.
  SweepScratch& w = Scratch();
  w.segNs.assign(segNs.begin(), segNs.end());
  // A longer list keeps its extra counts, a shorter one grows: a lone 2 for four points becomes 2,
  // 0, 0, 0.
  w.segNs.resize(std::max(segNs.size(), n), 0);
  w.ringNs.assign(ringNs.begin(), ringNs.end());
  w.ringNs.resize(std::max(ringNs.size(), m), 0);

  // Round every ring; each point carries its corner's cut lengths along the sweep (zero past rs).
  if (w.rings.size() < m) w.rings.resize(m);
  for (std::size_t i = 0; i < m; ++i) {
    w.cuts.clear();
    w.along.clear();
    for (std::size_t j = 0; j < n; ++j) {
      const Vector4 r = i < rs.size() && j < rs[i].size() ? rs[i][j] : Vector4(0, 0, 0, 0);
      // x and z cut the corner within its ring, y and w wait for the column pass: (1, 2, 3, 4)
      // gives cuts 1 and 3 here, 2 and 4 there.
      w.cuts.emplace_back(r.x, r.z);
      w.along.emplace_back(r.y, r.w);
    }
    Crv::PntDatas(w.rings[i], pnts[i], w.cuts, w.segNs, segFc, segUt, Vector3::zero, Vector3::zero, true, w.along);
  }
  // The store never shrinks and may still hold rings of a longer sweep, so only the first m count.
  const std::span<const PntDataList> rings(w.rings.data(), m);
  const std::size_t C = rings.front().size();
  const bool closed = staFt == FillTp::Connect && endFt == FillTp::Connect;

  // Round every column along the sweep.
  if (w.columns.size() < C) w.columns.resize(C);
  const PntDataList& first = rings.front();
  const PntDataList& last = rings.back();
  for (std::size_t d = 0; d < C; ++d) {
    w.points.clear();
    w.cuts.clear();
    for (const PntDataList& ring : rings) {
      w.points.push_back(ring[d].p);
      w.cuts.push_back(ring[d].r);
    }
    Vector3 sta = staP, end = endP;
    if (!useStaEnd) {
      // The last point of a ring repeats the first, so both ends step over their twin: with C = 5,
      // d = 0 and d = 4 both take neighbours 3 and 1 and get the same end point.
      const std::size_t prev = d == 0 ? C - 2 : d - 1, next = d == C - 1 ? 1 : d + 1;
      sta = StaEndP(first[prev].p, first[d].p, first[next].p, staP);
      end = StaEndP(last[prev].p, last[d].p, last[next].p, endP);
    }
    w.along = w.cuts;
    Crv::PntDatas(w.columns[d], w.points, w.cuts, w.ringNs, ringFc, ringUt, sta, end, closed, w.along);
  }
  const std::span<const PntDataList> columns(w.columns.data(), C);
  const std::size_t R = columns.front().size();

  Msh& buffer = Msh::Kept(isVerNor);
  buffer.vs.reserve(R * C + 2 * C);
  buffer.uv.reserve(R * C + 2 * C);
  buffer.ts.reserve(6 * R * C);
  for (std::size_t i = 0; i < R; ++i) {
    // v comes from the first column and u from the first ring, so rows and columns stay straight
    // in the texture even where other columns are spaced differently.
    const float v = M::Lerp(bodyUv.y, bodyUv.w, columns.front()[i].uv);
    for (std::size_t d = 0; d < C; ++d) {
      buffer.vs.push_back(columns[d][i].p);
      buffer.uv.emplace_back(M::Lerp(bodyUv.x, bodyUv.z, first[d].uv), v);
    }
  }
  const int c = static_cast<int>(C);
  for (std::size_t i = 0; i + 1 < R; ++i) {
    if (!columns.front()[i].isFc) continue;
    const int row = static_cast<int>(i) * c;
    for (int j = 0; j + 1 < c; ++j) {
      if (!first[static_cast<std::size_t>(j)].isFc) continue;
      ExtMsh::Fc(buffer.ts, row + j, row + c + j, row + c + j + 1, row + j + 1);
    }
  }

  // Cap frames and texture bounds.
  const TfFrame staFrame = CapFrame(staP, uvAng), endFrame = CapFrame(endP, uvAng);
  const std::span<const Vector3> rowVs(buffer.vs);
  // With isUvFull the bounds come from the input corners before rounding, else from the rounded
  // end row. They are taken before the caps grow buffer.vs, which may move the storage that rowVs
  // looks at.
  const CapBounds staBounds = isUvFull ? Bounds(staFrame, pnts.front(), true) : Bounds(staFrame, rowVs.first(C));
  const CapBounds endBounds =
      isUvFull ? Bounds(endFrame, pnts.back(), true) : Bounds(endFrame, rowVs.subspan(C * (R - 1), C));

  struct Cap {
    FillTp kind;
    bool isCw;
    Vector3 centre;
    const TfFrame& frame;
    const CapBounds& bounds;
    Vector4 rect;
    std::size_t ringStart;
  };
  const Cap caps[] = {{staFt, false, staP, staFrame, staBounds, staUv, 0},
                      {endFt, true, endP, endFrame, endBounds, endUv, C * (R - 1)}};
  for (const Cap& cap : caps) {
    if (cap.kind != FillTp::One && cap.kind != FillTp::Fill) continue;
    const int ringCopy = buffer.vsN();
    for (std::size_t k = 0; k < C; ++k) {
      const Vector3 p = buffer.vs[cap.ringStart + k];
      buffer.vs.push_back(p);
      buffer.uv.push_back(CapUv(cap.frame.Pnt(p), cap.rect, cap.bounds));
    }
    if (cap.kind == FillTp::Fill) {
      // C - 1 leaves out the repeated first point. The indices go into ts unchanged, so they have
      // to count from ringCopy already.
      const std::vector<int>& capTs = CapFills::Ts(
          std::span<const Vector3>(buffer.vs).subspan(static_cast<std::size_t>(ringCopy), C - 1), cap.isCw, ringCopy);
      buffer.ts.insert(buffer.ts.end(), capTs.begin(), capTs.end());
    } else {
      const int centreCopy = buffer.vsN();
      const Vector2 centreUv = CapUv(cap.centre, cap.rect, cap.bounds);
      // One centre for each of the C - 1 edges, all with the same position and uv.
      for (int k = 0; k + 1 < c; ++k) {
        buffer.vs.push_back(cap.centre);
        buffer.uv.push_back(centreUv);
      }
      ExtMsh::TsOne(buffer.ts, c - 1, centreCopy, 1, ringCopy, 1, cap.isCw, false);
    }
  }
  buffer.Upd(mesh, std::nullopt, true, false);
}

// Gives a point 1000 away from b, in the direction between its neighbours a and c, tilted in y
// toward p. The tilt is the share f of the level distance to p that q covers, and past 1 it stops
// at p.y. With b at the origin, a = (1, 0, 0), c = (0, 0, 1) and p = (2, 4, 2), q is (0.5, 0,
// 0.5), f is 0.25 and y is 1, so the direction (0.5, 1, 0.5) aims straight at p.
Vector3 Msh::StaEndP(Vector3 a, Vector3 b, Vector3 c, Vector3 p) {
  const Vector3 q = (V3::MoveUnc(b, a, 1) + V3::MoveUnc(b, c, 1)) / 2;
  const float f = Vector3::Distance(b, Vector3(q.x, b.y, q.z)) / Vector3::Distance(b, Vector3(p.x, b.y, p.z));
  const float y = f < 0 ? b.y : f > 1 ? p.y : b.y + f * (p.y - b.y);
  return b + V3::Nor(Vector3(q.x, y, q.z) - b) * 1000;
}

}  // namespace Velmor
