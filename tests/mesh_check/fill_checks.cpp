/*
 * Measures a triangulation against the rings it should fill, where ring 0 is the outer one and the
 * rest are holes. Deviation compares total areas, which a gap and an equal overlap could balance
 * out; Fault therefore looks at triangles one by one through Inside and then in pairs through
 * InteriorsMeet. Triangles are expected clockwise, for which Orient is negative.
 */
#include "tests/mesh_check/fill_checks.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "mesh/outline/maths2d.hpp"

namespace fill_checks {

using Velmor::Geometry::Maths2D;

// Sums signed triangles fanned out from the first point, so the parts outside a concave ring
// cancel. The absolute value makes the winding irrelevant, and an empty ring gives 0.
double RingArea(std::span<const Vector2> ring) {
  double sum = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) sum += Maths2D::Cross(ring[0], ring[i], ring[(i + 1) % ring.size()]);
  return std::fabs(sum) / 2.0;
}

double PolygonArea(const std::vector<std::vector<Vector2>>& rings) {
  double area = rings.empty() ? 0.0 : RingArea(rings[0]);
  for (std::size_t r = 1; r < rings.size(); ++r) area -= RingArea(rings[r]);
  return area;
}

bool IsSimple(std::span<const Vector2> points) {
  std::vector<Vector2> ring;
  for (const Vector2 p : points) {
    if (ring.empty() || !Vector2::ExactlyEqual(ring.back(), p)) ring.push_back(p);
  }
  while (ring.size() > 1 && Vector2::ExactlyEqual(ring.back(), ring.front())) ring.pop_back();
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = ring[i], b = ring[(i + 1) % n];
    for (std::size_t j = 0; j < n; ++j) {
      // Catches touching as well as a point repeated elsewhere in the ring. The edge's own two
      // ends are left out, as they lie on it by definition.
      if (j != i && j != (i + 1) % n && Maths2D::OnSegment(a, b, ring[j])) return false;
      const Vector2 c = ring[j], d = ring[(j + 1) % n];
      if (Maths2D::LineSegmentsIntersect(a, b, c, d)) return false;
    }
  }
  return true;
}

double Deviation(const std::vector<std::vector<Vector2>>& rings, std::span<const Vector2> points, std::span<const int> tris) {
  double sum = 0.0;
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    sum += std::fabs(Maths2D::Cross(points[tris[t]], points[tris[t + 1]], points[tris[t + 2]])) / 2.0;
  }
  const double area = PolygonArea(rings);
  // A polygon without area cannot be divided by, so the triangles' own area is returned.
  return area == 0.0 ? sum : std::fabs(sum - area) / area;
}

bool Inside(const std::vector<std::vector<Vector2>>& rings, double x, double y) {
  bool inside = false;
  for (const auto& ring : rings) {
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const Vector2 a = ring[i], b = ring[j];
      // Counts edges crossed to the right of the point. Taking one end's y as strict and the
      // other's not counts a shared vertex once and skips level edges, so the divisor is never
      // zero.
      if ((a.y > y) != (b.y > y) && x < (static_cast<double>(b.x) - a.x) * (y - a.y) / (static_cast<double>(b.y) - a.y) + a.x) {
        inside = !inside;
      }
    }
  }
  return inside;
}

bool InteriorsMeet(const Vector2 (&s)[3], const Vector2 (&t)[3]) {
  const auto separates = [](const Vector2 (&u)[3], const Vector2 (&v)[3]) {
    for (int e = 0; e < 3; ++e) {
      const Vector2 a = u[e], b = u[(e + 1) % 3];
      // A clockwise triangle lies where Orient is negative, so an edge with the other triangle
      // wholly at zero or above separates them; touching is no overlap.
      if (Maths2D::Orient(a, b, v[0]) >= 0 && Maths2D::Orient(a, b, v[1]) >= 0 && Maths2D::Orient(a, b, v[2]) >= 0) return true;
    }
    return false;
  };
  return !separates(s, t) && !separates(t, s);
}

std::string Fault(const std::vector<std::vector<Vector2>>& rings, std::span<const Vector2> points, std::span<const int> tris) {
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    const Vector2 a = points[tris[t]], b = points[tris[t + 1]], c = points[tris[t + 2]];
    const int turn = Maths2D::Orient(a, b, c);
    if (turn > 0) return "triangle " + std::to_string(t / 3) + " is wound the other way";
    // A flat triangle covers nothing, and its centroid may fall on the outline, where the inside
    // test is arbitrary.
    if (turn == 0) continue;
    const double x = (static_cast<double>(a.x) + b.x + c.x) / 3, y = (static_cast<double>(a.y) + b.y + c.y) / 3;
    if (!Inside(rings, x, y)) return "triangle " + std::to_string(t / 3) + " lies outside";
  }
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vector2 s[3]{points[tris[i]], points[tris[i + 1]], points[tris[i + 2]]};
    if (Maths2D::Orient(s[0], s[1], s[2]) == 0) continue;
    for (std::size_t j = i + 3; j + 2 < tris.size(); j += 3) {
      const Vector2 t[3]{points[tris[j]], points[tris[j + 1]], points[tris[j + 2]]};
      if (Maths2D::Orient(t[0], t[1], t[2]) == 0) continue;
      if (InteriorsMeet(s, t)) return "triangles " + std::to_string(i / 3) + " and " + std::to_string(j / 3) + " overlap";
    }
  }
  return "";
}

}  // namespace fill_checks
