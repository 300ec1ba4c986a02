/*
 * Copies a hull and its holes into one array, reversing a ring where its winding is not the wanted
 * one. Start indices are counted first and the points copied in the same order, which keeps the
 * two in step. The sign of a ring's area sum decides the reversal.
 */
#include "mesh/outline/polygon.hpp"

#include <cmath>

#include "mesh/outline/maths2d.hpp"

namespace Velmor::Geometry {

Polygon::Polygon(std::span<const Vector2> hull) : Polygon(hull, {}) {}

Polygon::Polygon(std::span<const Vector2> hull, std::span<const std::span<const Vector2>> holes)
    : numHullPoints_(static_cast<int>(hull.size())), numHoles_(static_cast<int>(holes.size())) {
  // A hull of 4 points with holes of 3 and 5 gives start indices 4 and 7 and a total of 12.
  numPoints_ = numHullPoints_;
  numPointsPerHole_.reserve(holes.size());
  holeStartIndices_.reserve(holes.size());
  for (const auto hole : holes) {
    numPointsPerHole_.push_back(static_cast<int>(hole.size()));
    holeStartIndices_.push_back(numPoints_);
    numPoints_ += static_cast<int>(hole.size());
  }

  points_.reserve(static_cast<std::size_t>(numPoints_));
  // A hull of zero area counts as not counter-clockwise and is reversed.
  if (PointsAreCounterClockwise(hull)) {
    points_.insert(points_.end(), hull.begin(), hull.end());
  } else {
    points_.insert(points_.end(), hull.rbegin(), hull.rend());
  }
  for (const auto hole : holes) {
    if (PointsAreCounterClockwise(hole)) {
      points_.insert(points_.end(), hole.rbegin(), hole.rend());
    } else {
      points_.insert(points_.end(), hole.begin(), hole.end());
    }
  }
}

bool Polygon::PointsAreCounterClockwise(std::span<const Vector2> testPoints) noexcept {
  float signedArea = 0.0f;
  const std::size_t n = testPoints.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 p = testPoints[i];
    const Vector2 q = testPoints[(i + 1) % n];
    // Counter-clockwise comes out negative: the square (0,0), (1,0), (1,1), (0,1) sums to -2.
    signedArea += (q.x - p.x) * (q.y + p.y);
  }
  // Overflow may leave infinity or NaN, and NaN would compare as clockwise whatever the winding.
  if (std::isfinite(signedArea)) return signedArea < 0.0f;
  // Past the float range the same sum in double.
  double wide = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 p = testPoints[i], q = testPoints[(i + 1) % n];
    wide += (static_cast<double>(q.x) - p.x) * (static_cast<double>(q.y) + p.y);
  }
  return wide < 0.0;
}

double TwiceRingArea(std::span<const eng::Vector2> points) noexcept {
  double area = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) area += Maths2D::Cross(points[0], points[i], points[(i + 1) % points.size()]);
  return area;
}

}  // namespace Velmor::Geometry
