// Holes touching each other and the hull at points, hulls touching themselves, stars at huge
// coordinates: filled exactly by the triangulator and by Shp2D.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "mesh/outline/polygon.hpp"
#include "mesh/outline/shp2d.hpp"
#include "mesh/outline/triangulator.hpp"
#include "tests/mesh_check/fill_checks.hpp"
#include "tests/mesh_check/touching_outlines.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using touchingoutlines::Rings;
using Velmor::Geometry::Polygon;
using Velmor::Geometry::Shp2D;
using Velmor::Geometry::Triangulator;

// The deviation bound of 1e-6 leaves room for rounding in the area sums. The ASSERT on an empty
// triangle list returns from this helper alone, so callers that loop have to ask for a fatal
// failure themselves.
void ExpectExactFill(const Rings& rings, std::span<const Vector2> points, std::span<const int> tris) {
  ASSERT_FALSE(tris.empty());
  EXPECT_LE(fill_checks::Deviation(rings, points, tris), 1e-6);
  EXPECT_EQ(fill_checks::Fault(rings, points, tris), "");
}

// The first ring is the hull and the others are holes, so rings must hold at least one. The
// triangle indices count into polygon.points(), where a ring can be stored in reverse, so the
// check reads the corners from there and not from the rings.
void ExpectTriangulatorFills(const Rings& rings) {
  const std::vector<std::span<const Vector2>> holes(rings.begin() + 1, rings.end());
  const Polygon polygon(rings[0], holes);
  const auto tris = Triangulator(polygon).Triangulate();
  ASSERT_TRUE(tris.has_value());
  ExpectExactFill(rings, polygon.points(), *tris);
}

// Points go in on the x z plane with y at 0 and come back from the shape's own vertices with y
// dropped. The indices in shape.ts belong to those vertices, whose order need not be that of the
// rings.
void ExpectShp2DFills(const Rings& rings) {
  std::vector<std::vector<Vector3>> outlines;
  for (const auto& ring : rings) {
    auto& outline = outlines.emplace_back();
    for (const Vector2 p : ring) outline.emplace_back(p.x, 0.0f, p.y);
  }
  const Shp2D shape = Shp2D::Crt(outlines);
  std::vector<Vector2> points;
  for (const Vector3& v : shape.vs) points.push_back({v.x, v.z});
  ExpectExactFill(rings, points, shape.ts);
}

struct Family {
  std::string name;
  std::function<Rings(std::mt19937&)> make;
};

Rings Star(std::mt19937& rng) { return touchingoutlines::StarWithHole(rng, 8 + static_cast<int>(rng() % 60), 1.0f); }
Rings HugeStar(std::mt19937& rng) {
  // The scale runs from 1e29 in steps of 9e26: a remainder of 500 gives 5.5e29, and the largest,
  // 999, gives 9.991e29. The product of two such lengths is beyond the range of float, so areas
  // and orientations have to be worked out in a wider type.
  return touchingoutlines::StarWithHole(rng, 8 + static_cast<int>(rng() % 60),
                                        1e29f + 9e29f * static_cast<float>(rng() % 1000) / 1000.0f);
}

const std::vector<Family> kTriangulatorFamilies{
    {"square grid", touchingoutlines::SquareGrid}, {"diamond grid", touchingoutlines::DiamondGrid}, {"self-touching hull", touchingoutlines::SelfTouchingHull}, {"star", Star}, {"star at 1e29 to 1e30", HugeStar}};
// Each outline of a case given to Shp2D on its own: the holes are found by containment.
const std::vector<Family> kShp2DFamilies{{"square grid", touchingoutlines::SquareGrid}, {"diamond grid", touchingoutlines::DiamondGrid},
                                         {"self-touching hull", touchingoutlines::SelfTouchingHull},
                                         {"star", Star},
                                         {"star at 1e29 to 1e30", HugeStar}};

TEST(TouchingOutlines, TheTriangulatorFillsEveryCaseExactly) {
  for (const Family& family : kTriangulatorFamilies) {
    // Seeded anew for each family, so a family's 200 cases stay the same when others are added,
    // removed or reordered.
    std::mt19937 rng(31);
    for (int round = 0; round < 200; ++round) {
      SCOPED_TRACE(testing::Message() << family.name << ", round " << round);
      ExpectTriangulatorFills(family.make(rng));
      // An ASSERT inside the helper leaves only the helper; without this check the loop would run
      // on after a fatal failure.
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(TouchingOutlines, Shp2DFillsEveryCaseExactly) {
  for (const Family& family : kShp2DFamilies) {
    std::mt19937 rng(37);
    for (int round = 0; round < 200; ++round) {
      SCOPED_TRACE(testing::Message() << family.name << ", round " << round);
      ExpectShp2DFills(family.make(rng));
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(TouchingOutlines, TwoHolesSharingAnEdge) {
  // The two unit holes share the whole edge from (2, 1) to (2, 2), so 16 - 2 = 14 of the hull's
  // area is to be filled.
  const Rings rings{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, {{2, 1}, {3, 1}, {3, 2}, {2, 2}}};
  ExpectTriangulatorFills(rings);
  ExpectShp2DFills(rings);
}

}  // namespace
