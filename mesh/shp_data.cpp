/*
 * Prepares one outline for triangulation and answers how it lies relative to others. Construction
 * flattens the points to xz, removes repeats, rejects outlines that cross themselves and stores
 * the triangles. The nesting queries then use those triangles to locate a point and the edges to
 * detect crossings, so they should be asked only of valid shapes. The parents and holes lists are
 * filled from outside, and ValidateHoles must wait until the holes have been assigned.
 */
#include "mesh/shp_data.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "mesh/maths2d.hpp"
#include "mesh/triangulation_grid.hpp"
#include "mesh/triangulator.hpp"

namespace Velmor::Geometry {

ShpData::ShpData(std::span<const Vector3> points3) {
  points.reserve(points3.size());
  for (const Vector3& p : points3) {
    const Vector2 q{p.x, p.z};
    // Only exact repeats in a row are dropped; a point visited again later stays.
    if (points.empty() || !Vector2::ExactlyEqual(points.back(), q)) points.push_back(q);
  }
  while (points.size() > 1 && Vector2::ExactlyEqual(points.back(), points.front())) points.pop_back();
  // Fewer than three distinct points in a row enclose nothing. Returning here leaves the polygon
  // empty and the shape invalid.
  if (points.size() <= 2 || IntersectsWithSelf()) return;
  polygon.emplace(points);
  auto tris = Triangulator(*polygon).Triangulate();
  if (!tris) {
    // Without triangles the polygon is dropped too, so a shape that failed construction never
    // holds one.
    polygon.reset();
    return;
  }
  triangles = std::move(*tris);
  isValidShape_ = true;
}

// Reuses earlier answers first: a known parent stays one, and a shape cannot contain its own
// parent. Otherwise a single point of the other shape must lie in one of this shape's triangles,
// and no edges may cross, since one point inside does not prove that the rest is.
bool ShpData::IsParentOf(const ShpData& other) const {
  if (std::find(other.parents.begin(), other.parents.end(), this) != other.parents.end()) return true;
  if (std::find(parents.begin(), parents.end(), &other) != parents.end()) return false;
  const std::vector<Vector2>& corners = polygon->points();
  const Vector2 p = other.PointDecidingInside(*this);
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    if (TriangleHolds(corners[triangles[t]], corners[triangles[t + 1]], corners[triangles[t + 2]], p)) {
      return !EdgesCross(other);
    }
  }
  return false;
}

// The closed test in the second step is consulted only when FloatTestTerms::Of yields no terms for
// the triangle.
bool ShpData::TriangleHolds(Vector2 a, Vector2 b, Vector2 c, Vector2 p) noexcept {
  if (Maths2D::PointInTriangle(a, b, c, p)) return true;
  const Vector2 corners[]{a, b, c, p};
  return !Maths2D::FloatTestTerms::Of(a, b, c, Maths2D::MaxAbs(corners)) && Maths2D::InClosedTriangle(a, b, c, p);
}

bool ShpData::OnEdge(Vector2 p) const {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const LineSegment e = Edge(i);
    // A zero cross product only puts p on the endless line, so the bounds are needed as well: for
    // an edge from (0, 0) to (2, 0), the point (3, 0) passes the first test and fails on x.
    if (Maths2D::Cross(e.a, e.b, p) == 0.0 && std::min(e.a.x, e.b.x) <= p.x && p.x <= std::max(e.a.x, e.b.x) &&
        std::min(e.a.y, e.b.y) <= p.y && p.y <= std::max(e.a.y, e.b.y)) {
      return true;
    }
  }
  return false;
}

// A corner on the parent's outline does not tell which side the shape lies on, so the first corner
// off it is used. If all corners touch it, the centre of the first triangle serves, being inside
// this shape.
ShpData::Vector2 ShpData::PointDecidingInside(const ShpData& parent) const {
  if (!parent.OnEdge(points[0])) return points[0];
  for (const Vector2 p : points) {
    if (!parent.OnEdge(p)) return p;
  }
  if (triangles.size() < 3) return points[0];
  const std::vector<Vector2>& corners = polygon->points();
  const Vector2 a = corners[triangles[0]], b = corners[triangles[1]], c = corners[triangles[2]];
  return {(a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f};
}

bool ShpData::OverlapsPartially(const ShpData& other) const { return EdgesCross(other); }

// Compares each edge with each edge of the other outline. One outline lying wholly within the
// other without contact gives false.
bool ShpData::EdgesCross(const ShpData& other) const {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const LineSegment e = Edge(i);
    for (std::size_t j = 0; j < other.points.size(); ++j) {
      const LineSegment f = other.Edge(j);
      if (Maths2D::LineSegmentsIntersect(e.a, e.b, f.a, f.b)) return true;
    }
  }
  return false;
}

bool ShpData::IntersectsWithSelf() const {
  const std::size_t n = points.size();
  // A short outline: every pair of edges that are not neighbours.
  if (n <= kEveryPair) {
    for (std::size_t i = 0; i < n; ++i) {
      const LineSegment e = Edge(i);
      // Starting at i + 2 skips the next edge, which shares a corner with edge i; the check below
      // skips the last edge for i = 0 for the same reason. With 4 points only the pairs 0-2 and
      // 1-3 remain.
      for (std::size_t j = i + 2; j < n; ++j) {
        if (i == 0 && j == n - 1) continue;
        const LineSegment f = Edge(j);
        if (Maths2D::LineSegmentsIntersect(e.a, e.b, f.a, f.b)) return true;
      }
    }
    return false;
  }
  // Only edges that share a cell of a grid, each grown by a small margin, are compared; edges
  // farther apart cannot cross.
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const Vector2& p : points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  std::vector<TriangulationGrid::Segment> edges(n);
  for (std::size_t i = 0; i < n; ++i) edges[i] = {points[i], points[(i + 1) % n]};
  // Scales with the outline: a larger side of 10 gives a margin of 0.0001.
  const float margin = 1e-5f * std::max(maxX - minX, maxY - minY);
  // The float crossing test rounds its sums of products by less than this; ends on one side of the
  // other edge's line by more cannot pass it.
  const double extent = std::max(static_cast<double>(maxX) - minX, static_cast<double>(maxY) - minY);
  // The added constant keeps the threshold above zero even when the squared extent is tiny.
  const double sure = 20.0 * FLT_EPSILON * extent * extent + 1e-40;
  const auto side = [](const TriangulationGrid::Segment& e, Vector2 p) {
    return (static_cast<double>(e.b.x) - e.a.x) * (static_cast<double>(p.y) - e.a.y) -
           (static_cast<double>(e.b.y) - e.a.y) * (static_cast<double>(p.x) - e.a.x);
  };
  const auto oneSide = [&](const TriangulationGrid::Segment& e, const TriangulationGrid::Segment& f) {
    const double sa = side(e, f.a), sb = side(e, f.b);
    return (sa > sure && sb > sure) || (sa < -sure && sb < -sure);
  };
  TriangulationGrid grid;
  grid.Build(edges, margin);
  return grid.AnyPair([&](int first, int second) {
    const auto i = static_cast<std::size_t>(first), j = static_cast<std::size_t>(second);
    // The grid reports pairs with the smaller index first, so the neighbour rule of the short case
    // can be applied unchanged.
    if (j < i + 2 || (i == 0 && j == n - 1)) return false;
    const TriangulationGrid::Segment &e = edges[i], &f = edges[j];
    // Boxes apart by more than the margin: no crossing.
    if (std::max(e.a.x, e.b.x) + margin < std::min(f.a.x, f.b.x) || std::max(f.a.x, f.b.x) + margin < std::min(e.a.x, e.b.x) ||
        std::max(e.a.y, e.b.y) + margin < std::min(f.a.y, f.b.y) || std::max(f.a.y, f.b.y) + margin < std::min(e.a.y, e.b.y)) {
      return false;
    }
    // Rejects only clear cases, in double precision; anything near the line goes on to the float
    // test, so both branches decide by the same test.
    if (oneSide(e, f) || oneSide(f, e)) return false;
    return Maths2D::LineSegmentsIntersect(e.a, e.b, f.a, f.b);
  });
}

// Of two crossing holes the earlier is dropped and the later kept. Flags do not stop later
// comparisons: if hole 0 crosses 1 and 1 crosses 2, both 0 and 1 go and only 2 remains.
void ShpData::ValidateHoles() {
  for (std::size_t i = 0; i < holes.size(); ++i) {
    for (std::size_t j = i + 1; j < holes.size(); ++j) {
      if (holes[i]->OverlapsPartially(*holes[j])) {
        holes[i]->isValidShape_ = false;
        break;
      }
    }
  }
  std::erase_if(holes, [](const ShpData* hole) { return !hole->IsValidShape(); });
}

}  // namespace Velmor::Geometry
