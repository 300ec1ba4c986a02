#include "mesh/outline/shp_data.hpp"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "mesh/outline/maths2d.hpp"
#include "tests/mesh_check/touching_outlines.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using Velmor::Geometry::Maths2D;
using Velmor::Geometry::ShpData;

// Every pair of edges that are not neighbours, compared in turn.
bool CrossesItselfByEveryPair(const std::vector<Vector2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if ((j + 1) % n == i) continue;
      if (Maths2D::LineSegmentsIntersect(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  }
  return false;
}

// A snapped star in the x z plane, some with two points swapped so that edges cross.
std::vector<Vector3> RandomOutline(std::mt19937& rng, int n, float snap, bool swapTwo) {
  std::vector<Vector3> outline;
  for (const Vector2 p : touchingoutlines::SnappedStar(rng, n, snap, {0.0f, 0.0f})) outline.emplace_back(p.x, 0.0f, p.y);
  if (swapTwo) std::swap(outline[0], outline[static_cast<std::size_t>(n) / 2]);
  return outline;
}

TEST(ShpData, FindsTheSameSelfCrossingsAsComparingEveryEdgePair) {
  std::mt19937 rng(11);
  int crossing = 0, simple = 0;
  for (int round = 0; round < 400; ++round) {
    const int n = 4 + round % 150;
    const float snap = round % 3 == 0 ? 0.0f : (round % 3 == 1 ? 0.5f : 2.0f);
    const ShpData shape(RandomOutline(rng, n, snap, round % 4 == 0));
    if (shape.points.size() <= 2) continue;
    const bool expected = CrossesItselfByEveryPair(shape.points);
    ASSERT_EQ(shape.IntersectsWithSelf(), expected) << "round " << round;
    ++(expected ? crossing : simple);
  }
  EXPECT_GT(crossing, 50);
  EXPECT_GT(simple, 50);
}

TEST(ShpData, FindsTheCrossingsOfTwoSwappedPointsAnywhereAsEveryEdgePairDoes) {
  // Two points two apart swapped: a small crossing at a random place of the outline, also near
  // the sides of the edge grid.
  std::mt19937 rng(17);
  int crossing = 0;
  for (int round = 0; round < 600; ++round) {
    const int n = 5 + round % 60;
    std::vector<Vector3> outline = RandomOutline(rng, n, round % 2 == 0 ? 0.0f : 0.5f, false);
    const auto k = std::uniform_int_distribution<std::size_t>(0, outline.size() - 3)(rng);
    std::swap(outline[k], outline[k + 2]);
    const ShpData shape(outline);
    if (shape.points.size() <= 2) continue;
    const bool expected = CrossesItselfByEveryPair(shape.points);
    ASSERT_EQ(shape.IntersectsWithSelf(), expected) << "round " << round;
    crossing += expected;
  }
  EXPECT_GT(crossing, 300);
}

}  // namespace
