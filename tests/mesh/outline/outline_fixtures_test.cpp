// The outline fixtures of tests/data/outlines, filled by the triangulator alone and by Shp2D.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mesh/outline/polygon.hpp"
#include "mesh/outline/shp2d.hpp"
#include "mesh/outline/shp_data.hpp"
#include "mesh/outline/triangulator.hpp"
#include "tests/mesh_check/fill_checks.hpp"
#include "tests/mesh_check/outline_fixtures.hpp"
#include "tests/mesh_check/reference_ear_clipping.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using Velmor::Geometry::Polygon;
using Velmor::Geometry::Shp2D;
using Velmor::Geometry::ShpData;
using Velmor::Geometry::Triangulator;

TEST(OutlineFixtures, AreFilledAtLeastAsWellAsTheirExpectedFigures) {
  const std::vector<outlinefixtures::Fixture> fixtures = outlinefixtures::All();
  ASSERT_EQ(fixtures.size(), 24u);
  for (const outlinefixtures::Fixture& f : fixtures) {
    SCOPED_TRACE(f.name);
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
    EXPECT_LE(tris->size() / 3, static_cast<std::size_t>(polygon.numPoints() + 2 * polygon.numHoles() - 2));
    EXPECT_LE(fill_checks::Deviation(f.rings, polygon.points(), *tris), std::max(f.deviation, 1e-6));
    if (f.deviation == 0.0) {
      EXPECT_EQ(fill_checks::Fault(f.rings, polygon.points(), *tris), "");
    }

  }
}

TEST(OutlineFixtures, KeepTheClippersEarsWhereTheRingItLeavesEnclosesNothing) {
  // The sixth ring of water4 alone: the plain clipping cuts ears until the ring left has no area,
  // then finds none; those ears fill the outline, and they are what comes out.
  const std::vector<outlinefixtures::Fixture> fixtures = outlinefixtures::All();
  const auto water4 =
      std::find_if(fixtures.begin(), fixtures.end(), [](const auto& f) { return f.name == "water4"; });
  ASSERT_NE(water4, fixtures.end());
  const std::vector<std::vector<Vector2>> rings{water4->rings[5]};
  const Polygon polygon(rings[0]);
  const auto clipping = reference::EarsUntilStuck(polygon);
  ASSERT_TRUE(clipping.has_value());
  ASSERT_GT(clipping->left.size(), 2u);
  std::vector<Vector2> left;
  for (const reference::Vertex& v : clipping->left) left.push_back(v.p);
  ASSERT_EQ(Velmor::Geometry::TwiceRingArea(left), 0.0);

  const auto tris = Triangulator(polygon).Triangulate();
  ASSERT_TRUE(tris.has_value());
  EXPECT_EQ(*tris, clipping->tris);
  EXPECT_LE(fill_checks::Deviation(rings, polygon.points(), *tris), 1e-6);
  EXPECT_EQ(fill_checks::Fault(rings, polygon.points(), *tris), "");
}

// How Shp2D treats a fixture: its hull with every hole cut out, unless the hull crosses itself
// (left out: each hole is filled as an island), a hole crosses the hull (not inside it: filled on
// its own over the hull) or nothing is left with an area. An outline without an ear empties the
// whole fill; the treatment is then that of the fixture without such outlines.
enum class Treatment { kHoles, kIslands, kHoleOverHull, kNothing };

struct Expected {
  std::string name;
  Treatment treatment;
  int tooShort = 0, selfCrossing = 0, withoutEar = 0;  // outlines left out, by why
};

const std::vector<Expected>& Treatments() {
  static const std::vector<Expected> table{
      {"bad-hole", Treatment::kHoleOverHull},
      {"degenerate", Treatment::kNothing, 0, 0, 1},  // all on one line
      {"empty-square", Treatment::kNothing},         // the hole is the hull
      {"issue83", Treatment::kNothing, 1},           // the hole is the hull; a third ring one point
      {"water", Treatment::kIslands, 0, 2},
      {"water-huge", Treatment::kIslands, 128, 5, 1},
  };
  return table;
}

std::vector<Vector3> InPlane(const outlinefixtures::Ring& ring) {
  std::vector<Vector3> outline;
  for (const Vector2 p : ring) outline.emplace_back(p.x, 0.0f, p.y);
  return outline;
}

TEST(OutlineFixtures, Shp2DFillsWhatItKeepsExactlyAndLeavesOutOnlyWhatItMay) {
  for (const outlinefixtures::Fixture& f : outlinefixtures::All()) {
    SCOPED_TRACE(f.name);
    const auto row = std::find_if(Treatments().begin(), Treatments().end(), [&](const Expected& e) { return e.name == f.name; });
    const Expected expected = row != Treatments().end() ? *row : Expected{f.name, Treatment::kHoles};

    std::vector<std::vector<Vector3>> outlines;
    std::vector<ShpData> shapes;
    shapes.reserve(f.rings.size());
    for (const auto& ring : f.rings) shapes.emplace_back(outlines.emplace_back(InPlane(ring)));
    int tooShort = 0, selfCrossing = 0, withoutEar = 0;
    for (const ShpData& shape : shapes) {
      if (shape.IsValidShape()) continue;
      if (shape.points.size() <= 2) {
        ++tooShort;
      } else if (shape.IntersectsWithSelf()) {
        ++selfCrossing;
      } else {
        EXPECT_TRUE(shape.HasNoEar());
        ++withoutEar;
      }
    }
    EXPECT_EQ(tooShort, expected.tooShort);
    EXPECT_EQ(selfCrossing, expected.selfCrossing);
    EXPECT_EQ(withoutEar, expected.withoutEar);

    // The solids in input order, each with its holes.
    std::vector<std::pair<std::size_t, std::vector<std::size_t>>> solids;
    switch (expected.treatment) {
      case Treatment::kNothing:
        break;
      case Treatment::kIslands:
        EXPECT_TRUE(shapes[0].IntersectsWithSelf());
        // An island inside another, crossing none of its edges, is its hole.
        for (std::size_t r = 1; r < shapes.size(); ++r) {
          if (!shapes[r].IsValidShape()) continue;
          std::size_t outer = 0;
          for (std::size_t o = 1; o < shapes.size() && outer == 0; ++o) {
            const Vector2 p = shapes[r].points[0];
            if (o != r && shapes[o].IsValidShape() && fill_checks::Inside({shapes[o].points}, p.x, p.y) &&
                !shapes[o].OverlapsPartially(shapes[r])) {
              outer = o;
            }
          }
          if (outer == 0) solids.push_back({r, {}});
        }
        for (std::size_t r = 1; r < shapes.size(); ++r) {
          if (!shapes[r].IsValidShape()) continue;
          for (auto& [solid, holes] : solids) {
            const Vector2 p = shapes[r].points[0];
            if (solid != r && fill_checks::Inside({shapes[solid].points}, p.x, p.y) &&
                !shapes[solid].OverlapsPartially(shapes[r])) {
              holes.push_back(r);
            }
          }
        }
        break;
      case Treatment::kHoles:
      case Treatment::kHoleOverHull: {
        solids.push_back({0, {}});
        for (std::size_t r = 1; r < shapes.size(); ++r) {
          if (!shapes[r].IsValidShape()) continue;
          const bool crossesHull = shapes[0].OverlapsPartially(shapes[r]);
          if (expected.treatment == Treatment::kHoles) {
            EXPECT_FALSE(crossesHull) << "ring " << r;
          }
          if (crossesHull) {
            solids.push_back({r, {}});
          } else {
            solids[0].second.push_back(r);
          }
        }
        if (expected.treatment == Treatment::kHoleOverHull) {
          EXPECT_GT(solids.size(), 1u);
        }
        break;
      }
    }

    if (withoutEar > 0) {
      const Shp2D whole = Shp2D::Crt(outlines);
      EXPECT_TRUE(whole.vs.empty());
      EXPECT_TRUE(whole.ts.empty());
      std::vector<std::vector<Vector3>> kept;
      for (std::size_t r = 0; r < shapes.size(); ++r) {
        if (!shapes[r].HasNoEar()) kept.push_back(outlines[r]);
      }
      outlines = std::move(kept);
    }
    const Shp2D shape = Shp2D::Crt(outlines);
    std::vector<Vector2> points;
    for (const Vector3& v : shape.vs) points.push_back({v.x, v.z});
    std::size_t vertex = 0, triangle = 0;
    for (const auto& [solid, holes] : solids) {
      SCOPED_TRACE(testing::Message() << "solid " << solid);
      std::vector<outlinefixtures::Ring> rings{shapes[solid].points};
      for (const std::size_t h : holes) rings.push_back(shapes[h].points);
      std::size_t count = 0;
      for (const auto& ring : rings) count += ring.size();
      // This solid's triangles: those whose corners are its points.
      const std::size_t first = triangle;
      while (triangle < shape.ts.size() && static_cast<std::size_t>(shape.ts[triangle]) < vertex + count) triangle += 3;
      const std::span<const int> tris(shape.ts.data() + first, triangle - first);
      ASSERT_FALSE(tris.empty());
      EXPECT_LE(fill_checks::Deviation(rings, points, tris), 1e-6);
      EXPECT_EQ(fill_checks::Fault(rings, points, tris), "");
      vertex += count;
    }
    EXPECT_EQ(vertex, shape.vs.size());
    EXPECT_EQ(triangle, shape.ts.size());
  }
}

}  // namespace
