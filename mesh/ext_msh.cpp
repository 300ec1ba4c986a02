/*
 * Appends triangle indices for quads, fans, rims and bands to a caller's list, and makes changed
 * copies of point lists. The larger builders go through Fc and FcT, whose isCw flag picks between
 * a winding and its reverse. The index functions return the list they were given, so calls can be
 * chained. The last group matches vertices to known points by position and rewrites triangles to
 * use those points' indices.
 */
#include "mesh/ext_msh.hpp"

#include <cstddef>

#include "mesh/arg_checks.hpp"
#include "mesh/outline/shp2d.hpp"
#include "toolkit/data/collection_casts.hpp"
#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/vector3_extensions.hpp"

namespace Velmor::ExtMsh {

namespace {

template <class T>
std::vector<T>& Put(std::vector<T>& list, std::initializer_list<T> items) {
  list.insert(list.end(), items);
  return list;
}

template <class T>
std::vector<T>& QuadFc(std::vector<T>& list, T a, T b, T c, T d) {
  // Splits the quad along a-c: corners 0, 1, 2, 3 give 0 1 2 and 0 2 3.
  return Put(list, {a, b, c, a, c, d});
}
template <class T>
std::vector<T>& QuadFc2(std::vector<T>& list, T a, T b, T c, T d) {
  // Splits along b-d instead: corners 0, 1, 2, 3 give 0 1 3 and 3 1 2.
  return Put(list, {a, b, d, d, b, c});
}

// Index of the first point within 0.001 of v in x and (isXz ? z : y); -1 when none.
int FirstNear(std::span<const eng::Vector3> points, eng::Vector3 v, bool isXz) {
  // The scan runs in order, so of several points at the same place the lowest index wins.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const eng::Vector3 p = points[i];
    if (M::Apx(p.x, v.x) && M::Apx(isXz ? p.z : p.y, isXz ? v.z : v.y)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::vector<int>& Fc(std::vector<int>& list, int a, int b, int c, int d) { return QuadFc(list, a, b, c, d); }
std::vector<int>& Fc2(std::vector<int>& list, int a, int b, int c, int d) { return QuadFc2(list, a, b, c, d); }
// Reversing the corners also swaps the diagonal, so the other splitter is used to keep the a-c
// cut. Corners 0, 1, 2, 3 give 3 2 0 and 0 2 1, the triangles of Fc turned over.
std::vector<int>& FcI(std::vector<int>& list, int a, int b, int c, int d) { return QuadFc2(list, d, c, b, a); }
// Same pairing as FcI: the reversed corners go to QuadFc, so the cut stays on b-d as in Fc2.
std::vector<int>& Fc2I(std::vector<int>& list, int a, int b, int c, int d) { return QuadFc(list, d, c, b, a); }
std::vector<int>& Fc(std::vector<int>& list, bool isCw, int a, int b, int c, int d) {
  return isCw ? Fc(list, a, b, c, d) : FcI(list, a, b, c, d);
}
std::vector<int>& Fc2(std::vector<int>& list, bool isCw, int a, int b, int c, int d) {
  return isCw ? Fc2(list, a, b, c, d) : Fc2I(list, a, b, c, d);
}

std::vector<eng::Vector2>& Fc(std::vector<eng::Vector2>& list, eng::Vector2 a, eng::Vector2 b, eng::Vector2 c,
                              eng::Vector2 d) {
  return QuadFc(list, a, b, c, d);
}
std::vector<eng::Vector2>& Fc2(std::vector<eng::Vector2>& list, eng::Vector2 a, eng::Vector2 b, eng::Vector2 c,
                               eng::Vector2 d) {
  return QuadFc2(list, a, b, c, d);
}
std::vector<eng::Vector2>& FcI(std::vector<eng::Vector2>& list, eng::Vector2 a, eng::Vector2 b, eng::Vector2 c,
                               eng::Vector2 d) {
  return QuadFc2(list, d, c, b, a);
}
std::vector<eng::Vector2>& Fc(std::vector<eng::Vector2>& list, bool isCw, eng::Vector2 a, eng::Vector2 b,
                              eng::Vector2 c, eng::Vector2 d) {
  return isCw ? Fc(list, a, b, c, d) : FcI(list, a, b, c, d);
}

std::vector<int>& FcT(std::vector<int>& list, int b, int c, int d) { return Put(list, {b, c, d}); }
// Swapping the last two indices turns the triangle over while its first corner stays first.
std::vector<int>& FcTI(std::vector<int>& list, int b, int c, int d) { return Put(list, {b, d, c}); }
std::vector<int>& FcT(std::vector<int>& list, bool isCw, int b, int c, int d) {
  return isCw ? FcT(list, b, c, d) : FcTI(list, b, c, d);
}

// Builds a fan from the first point, which suits an outline whose every point can be seen from
// there, such as a convex one. For n = 4, staIdx 0, dIdx 1 and isCw it adds 0 2 1 and 0 3 2; fewer
// than 3 points add nothing.
std::vector<int>& TsFill(std::vector<int>& list, int n, int staIdx, int dIdx, bool isCw) {
  for (int i = 1; i <= n - 2; ++i) FcT(list, isCw, staIdx, staIdx + (i + 1) * dIdx, staIdx + i * dIdx);
  return list;
}

// Joins n rim edges to a second row of indices; with oneDIdx 0 that row is a single tip. For n =
// 3, tip 9, rim from 0 and a loop, it adds 9 1 0, 9 2 1 and 9 0 2. Without the loop the last edge
// ends at staIdx + n * dIdx, so the rim needs n + 1 points.
std::vector<int>& TsOne(std::vector<int>& list, int n, int oneStaIdx, int oneDIdx, int staIdx, int dIdx, bool isCw,
                        bool isLoop) {
  for (int i = 1; i <= n; ++i) {
    const int m = isLoop && i == n ? staIdx : staIdx + i * dIdx;
    FcT(list, isCw, oneStaIdx + (i - 1) * oneDIdx, m, staIdx + (i - 1) * dIdx);
  }
  return list;
}

// Joins two rims by quads, with d as the step between quads, so 2 fills every other one. With n =
// 4 and dn = 0 the last quad wraps to index 0 and closes the band. With dn = 1 the wrap is 5, the
// last quad ends at index 4, and the band stays open and needs 5 points on each rim.
std::vector<int>& TsLoop(std::vector<int>& list, int n, int staIdx, int dIdx, int staIdx2, int dIdx2, bool isCw,
                         int d, int dn) {
  // A step below 1 would keep b from ever passing n, so the loop would not end as it should.
  ArgChecks::AtLeast("ExtMsh.TsLoop: d", d, 1);
  const int wrap = n + dn;
  for (int b = 1; b - 1 < n; b += d) {
    // A wrap of 0 would divide by zero in the remainder, so b is then used unwrapped.
    const int c = wrap == 0 ? b : b % wrap;
    Fc(list, isCw, staIdx + (b - 1) * dIdx, staIdx2 + (b - 1) * dIdx2, staIdx2 + c * dIdx2, staIdx + c * dIdx);
  }
  return list;
}

std::vector<eng::Vector3> NorR(std::span<const eng::Vector3> points, float r) {
  std::vector<eng::Vector3> out;
  out.reserve(points.size());
  NorR(out, points, r);
  return out;
}

// Moves each point along its direction from the origin to distance r. It appends to out, which
// must not be the vector that points views, since growing it can move the storage being read.
void NorR(std::vector<eng::Vector3>& out, std::span<const eng::Vector3> points, float r) {
  for (const eng::Vector3& p : points) out.push_back(ExtV3::Nor(p) * r);
}

std::vector<eng::Vector3> Scl(std::span<const eng::Vector3> points, eng::Vector3 s) {
  std::vector<eng::Vector3> out;
  out.reserve(points.size());
  Scl(out, points, s);
  return out;
}

// Appends like NorR, with the same rule that out must not own the points being read.
void Scl(std::vector<eng::Vector3>& out, std::span<const eng::Vector3> points, eng::Vector3 s) {
  for (const eng::Vector3& p : points) out.push_back(eng::Vector3::Scale(p, s));
}

std::vector<eng::Vector2> Scl(std::span<const eng::Vector2> points, eng::Vector2 s) {
  std::vector<eng::Vector2> out;
  out.reserve(points.size());
  for (const eng::Vector2& p : points) out.push_back(eng::Vector2::Scale(p, s));
  return out;
}

std::vector<eng::Vector3> Pos(std::span<const eng::Vector3> points, eng::Vector3 p) {
  std::vector<eng::Vector3> out;
  out.reserve(points.size());
  for (const eng::Vector3& q : points) out.push_back(q + p);
  return out;
}

std::vector<eng::Vector2> Pos(std::span<const eng::Vector2> points, eng::Vector2 p) {
  std::vector<eng::Vector2> out;
  out.reserve(points.size());
  for (const eng::Vector2& q : points) out.push_back(q + p);
  return out;
}

// Snaps each vertex to the first matching point and takes all three coordinates, including the one
// not compared. With isXz, (1, 0, 2) near the point (1, 5, 2) becomes (1, 5, 2); a vertex without
// a match stays as it is.
std::vector<eng::Vector3> PntsVs2NewVs(std::span<const eng::Vector3> pnts, std::span<const eng::Vector3> vs,
                                       bool isXz) {
  std::vector<eng::Vector3> out(vs.begin(), vs.end());
  for (eng::Vector3& v : out) {
    const int k = FirstNear(pnts, v, isXz);
    if (k >= 0) v = pnts[static_cast<std::size_t>(k)];
  }
  return out;
}

// Translates triangles over vs into triangles over a. If vertices 0, 1, 2 match points 2, 0, 1 and
// tsDIdx is 10, the triangle 0 1 2 becomes 12 10 11, or 12 11 10 when isCw is false. Each vertex
// used by ts must have a match in a, because a missing one counts as -1 and would give the index
// tsDIdx - 1.
std::vector<int> PntsVsTs2NewTs(std::span<const eng::Vector3> a, std::span<const eng::Vector3> vs,
                                std::span<const int> ts, bool isXz, bool isCw, int tsDIdx) {
  std::vector<int> source;
  source.reserve(vs.size());
  for (const eng::Vector3& v : vs) source.push_back(FirstNear(a, v, isXz));
  std::vector<int> out;
  out.reserve(ts.size());
  // Written as t + 2 < size so that an empty list cannot wrap the unsigned size; one or two
  // leftover indices are ignored.
  for (std::size_t t = 0; t + 2 < ts.size(); t += 3) {
    const auto at = [&](std::size_t k) { return tsDIdx + source[static_cast<std::size_t>(ts[t + k])]; };
    FcT(out, isCw, at(0), at(1), at(2));
  }
  return out;
}

std::vector<int> PntsVsTs2NewTs(const std::vector<eng::Vector2>& a, const Geometry::Shp2D& shp, bool isCw,
                                int tsDIdx) {
  // The flat points are lifted into the xz plane, so the comparison has to run with isXz true.
  return PntsVsTs2NewTs(ExtTypeCast::ListXz(a, 0.0f), shp, true, isCw, tsDIdx);
}

std::vector<int> PntsVsTs2NewTs(std::span<const eng::Vector3> a, const Geometry::Shp2D& shp, bool isXz, bool isCw,
                                int tsDIdx) {
  return PntsVsTs2NewTs(a, shp.vs, shp.ts, isXz, isCw, tsDIdx);
}

}  // namespace Velmor::ExtMsh
