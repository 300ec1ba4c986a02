/*
 * Turns a 3D outline into a checked, triangulated flat one and answers how two such outlines lie
 * to each other. Construction cleans the points, rejects self-crossings and then triangulates, so
 * the later tests can use the triangles. Containment combines one deciding point with a search for
 * crossing edges, as either alone would accept outlines that partly overlap or lie apart.
 */
#include "mesh/outline/shp_data.hpp"

#include <algorithm>

#include "mesh/outline/maths2d.hpp"
#include "mesh/outline/triangulation_grid.hpp"
#include "mesh/outline/triangulator.hpp"

namespace Velmor::Geometry {

ShpData::ShpData(std::span<const Vector3> points3) {
  points.reserve(points3.size());
  for (const Vector3& p : points3) {
    const Vector2 q{p.x, p.z};
    // Compares with the last point kept, so a run of equal points leaves one.
    if (points.empty() || !Vector2::ExactlyEqual(points.back(), q)) points.push_back(q);
  }
  while (points.size() > 1 && Vector2::ExactlyEqual(points.back(), points.front())) points.pop_back();
  // Leaves hasNoEar_ false, which lets Shp2D::Process skip this outline alone instead of emptying
  // the whole result.
  if (points.size() <= 2 || IntersectsWithSelf()) return;
  polygon.emplace(points);
  auto tris = Triangulator(*polygon).Triangulate();
  if (!tris) {
    polygon.reset();
    hasNoEar_ = true;
    return;
  }
  // These index the polygon's points, whose order is the reverse of points when the outline came
  // in clockwise.
  triangles = std::move(*tris);
  isValidShape_ = true;
}

// This outline must be valid, since polygon is read unchecked, and other needs at least one point.
bool ShpData::IsParentOf(const ShpData& other) const {
  if (std::find(other.parents.begin(), other.parents.end(), this) != other.parents.end()) return true;
  // A containment already recorded the other way round rules this one out, so two outlines do not
  // become each other's parents.
  if (std::find(parents.begin(), parents.end(), &other) != parents.end()) return false;
  const std::vector<Vector2>& corners = polygon->points();
  const Vector2 p = other.PointDecidingInside(*this);
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    if (Maths2D::InClosedTriangle(corners[triangles[t]], corners[triangles[t + 1]], corners[triangles[t + 2]], p)) {
      return !EdgesCross(other);
    }
  }
  return false;
}

bool ShpData::OnEdge(Vector2 p) const {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const LineSegment e = Edge(i);
    if (Maths2D::OnSegment(e.a, e.b, p)) return true;
  }
  return false;
}

ShpData::Vector2 ShpData::PointDecidingInside(const ShpData& parent) const {
  if (!parent.OnEdge(points[0])) return points[0];
  for (const Vector2 p : points) {
    if (!parent.OnEdge(p)) return p;
  }
  // An outline without triangles has no middle to offer.
  if (triangles.size() < 3) return points[0];
  const std::vector<Vector2>& corners = polygon->points();
  const Vector2 a = corners[triangles[0]], b = corners[triangles[1]], c = corners[triangles[2]];
  // For a parent square from 0 to 4, the diamond (2,0), (4,2), (2,4), (0,2) has each corner on an
  // edge; a first triangle of its first three corners gives about (2.67, 2), which is inside.
  return {(a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f};
}

bool ShpData::OverlapsPartially(const ShpData& other) const { return EdgesCross(other); }

// One outline wholly inside another gives false, so this alone does not tell inside from apart.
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
      for (std::size_t j = i + 2; j < n; ++j) {
        // The last edge ends where edge 0 starts, so they are neighbours too. With 4 points just
        // the pairs 0, 2 and 1, 3 are compared.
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
  // Covers the rounding of the grid's cell lookup.
  const float margin = 1e-5f * std::max(maxX - minX, maxY - minY);
  TriangulationGrid grid;
  grid.Build(edges, margin);
  return grid.AnyPair([&](int first, int second) {
    const auto i = static_cast<std::size_t>(first), j = static_cast<std::size_t>(second);
    // Also drops a pair whose second index is the lower one.
    if (j < i + 2 || (i == 0 && j == n - 1)) return false;
    const TriangulationGrid::Segment &e = edges[i], &f = edges[j];
    // Boxes apart: no crossing.
    if (std::max(e.a.x, e.b.x) < std::min(f.a.x, f.b.x) || std::max(f.a.x, f.b.x) < std::min(e.a.x, e.b.x) ||
        std::max(e.a.y, e.b.y) < std::min(f.a.y, f.b.y) || std::max(f.a.y, f.b.y) < std::min(e.a.y, e.b.y)) {
      return false;
    }
    // Boxes that merely touch still get here, as the comparisons above are strict.
    return Maths2D::LineSegmentsIntersect(e.a, e.b, f.a, f.b);
  });
}

void ShpData::ValidateHoles() {
  for (std::size_t i = 0; i < holes.size(); ++i) {
    for (std::size_t j = i + 1; j < holes.size(); ++j) {
      // If hole 0 crosses 1 and 1 crosses 2, both 0 and 1 go and 2 stays, even though 0 and 2 may
      // be apart.
      if (holes[i]->OverlapsPartially(*holes[j])) {
        holes[i]->isValidShape_ = false;
        break;
      }
    }
  }
  // Removed after the loops so that their indices hold; the mark stays on the hole itself, for
  // others pointing to it.
  std::erase_if(holes, [](const ShpData* hole) { return !hole->IsValidShape(); });
}

}  // namespace Velmor::Geometry
