#pragma once
// The plain ear clipper that Triangulator must agree with wherever it finds every ear: holes
// bridged by a walk over the whole ring, then a scan from the head after every ear, each ear
// tested against every reflex vertex (blocking when the float test or the closed triangle holds
// it). Header-only, so that the benchmark can time it beside the fast one.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/scalar.hpp"
#include "mesh/maths2d.hpp"
#include "mesh/polygon.hpp"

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

// The hull with every hole spliced in; nothing when a hole is empty or its ray meets no edge.
inline std::optional<std::vector<Vertex>> BridgedRing(const Polygon& polygon) {
  const auto& pts = polygon.points();
  const int hullCount = polygon.numHullPoints();
  std::vector<Vertex> pool;
  std::vector<int> next, prev;
  for (int i = 0; i < hullCount; ++i) {
    pool.push_back({pts[i], i, IsConvex(pts[(i + hullCount - 1) % hullCount], pts[i], pts[(i + 1) % hullCount])});
    next.push_back((i + 1) % hullCount);
    prev.push_back((i + hullCount - 1) % hullCount);
  }
  const auto insertAfter = [&](int at, Vertex v) {
    const int id = static_cast<int>(pool.size());
    pool.push_back(v);
    prev.push_back(at);
    next.push_back(next[at]);
    prev[next[at]] = id;
    next[at] = id;
    return id;
  };

  struct Hole {
    int hole, bridge;
    Vector2 m;
  };
  std::vector<Hole> holes;
  for (int h = 0; h < polygon.numHoles(); ++h) {
    const int count = polygon.numPointsPerHole()[h];
    if (count == 0) return std::nullopt;
    int bridge = 0;
    for (int i = 1; i < count; ++i) {
      if (polygon.GetHolePoint(i, h).x > polygon.GetHolePoint(bridge, h).x) bridge = i;
    }
    holes.push_back({h, bridge, polygon.GetHolePoint(bridge, h)});
  }
  std::stable_sort(holes.begin(), holes.end(), [](const Hole& a, const Hole& b) { return a.m.x > b.m.x; });

  for (const Hole& hole : holes) {
    if (hullCount == 0) return std::nullopt;
    const Vector2 m = hole.m;
    float closestX = std::numeric_limits<float>::max();
    int closest = -1;
    std::vector<int> reflex;
    int a = 0;
    do {
      const int b = next[a];
      const Vector2 pa = pool[a].p, pb = pool[b].p;
      if ((pa.x > m.x || pb.x > m.x) && ((pa.y <= m.y) == (pb.y > m.y))) {
        float hitX = pb.x;
        if (!eng::Mathf::Approximately(pa.x, pb.x)) {
          const float g = (pa.y - pb.y) / (pa.x - pb.x);
          hitX = (m.y - (pb.y - pb.x * g)) / g;
        }
        if (hitX > m.x) {
          const int candidate = pa.x <= pb.x ? b : a;
          if (eng::Mathf::Approximately(hitX, closestX)) {
            if (pool[prev[candidate]].p.y < m.y) closest = candidate, closestX = hitX;
          } else if (hitX < closestX) {
            closest = candidate, closestX = hitX;
          }
        }
      }
      if (a != closest && !pool[a].convex && pa.x > m.x) reflex.push_back(a);
      a = b;
    } while (a != 0);
    if (closest < 0) return std::nullopt;

    int target = closest;
    const Vector2 hit{closestX, m.y}, p0 = pool[closest].p;
    for (const int r : reflex) {
      const Vector2 pr = pool[r].p, pt = pool[target].p;
      if (pool[r].index == pool[closest].index || !Maths2D::PointInTriangle(m, hit, p0, pr)) continue;
      if (std::fabs(m.y - pr.y) < std::fabs(m.y - pt.y) || (pt - pr).sqrMagnitude() < 1e-10f) target = r;
    }

    const int count = polygon.numPointsPerHole()[hole.hole];
    const int oldPrev = prev[target], oldNext = next[target];
    const Vector2 pt = pool[target].p;
    int last = target;
    for (int i = hole.bridge; i <= count + hole.bridge; ++i) {
      const Vector2 p = polygon.GetHolePoint(i % count, hole.hole);
      const Vector2 following = i == count + hole.bridge ? pt : polygon.GetHolePoint((i + 1) % count, hole.hole);
      last = insertAfter(last, {p, polygon.IndexOfPointInHole(i % count, hole.hole), IsConvex(pool[last].p, p, following)});
    }
    insertAfter(last, {pt, pool[target].index, IsConvex(m, pt, pool[oldNext].p)});
    pool[target].convex = IsConvex(pool[oldPrev].p, pt, m);
  }

  std::vector<Vertex> ring;
  for (int v = 0, i = 0; i < static_cast<int>(pool.size()); ++i, v = next[v]) ring.push_back(pool[v]);
  return ring;
}

inline std::optional<std::vector<int>> EarClipping(const Polygon& polygon) {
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
    if (!clipped) return std::nullopt;
  }
  return tris;
}

}  // namespace reference
