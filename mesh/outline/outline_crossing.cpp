#include "mesh/outline/outline_crossing.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "mesh/outline/maths2d.hpp"
#include "mesh/outline/triangulation_grid.hpp"

namespace Velmor::Geometry {

namespace {

constexpr int kEveryPair = 32;
// Storage for more edges than this is not kept for later calls.
constexpr std::size_t kKeptEdges = std::size_t{1} << 16;

}  // namespace

bool OutlineCrosses(const Polygon& polygon) {
  const std::vector<eng::Vector2>& points = polygon.points();
  // Kept between calls, so that small outlines allocate nothing.
  thread_local std::vector<TriangulationGrid::Segment> segments;
  segments.clear();
  segments.reserve(points.size());
  // An edge of no length crosses nothing.
  const auto addRing = [&](int first, int count) {
    for (int i = 0; i < count; ++i) {
      const eng::Vector2 a = points[first + i], b = points[first + (i + 1) % count];
      if (!eng::Vector2::ExactlyEqual(a, b)) segments.push_back({a, b});
    }
  };
  addRing(0, polygon.numHullPoints());
  for (int h = 0; h < polygon.numHoles(); ++h) addRing(polygon.holeStartIndices()[h], polygon.numPointsPerHole()[h]);

  const auto cross = [&](int i, int j) {
    const TriangulationGrid::Segment &e = segments[static_cast<std::size_t>(i)], &f = segments[static_cast<std::size_t>(j)];
    // Edges whose boxes are apart do not cross.
    if (std::max(e.a.x, e.b.x) < std::min(f.a.x, f.b.x) || std::max(f.a.x, f.b.x) < std::min(e.a.x, e.b.x) ||
        std::max(e.a.y, e.b.y) < std::min(f.a.y, f.b.y) || std::max(f.a.y, f.b.y) < std::min(e.a.y, e.b.y)) {
      return false;
    }
    // Edges sharing an end (neighbours, mostly) only touch there or run along each other.
    const auto same = [](eng::Vector2 p, eng::Vector2 q) { return eng::Vector2::ExactlyEqual(p, q); };
    if (same(e.a, f.a) || same(e.a, f.b) || same(e.b, f.a) || same(e.b, f.b)) return false;
    return Maths2D::LineSegmentsIntersect(e.a, e.b, f.a, f.b);
  };
  // Few edges: every pair, cheaper than building a grid.
  const int n = static_cast<int>(segments.size());
  if (n <= kEveryPair) {
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        if (cross(i, j)) return true;
      }
    }
    return false;
  }
  // Else only edges that share a cell of a grid, each grown by a small margin.
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const eng::Vector2 p : points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  thread_local TriangulationGrid grid;
  grid.Build(segments, 1e-5f * std::max(maxX - minX, maxY - minY));
  const bool crossing = grid.AnyPair(cross);
  if (segments.size() > kKeptEdges) segments = std::vector<TriangulationGrid::Segment>(), grid = TriangulationGrid();
  return crossing;
}

}  // namespace Velmor::Geometry
