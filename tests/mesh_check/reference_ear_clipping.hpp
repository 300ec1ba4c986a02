#pragma once
// The plain ear clipper that Triangulator must agree with on outlines without holes wherever it finds
// every ear: a scan from the head after every ear, each ear tested against every reflex vertex
// (blocking when the float test or the closed triangle holds it). Holes are bridged by brute force,
// with no ray: each to the nearest vertex that the hole's rightmost point sees past every edge of
// every ring. Header-only, so that the benchmark can time it beside the fast one.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "mesh/outline/maths2d.hpp"
#include "mesh/outline/polygon.hpp"

namespace reference {

using eng::Vector2;
using Velmor::Geometry::Maths2D;
using Velmor::Geometry::Polygon;

struct Vertex {
  Vector2 p;
  int index;
  bool convex;
};

inline bool IsConvex(Vector2 a, Vector2 b, Vector2 c) { return Maths2D::Orient(a, c, b) < 0; }

// Whether the open segment from m to v crosses an edge of the ring or passes through one of its points.
inline bool Crosses(Vector2 m, Vector2 v, std::span<const Vertex> ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vector2 a = ring[i].p, b = ring[(i + 1) % ring.size()].p;
    if (Maths2D::LineSegmentsIntersect(m, v, a, b)) return true;
    if (!Vector2::ExactlyEqual(a, m) && !Vector2::ExactlyEqual(a, v) && Maths2D::OnSegment(m, v, a)) return true;
  }
  return false;
}

// The hull with every hole spliced in; nothing when a ring is empty or a hole sees no vertex.
inline std::optional<std::vector<Vertex>> BridgedRing(const Polygon& polygon) {
  std::vector<Vertex> ring;
  const int hullCount = polygon.numHullPoints();
  for (int i = 0; i < hullCount; ++i) ring.push_back({polygon.points()[i], i, false});
  std::vector<std::vector<Vertex>> holes;
  for (int h = 0; h < polygon.numHoles(); ++h) {
    auto& hole = holes.emplace_back();
    for (int i = 0; i < polygon.numPointsPerHole()[h]; ++i) {
      hole.push_back({polygon.GetHolePoint(i, h), polygon.IndexOfPointInHole(i, h), false});
    }
    if (hole.empty() || ring.empty()) return std::nullopt;
  }
  // Holes reaching farthest right first, each from its first rightmost point.
  const auto rightmost = [](const std::vector<Vertex>& hole) {
    return static_cast<std::size_t>(std::max_element(hole.begin(), hole.end(), [](const Vertex& a, const Vertex& b) {
                                      return a.p.x < b.p.x;
                                    }) - hole.begin());
  };
  std::vector<std::size_t> order(holes.size());
  for (std::size_t h = 0; h < order.size(); ++h) order[h] = h;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return holes[a][rightmost(holes[a])].p.x > holes[b][rightmost(holes[b])].p.x;
  });
  std::vector<bool> spliced(holes.size(), false);
  for (const std::size_t h : order) {
    const std::vector<Vertex>& hole = holes[h];
    const std::size_t from = rightmost(hole);
    const Vector2 m = hole[from].p;
    const Vector2 holePrev = hole[(from + hole.size() - 1) % hole.size()].p, holeNext = hole[(from + 1) % hole.size()].p;
    const auto sees = [&](std::size_t at) {
      const Vertex& v = ring[at];
      const Vector2 prev = ring[(at + ring.size() - 1) % ring.size()].p, next = ring[(at + 1) % ring.size()].p;
      if (Vector2::ExactlyEqual(v.p, m) || !Maths2D::OpensToward(v.p, prev, next, m) ||
          !Maths2D::OpensToward(m, holePrev, holeNext, v.p) || Crosses(m, v.p, ring)) {
        return false;
      }
      for (std::size_t other = 0; other < holes.size(); ++other) {
        if (!spliced[other] && Crosses(m, v.p, holes[other])) return false;
      }
      return true;
    };
    std::optional<std::size_t> bridge;
    double nearest = 0.0;
    for (std::size_t at = 0; at < ring.size(); ++at) {
      const double dx = static_cast<double>(ring[at].p.x) - m.x, dy = static_cast<double>(ring[at].p.y) - m.y;
      const double distance = dx * dx + dy * dy;
      if ((!bridge || distance < nearest) && sees(at)) bridge = at, nearest = distance;
    }
    if (!bridge) return std::nullopt;
    // The bridge vertex, the hole from its rightmost point round to it again, then the bridge vertex again.
    std::vector<Vertex> splice;
    for (std::size_t i = 0; i <= hole.size(); ++i) splice.push_back(hole[(from + i) % hole.size()]);
    splice.push_back(ring[*bridge]);
    ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(*bridge) + 1, splice.begin(), splice.end());
    spliced[h] = true;
  }
  for (std::size_t i = 0; i < ring.size(); ++i) {
    ring[i].convex = IsConvex(ring[(i + ring.size() - 1) % ring.size()].p, ring[i].p, ring[(i + 1) % ring.size()].p);
  }
  return ring;
}

// The ears cut until none is left to cut, and the ring left; nothing when a hole cannot be bridged.
struct Clipping {
  std::vector<int> tris;
  std::vector<Vertex> left;
};
inline std::optional<Clipping> EarsUntilStuck(const Polygon& polygon) {
  auto bridged = BridgedRing(polygon);
  if (!bridged) return std::nullopt;
  std::vector<Vertex>& ring = *bridged;
  std::vector<int> tris;
  while (ring.size() > 2) {
    const std::size_t size = ring.size();
    bool clipped = false;
    for (std::size_t i = 0; i < size && !clipped; ++i) {
      Vertex& prev = ring[(i + size - 1) % size];
      Vertex& v = ring[i];
      Vertex& next = ring[(i + 1) % size];
      if (!v.convex) continue;
      const bool blocked = std::any_of(ring.begin(), ring.end(), [&](const Vertex& r) {
        return !r.convex && r.index != prev.index && r.index != v.index && r.index != next.index &&
               (Maths2D::PointInTriangle(prev.p, v.p, next.p, r.p) || Maths2D::InClosedTriangle(prev.p, v.p, next.p, r.p));
      });
      if (blocked) continue;
      if (!prev.convex) prev.convex = IsConvex(ring[(i + size - 2) % size].p, prev.p, next.p);
      if (!next.convex) next.convex = IsConvex(prev.p, next.p, ring[(i + 2) % size].p);
      tris.insert(tris.end(), {next.index, v.index, prev.index});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;
  }
  return Clipping{std::move(tris), std::move(ring)};
}

inline std::optional<std::vector<int>> EarClipping(const Polygon& polygon) {
  auto clipping = EarsUntilStuck(polygon);
  if (!clipping || clipping->left.size() > 2) return std::nullopt;
  return std::move(clipping->tris);
}

}  // namespace reference
