#pragma once
// An outline with its holes packed into one point array: the hull counter-clockwise first, then
// each hole clockwise.
#include <span>
#include <vector>

#include "engine/math/vector2.hpp"

namespace Velmor::Geometry {

class Polygon {
 public:
  using Vector2 = eng::Vector2;

  explicit Polygon(std::span<const Vector2> hull);
  Polygon(std::span<const Vector2> hull, std::span<const std::span<const Vector2>> holes);

  const std::vector<Vector2>& points() const noexcept { return points_; }
  int numPoints() const noexcept { return numPoints_; }
  int numHullPoints() const noexcept { return numHullPoints_; }
  int numHoles() const noexcept { return numHoles_; }
  const std::vector<int>& numPointsPerHole() const noexcept { return numPointsPerHole_; }
  const std::vector<int>& holeStartIndices() const noexcept { return holeStartIndices_; }

  int IndexOfFirstPointInHole(int holeIndex) const { return holeStartIndices_[holeIndex]; }
  int IndexOfPointInHole(int index, int holeIndex) const { return holeStartIndices_[holeIndex] + index; }
  Vector2 GetHolePoint(int index, int holeIndex) const { return points_[IndexOfPointInHole(index, holeIndex)]; }

 private:
  static bool PointsAreCounterClockwise(std::span<const Vector2> testPoints) noexcept;

  std::vector<Vector2> points_;
  int numPoints_ = 0;
  int numHullPoints_ = 0;
  int numHoles_ = 0;
  std::vector<int> numPointsPerHole_;
  std::vector<int> holeStartIndices_;
};

// Twice the signed area of a ring, positive when counter-clockwise: the sum of the triangles fanned
// out from its first point.
double TwiceRingArea(std::span<const eng::Vector2> points) noexcept;

}  // namespace Velmor::Geometry
