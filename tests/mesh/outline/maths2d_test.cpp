#include "mesh/outline/maths2d.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

using eng::Vector2;
using Velmor::Geometry::Maths2D;
__extension__ typedef __int128 Int128;

// A float of magnitude 2^-16 to 2^16 (or 0) times 2^40: an integer, so that the sign of a
// determinant of such floats comes out exactly in 128-bit integers.
bool Scaled(float f, Int128& out) {
  const double scaled = std::ldexp(static_cast<double>(f), 40);
  if (f != 0.0f && (std::fabs(f) < 0x1p-16f || std::fabs(f) >= 0x1p16f)) return false;
  out = static_cast<Int128>(scaled);
  return static_cast<double>(out) == scaled;
}

// The sign of (b - a) x (c - a) in integers; false when a coordinate is out of range.
bool IntegerOrient(Vector2 a, Vector2 b, Vector2 c, int& sign) {
  Int128 v[6];
  const float f[6]{a.x, a.y, b.x, b.y, c.x, c.y};
  for (int i = 0; i < 6; ++i) {
    if (!Scaled(f[i], v[i])) return false;
  }
  const Int128 det = (v[2] - v[0]) * (v[5] - v[1]) - (v[3] - v[1]) * (v[4] - v[0]);
  sign = (det > 0) - (det < 0);
  return true;
}

TEST(Maths2D, OrientIsExactOnNearlyCollinearFloats) {
  // Three kinds of cases: two points of any magnitude and a third rounded from a point on their
  // line; three points of a small integer line, exactly collinear; and points on a line through
  // the origin of a full-width direction at very different scales, one of them nudged by an ulp
  // two times in three, which the double formula rounds wrongly.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> exponent(-16, 15), small(-50, 50), wide(1 << 23, (1 << 24) - 1);
  const auto any = [&] {
    const double m = std::ldexp(1.0 + unit(rng), exponent(rng));
    return static_cast<float>(unit(rng) < 0.5 ? -m : m);
  };
  int checked = 0, collinear = 0, crossWrong = 0;
  for (int round = 0; round < 200000; ++round) {
    Vector2 a{any(), any()}, b{any(), any()}, c;
    if (round % 3 == 0) {
      const double t = 4.0 * unit(rng) - 2.0;
      c = {static_cast<float>(a.x + t * (static_cast<double>(b.x) - a.x)), static_cast<float>(a.y + t * (static_cast<double>(b.y) - a.y))};
    } else if (round % 3 == 1) {
      const int i = small(rng), j = small(rng), u = small(rng), v = small(rng), k = small(rng);
      const auto at = [&](int x, int y) { return Vector2{std::ldexp(static_cast<float>(x), -10), std::ldexp(static_cast<float>(y), -10)}; };
      a = at(i, j), b = at(i + u, j + v), c = at(i + k * u, j + k * v);
    } else {
      const auto u = static_cast<float>(wide(rng)), v = static_cast<float>(wide(rng) * (unit(rng) < 0.5 ? -1 : 1));
      const auto at = [&](int e) { return Vector2{std::ldexp(u, e), std::ldexp(v, e)}; };
      a = at(-39), b = at(-9), c = at(-10 - static_cast<int>(rng() % 12));
      // The tiny point nudged leaves the determinant below the double formula's rounding.
      const double nudge = unit(rng);
      if (nudge < 1.0 / 3.0) a.x = std::nextafter(a.x, 1e30f);
      if (nudge > 2.0 / 3.0) c.x = std::nextafter(c.x, 1e30f);
    }
    int exact = 0;
    if (!IntegerOrient(a, b, c, exact)) continue;
    ++checked;
    collinear += exact == 0;
    const double cross = Maths2D::Cross(a, b, c);
    crossWrong += ((cross > 0.0) - (cross < 0.0)) != exact;
    ASSERT_EQ(Maths2D::Orient(a, b, c), exact) << "round " << round;
    ASSERT_EQ(Maths2D::Orient(b, c, a), exact) << "round " << round;
    ASSERT_EQ(Maths2D::Orient(b, a, c), -exact) << "round " << round;
  }
  // Enough cases, exact zeros among them, and many that the double formula gets wrong.
  EXPECT_GT(checked, 100000);
  EXPECT_GT(collinear, 1000);
  EXPECT_GT(crossWrong, 1000);
}

TEST(Maths2D, OrientIsExactWhereTheDoubleDifferencesRound) {
  // Differences that round to few bits (2^60 - 1 to 2^60) give products that cancel in double;
  // short exact differences of full-width floats give exact products.
  struct Case {
    Vector2 a, b, c;
    int sign;
  };
  const Case cases[]{
      {{1.0f, 0.0f}, {0x1p60f, 1.0f}, {0x1p61f, 2.0f}, -1},
      {{0x1p61f, 2.0f}, {0x1p60f, 1.0f}, {1.0f, 0.0f}, 1},
      {{0.0f, 1.0f}, {1.0f, 0x1p60f}, {2.0f, 0x1p61f}, 1},
      {{0.0f, 0.0f}, {16777215.0f, 16777213.0f}, {-16777215.0f, -16777213.0f}, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Maths2D::Orient(k.a, k.b, k.c), k.sign) << k.b.x << " " << k.c.x;
    EXPECT_EQ(Maths2D::Orient(k.b, k.a, k.c), -k.sign) << k.b.x << " " << k.c.x;
  }
}

TEST(Maths2D, SideOfLineGivesPlusOneOnTheLine) {
  EXPECT_EQ(Maths2D::SideOfLine({0, 0}, {2, 0}, {1, 0}), 1);
  EXPECT_EQ(Maths2D::SideOfLine({0, 0}, {1, 0}, {0, 1}), 1);
  EXPECT_EQ(Maths2D::SideOfLine({0, 0}, {1, 0}, {0, -1}), -1);
  EXPECT_EQ(Maths2D::SideOfLine(0, 0, 1, 0, 0, -1), -1);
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

TEST(Maths2D, EdgesSharingAnEndPointNeverCrossOnceTurned) {
  // Grid points turned and scaled: two edges with an end point in common, their ends in either
  // order, touch there and nowhere else (or overlap); two edges crossing inside both still cross.
  std::mt19937 rng(13);
  std::uniform_real_distribution<double> angle(0.0, 6.283185307179586), decade(-3.0, 6.0);
  std::uniform_int_distribution<int> coordinate(-1000, 1000), step(-3, 3);
  for (int round = 0; round < 20000; ++round) {
    const double turn = angle(rng), scale = std::pow(10.0, decade(rng));
    const auto at = [&](int x, int y) {
      return Vector2{static_cast<float>(scale * (std::cos(turn) * x - std::sin(turn) * y)),
                     static_cast<float>(scale * (std::sin(turn) * x + std::cos(turn) * y))};
    };
    // Short edges far from the origin, as in a large grid.
    const int qx = coordinate(rng), qy = coordinate(rng), px = qx + step(rng), py = qy + step(rng);
    const int rx = qx + step(rng), ry = qy + step(rng);
    const Vector2 p = at(px, py), q = at(qx, qy), r = at(rx, ry);
    SCOPED_TRACE(testing::Message() << "round " << round);
    for (const auto& [a, b, c, d] : {std::array{p, q, q, r}, std::array{p, q, r, q}, std::array{q, p, q, r}, std::array{q, p, r, q}}) {
      ASSERT_FALSE(Maths2D::LineSegmentsIntersect(a, b, c, d));
    }
    // The diagonals of a square round p cross at p.
    EXPECT_TRUE(Maths2D::LineSegmentsIntersect(at(px - 1, py - 1), at(px + 1, py + 1), at(px - 1, py + 1), at(px + 1, py - 1)));
  }
}

TEST(Maths2D, ClosedTriangleHoldsItsSidesAndAFlatOneOnlyThem) {
  struct Case {
    const char* name;
    Vector2 a, b, c, p;
    bool inside;
  };
  const Case cases[] = {
      {"inside", {0, 0}, {4, 0}, {0, 4}, {1, 1}, true},
      {"on a side", {0, 0}, {4, 0}, {0, 4}, {2, 2}, true},
      {"a corner", {0, 0}, {4, 0}, {0, 4}, {4, 0}, true},
      {"just past a side", {0, 0}, {4, 0}, {0, 4}, {2, std::nextafter(2.0f, 3.0f)}, false},
      {"outside", {0, 0}, {4, 0}, {0, 4}, {3, 3}, false},
      {"flat: on it", {0, 0}, {2, 1}, {4, 2}, {3, 1.5f}, true},
      {"flat: on its line beyond it", {0, 0}, {2, 1}, {4, 2}, {6, 3}, false},
      {"flat: beside it", {0, 0}, {2, 1}, {4, 2}, {2, 1.5f}, false},
      {"a point: itself", {1, 1}, {1, 1}, {1, 1}, {1, 1}, true},
      {"a point: elsewhere", {1, 1}, {1, 1}, {1, 1}, {2, 2}, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Maths2D::InClosedTriangle(k.a, k.b, k.c, k.p), k.inside) << k.name;
    EXPECT_EQ(Maths2D::InClosedTriangle(k.a, k.c, k.b, k.p), k.inside) << k.name;
  }
}

TEST(Maths2D, NoPointFarFromATriangleBeyondItsReachPassesTheFloatTest) {
  // Thin triangles far from the origin: the float test holds well beyond the triangle there.
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int beyond = 0;
  for (const double centre : {0.0, 3000.0, -40000.0, 1e6}) {
    for (int round = 0; round < 20000; ++round) {
      const double scale = std::pow(10.0, -2.0 + 4.0 * unit(rng));
      const auto near = [&](double x, double y, double spread) {
        const double dx = spread * (unit(rng) - 0.5), dy = spread * (unit(rng) - 0.5);
        return Vector2{static_cast<float>(x + dx), static_cast<float>(y + dy)};
      };
      const Vector2 a = near(centre, centre / 3.0, scale), b = near(centre, centre / 3.0, scale);
      const double t = unit(rng);
      const Vector2 c = round % 2 == 0
                            ? near(centre, centre / 3.0, scale)
                            : near(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), scale * std::pow(10.0, -2.0 - 5.0 * unit(rng)));
      std::vector<Vector2> samples;
      for (int k = 0; k < 40; ++k) {
        // Along the lines of the edges, beyond the corners too, and round the corners.
        const Vector2 from = k % 3 == 0 ? a : (k % 3 == 1 ? b : c), to = k % 3 == 0 ? b : (k % 3 == 1 ? c : a);
        const double u = -2.0 + 5.0 * unit(rng);
        samples.push_back(near(from.x + u * (to.x - from.x), from.y + u * (to.y - from.y), k < 20 ? 0.0 : scale * 1e-5));
      }
      double maxAbs = 0.0;
      for (const Vector2 p : {a, b, c}) maxAbs = std::max({maxAbs, std::fabs(double{p.x}), std::fabs(double{p.y})});
      for (const Vector2 p : samples) maxAbs = std::max({maxAbs, std::fabs(double{p.x}), std::fabs(double{p.y})});
      const auto reach = Maths2D::PointInTriangleReach(a, b, c, maxAbs);
      if (!reach) continue;
      for (const Vector2 p : samples) {
        if (!Maths2D::PointInTriangle(a, b, c, p) && !Maths2D::InClosedTriangle(a, b, c, p)) continue;
        const double px = p.x, py = p.y;
        const double dx = std::max({0.0, std::min({a.x, b.x, c.x}) - px, px - std::max({a.x, b.x, c.x})});
        const double dy = std::max({0.0, std::min({a.y, b.y, c.y}) - py, py - std::max({a.y, b.y, c.y})});
        beyond += dx > 0.0 || dy > 0.0;
        EXPECT_LE(std::max(dx, dy), *reach) << "centre " << centre << ", round " << round;
      }
    }
  }
  // The float test did hold outside some triangles' boxes.
  EXPECT_GT(beyond, 20);
}

}  // namespace
