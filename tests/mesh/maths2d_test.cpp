/*
 * Checks the 2D predicates that decide sides, containment and crossings, mostly at their borders:
 * points on a line, on an edge or at a corner, and segments that only touch. The last test is
 * randomised and ties two functions together. For every sample that a containment test accepts,
 * the distance outside the triangle's bounding box must stay within the reach that
 * PointInTriangleReach gives for the same coordinates.
 */
#include "mesh/maths2d.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using eng::Vector2;
using Velmor::Geometry::Maths2D;

// There is no zero result: a point on the line counts as being on the positive side.
TEST(Maths2D, SideOfLineGivesPlusOneOnTheLine) {
  EXPECT_EQ(Maths2D::SideOfLine({0, 0}, {2, 0}, {1, 0}), 1);
  EXPECT_EQ(Maths2D::SideOfLine({0, 0}, {1, 0}, {0, 1}), 1);
  EXPECT_EQ(Maths2D::SideOfLine({0, 0}, {1, 0}, {0, -1}), -1);
  EXPECT_EQ(Maths2D::SideOfLine(0, 0, 1, 0, 0, -1), -1);
  // The value is not divided by the line's length: length 2 times distance 3 gives 6, twice the
  // area of the triangle.
  EXPECT_FLOAT_EQ(Maths2D::PseudoDistanceFromPointToLine({0, 0}, {2, 0}, {1, -3}), 6.0f);
}

TEST(Maths2D, PointInTriangleCountsEdgesAndCornersInEitherWinding) {
  const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
  struct Case {
    Vector2 p;
    bool inside;
  };
  for (const Case& k : {Case{{1, 1}, true}, Case{{2, 0}, true}, Case{{2, 2}, true}, Case{{0, 0}, true},
                        Case{{4, 0}, true}, Case{{3, 3}, false}, Case{{-0.01f, 1}, false}, Case{{1, -0.01f}, false}}) {
    EXPECT_EQ(Maths2D::PointInTriangle(a, b, c, k.p), k.inside) << k.p.x << ", " << k.p.y;
    // Swapping b and c reverses the winding and must not change the answer.
    EXPECT_EQ(Maths2D::PointInTriangle(a, c, b, k.p), k.inside) << k.p.x << ", " << k.p.y;
  }
}

TEST(Maths2D, OnlyProperCrossingsIntersect) {
  struct Case {
    const char* name;
    Vector2 a, b, c, d;
    bool crossing;
  };
  const Case cases[] = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
      {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false},
      {"collinear overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false},
      {"touching at an end point", {0, 0}, {2, 0}, {1, 0}, {1, 2}, false},
      {"sharing an end point", {0, 0}, {2, 0}, {2, 0}, {3, 1}, false},
      {"apart", {0, 0}, {1, 1}, {2, 0}, {3, -1}, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Maths2D::LineSegmentsIntersect(k.a, k.b, k.c, k.d), k.crossing) << k.name;
  }
}

TEST(Maths2D, NoPointFarFromATriangleBeyondItsReachPassesTheFloatTest) {
  // Thin triangles far from the origin: the float test holds well beyond the triangle there.
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int beyond = 0;
  // Float spacing grows with distance: near 1e6 neighbouring x values are 0.0625 apart, so the
  // smallest triangles there collapse onto a few grid points.
  for (const double centre : {0.0, 3000.0, -40000.0, 1e6}) {
    for (int round = 0; round < 20000; ++round) {
      // Sizes run evenly in the exponent from 0.01 to 100.
      const double scale = std::pow(10.0, -2.0 + 4.0 * unit(rng));
      const auto near = [&](double x, double y, double spread) {
        const double dx = spread * (unit(rng) - 0.5), dy = spread * (unit(rng) - 0.5);
        // The sum is made in double and rounded to float once, at the end.
        return Vector2{static_cast<float>(x + dx), static_cast<float>(y + dy)};
      };
      const Vector2 a = near(centre, centre / 3.0, scale), b = near(centre, centre / 3.0, scale);
      const double t = unit(rng);
      // Odd rounds put c close to a point on the edge from a to b, which makes slivers.
      const Vector2 c = round % 2 == 0
                            ? near(centre, centre / 3.0, scale)
                            : near(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), scale * std::pow(10.0, -2.0 - 5.0 * unit(rng)));
      std::vector<Vector2> samples;
      for (int k = 0; k < 40; ++k) {
        // Along the lines of the edges, beyond the corners too, and round the corners.
        const Vector2 from = k % 3 == 0 ? a : (k % 3 == 1 ? b : c), to = k % 3 == 0 ? b : (k % 3 == 1 ? c : a);
        // From -2 to 3, where 0 to 1 is the edge itself, so most samples lie beyond a corner.
        const double u = -2.0 + 5.0 * unit(rng);
        samples.push_back(near(from.x + u * (to.x - from.x), from.y + u * (to.y - from.y), k < 20 ? 0.0 : scale * 1e-5));
      }
      // The bound must cover the samples as well as the corners, so it is taken after all of them
      // are drawn.
      double maxAbs = 0.0;
      for (const Vector2 p : {a, b, c}) maxAbs = std::max({maxAbs, std::fabs(double{p.x}), std::fabs(double{p.y})});
      for (const Vector2 p : samples) maxAbs = std::max({maxAbs, std::fabs(double{p.x}), std::fabs(double{p.y})});
      const auto reach = Maths2D::PointInTriangleReach(a, b, c, maxAbs);
      // An empty result gives no limit to compare with, so the round is skipped.
      if (!reach) continue;
      for (const Vector2 p : samples) {
        if (!Maths2D::PointInTriangle(a, b, c, p) && !Maths2D::InClosedTriangle(a, b, c, p)) continue;
        const double px = p.x, py = p.y;
        // How far the sample lies outside the box along x, or 0 within its range.
        const double dx = std::max({0.0, std::min({a.x, b.x, c.x}) - px, px - std::max({a.x, b.x, c.x})});
        const double dy = std::max({0.0, std::min({a.y, b.y, c.y}) - py, py - std::max({a.y, b.y, c.y})});
        // Counts accepted samples outside the box; without any, the limit check would pass without
        // testing anything.
        beyond += dx > 0.0 || dy > 0.0;
        EXPECT_LE(std::max(dx, dy), *reach) << "centre " << centre << ", round " << round;
      }
    }
  }
  // The float test did hold outside some triangles' boxes.
  EXPECT_GT(beyond, 20);
}

}  // namespace
