#include "mesh/outline/outline_kind.hpp"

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

OutlineKind KindOfOutline(const Polygon& polygon) {
  const std::vector<eng::Vector2>& points = polygon.points();
  // Each edge with its ring's first point and size, so that neighbours in a ring are known, and its box.
  struct Edge {
    int from, first, count;
    float minX, maxX, minY, maxY;
  };
  // Kept between calls, so that small outlines allocate nothing.
  thread_local std::vector<TriangulationGrid::Segment> segments;
  thread_local std::vector<Edge> edges;
  segments.clear(), edges.clear();
  segments.reserve(points.size()), edges.reserve(points.size());
  bool touching = false;
  // A repeated point touches; its edge of no length meets nothing its neighbours do not.
  const auto addRing = [&](int first, int count) {
    for (int i = 0; i < count; ++i) {
      const eng::Vector2 a = points[first + i], b = points[first + (i + 1) % count];
      if (eng::Vector2::ExactlyEqual(a, b)) {
        touching = true;
        continue;
      }
      segments.push_back({a, b});
      edges.push_back({first + i, first, count, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y),
                       std::max(a.y, b.y)});
    }
  };
  addRing(0, polygon.numHullPoints());
  for (int h = 0; h < polygon.numHoles(); ++h) addRing(polygon.holeStartIndices()[h], polygon.numPointsPerHole()[h]);

  const auto meet = [&](int i, int j) {
    const Edge &ei = edges[static_cast<std::size_t>(i)], &ej = edges[static_cast<std::size_t>(j)];
    // Edges whose boxes are apart neither cross nor touch.
    if (ei.maxX < ej.minX || ej.maxX < ei.minX || ei.maxY < ej.minY || ej.maxY < ei.minY) return false;
    const TriangulationGrid::Segment &e = segments[static_cast<std::size_t>(i)], &f = segments[static_cast<std::size_t>(j)];
    const int o1 = Maths2D::Orient(e.a, e.b, f.a), o2 = Maths2D::Orient(e.a, e.b, f.b);
    const int o3 = Maths2D::Orient(f.a, f.b, e.a), o4 = Maths2D::Orient(f.a, f.b, e.b);
    if (o1 * o2 < 0 && o3 * o4 < 0) return true;
    // Neighbours in one ring share a point: they touch only where one doubles back along the other.
    const bool after = ei.first == ej.first && (ei.from - ei.first + 1) % ei.count == ej.from - ej.first;
    const bool before = ei.first == ej.first && (ej.from - ej.first + 1) % ej.count == ei.from - ei.first;
    if (after || before) {
      if (ei.count == 2 || (o1 == 0 && o2 == 0 && Maths2D::OnSegment(e.a, e.b, after ? f.b : f.a)) ||
          (o3 == 0 && o4 == 0 && Maths2D::OnSegment(f.a, f.b, after ? e.a : e.b))) {
        touching = true;
      }
      return false;
    }
    if ((o1 == 0 && Maths2D::OnSegment(e.a, e.b, f.a)) || (o2 == 0 && Maths2D::OnSegment(e.a, e.b, f.b)) ||
        (o3 == 0 && Maths2D::OnSegment(f.a, f.b, e.a)) || (o4 == 0 && Maths2D::OnSegment(f.a, f.b, e.b))) {
      touching = true;
    }
    return false;
  };
  // Few edges: every pair, cheaper than building a grid.
  const int n = static_cast<int>(segments.size());
  if (n <= kEveryPair) {
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        if (meet(i, j)) return OutlineKind::Crossing;
      }
    }
    return touching ? OutlineKind::Touching : OutlineKind::WellFormed;
  }
  // Else only edges that share a cell of a grid, each grown by a small margin.
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const eng::Vector2 p : points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  thread_local TriangulationGrid grid;
  grid.Build(segments, 1e-5f * std::max(maxX - minX, maxY - minY));
  const bool crossing = grid.AnyPair(meet);
  if (segments.size() > kKeptEdges) {
    segments = std::vector<TriangulationGrid::Segment>(), edges = std::vector<Edge>(), grid = TriangulationGrid();
  }
  if (crossing) return OutlineKind::Crossing;
  return touching ? OutlineKind::Touching : OutlineKind::WellFormed;
}

}  // namespace Velmor::Geometry
