#include "mesh/maths2d.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Vector2;
using Velmor::Geometry::Maths2D;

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

}  // namespace
