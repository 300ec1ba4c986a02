#pragma once
// Checks on a triangulation of an outline with holes: area, winding, containment and overlap.
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector2.hpp"

namespace fill_checks {

using eng::Vector2;

double RingArea(std::span<const Vector2> ring);
// The outer ring's area less the holes'.
double PolygonArea(const std::vector<std::vector<Vector2>>& rings);

// Whether the ring, once points repeating their predecessor are dropped, is simple: no point
// twice, none on an edge it does not end, no two edges crossing.
bool IsSimple(std::span<const Vector2> points);

// |area of the triangles - area of the polygon| / area of the polygon.
double Deviation(const std::vector<std::vector<Vector2>>& rings, std::span<const Vector2> points, std::span<const int> tris);

// Even-odd inside test over every ring.
bool Inside(const std::vector<std::vector<Vector2>>& rings, double x, double y);

// Whether the interiors of two clockwise triangles meet: no edge of either separates them.
bool InteriorsMeet(const Vector2 (&s)[3], const Vector2 (&t)[3]);

// The first fault of the triangles, or nothing: one wound counter-clockwise, one whose centroid
// lies outside the polygon, two whose interiors meet.
std::string Fault(const std::vector<std::vector<Vector2>>& rings, std::span<const Vector2> points, std::span<const int> tris);

}  // namespace fill_checks
