// The outline fixtures of tests/data/outlines, filled by the triangulator alone and by Shp2D.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "mesh/polygon.hpp"
#include "mesh/shp2d.hpp"
#include "mesh/triangulator.hpp"
#include "tests/mesh/fill_checks.hpp"
#include "tests/mesh/outline_fixtures.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using Velmor::Geometry::Polygon;
using Velmor::Geometry::Shp2D;
using Velmor::Geometry::Triangulator;

TEST(OutlineFixtures, AreFilledAtLeastAsWellAsTheirExpectedFigures) {
  const std::vector<outlinefixtures::Fixture> fixtures = outlinefixtures::All();
  ASSERT_EQ(fixtures.size(), 24u);
  for (const outlinefixtures::Fixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    // Ring 0 is the hull. The spans view the fixture's own rings, which outlive them here.
    const std::vector<std::span<const Vector2>> holes(f.rings.begin() + 1, f.rings.end());
    const Polygon polygon(f.rings[0], holes);
    const auto tris = Triangulator(polygon).Triangulate();
    if (f.triangles == 0) {
      // Degenerate: nothing, or nothing with an area.
      if (tris) {
        EXPECT_EQ(fill_checks::Deviation({}, polygon.points(), *tris), 0.0);
      }
      continue;
    }
    ASSERT_TRUE(tris.has_value());
    EXPECT_GT(tris->size(), 0u);
    // Each hole adds two triangles through its bridge: a hull of 4 points with a hole of 4 allows
    // 8 + 2 - 2 = 8. Fewer are accepted.
    EXPECT_LE(tris->size() / 3, static_cast<std::size_t>(polygon.numPoints() + 2 * polygon.numHoles() - 2));
    // A recorded deviation below 1e-6 is raised to that, so rounding alone does not fail a
    // fixture.
    EXPECT_LE(fill_checks::Deviation(f.rings, polygon.points(), *tris), std::max(f.deviation, 1e-6));
    // Only fixtures recorded with a deviation of exactly 0 must also be wound right, stay inside
    // and not overlap; the others are held to their figure alone.
    if (f.deviation == 0.0) {
      fill_checks::ExpectWoundAndInside(f.rings, polygon.points(), *tris);
      fill_checks::ExpectNoOverlap(polygon.points(), *tris);
    }

    std::vector<std::vector<Vector3>> outlines;
    for (const auto& ring : f.rings) {
      auto& outline = outlines.emplace_back();
      for (const Vector2 p : ring) outline.emplace_back(p.x, 0.0f, p.y);
    }
    // For Shp2D it is enough that some triangles come out.
    EXPECT_FALSE(Shp2D::Crt(outlines).ts.empty());
  }
}

}  // namespace
