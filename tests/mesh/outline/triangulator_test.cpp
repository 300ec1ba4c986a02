#include "mesh/outline/triangulator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "mesh/outline/maths2d.hpp"
#include "mesh/outline/polygon.hpp"
#include "mesh/outline/triangulation_grid.hpp"
#include "tests/mesh_check/fill_checks.hpp"
#include "tests/mesh_check/reference_ear_clipping.hpp"
#include "tests/mesh_check/touching_outlines.hpp"

namespace {

using eng::Vector2;
using Velmor::Geometry::Maths2D;
using Velmor::Geometry::Polygon;
using Velmor::Geometry::TriangulationGrid;
using Velmor::Geometry::Triangulator;

TEST(Triangulator, GivesTheTrianglesOfThePlainEarClipperAndFillsWhereItGivesUp) {
  // Far from the origin the float test's rounding is large against the ears.
  const std::vector<Vector2> centres{{0, 0}, {3000, -1000}, {-40000, 25000}};
  for (const Vector2 centre : centres) {
    std::mt19937 rng(7);
    int triangulated = 0, filled = 0;
    for (int round = 0; round < 300; ++round) {
      SCOPED_TRACE(testing::Message() << "centre x " << centre.x << ", round " << round);
      const int n = 3 + round % 97;
      const float snap = round % 3 == 0 ? 0.0f : (round % 3 == 1 ? 0.5f : 2.0f);
      const std::vector<Vector2> outline = touchingoutlines::SnappedStar(rng, n, snap, centre);
      const Polygon polygon(outline);
      const auto expected = reference::EarClipping(polygon);
      const auto actual = Triangulator(polygon).Triangulate();
      // An ear wound backward (a corner still marked convex after a cut made it reflex) makes the
      // plain clipper's triangles overlap: those are filled anew.
      const auto backward = [&](const std::vector<int>& tris) {
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
          if (Maths2D::Orient(polygon.points()[tris[t]], polygon.points()[tris[t + 1]], polygon.points()[tris[t + 2]]) > 0) {
            return true;
          }
        }
        return false;
      };
      if (expected && !backward(*expected)) {
        EXPECT_EQ(actual, expected);
        ++triangulated;
      } else if (fill_checks::IsSimple(outline)) {
        // Snapped points repeat and line up, or the plain ears overlap: filled all the same.
        ASSERT_TRUE(actual.has_value());
        const std::vector<std::vector<Vector2>> rings{outline};
        EXPECT_LE(fill_checks::Deviation(rings, polygon.points(), *actual), 1e-6);
        EXPECT_EQ(fill_checks::Fault(rings, polygon.points(), *actual), "");
        ++filled;
      }
    }
    // Both outcomes were exercised.
    EXPECT_GT(triangulated, 100) << "centre x " << centre.x;
    EXPECT_GT(filled, 0) << "centre x " << centre.x;
  }
}

// A rectangle of w x h cells with extra points along its bottom and top, and holes in random
// cells of one colour of a checkerboard: squares or half squares, either winding. Holes in
// diagonal neighbours touch at a corner, holes in border cells touch the hull along an edge.
std::vector<std::vector<Vector2>> RandomCellsWithHoles(std::mt19937& rng) {
  std::uniform_int_distribution<int> size(2, 9), shape(0, 5);
  std::bernoulli_distribution pick(0.7), extra(0.5);
  const int w = size(rng), h = size(rng);
  const float cell = 0.5f;
  const Vector2 origin{std::uniform_int_distribution<int>(-200, 200)(rng) * cell, -37.5f};
  const auto at = [&](int x, int y) { return Vector2{origin.x + x * cell, origin.y + y * cell}; };
  std::vector<std::vector<Vector2>> rings(1);
  for (int x = 0; x < w; ++x) {
    if (x == 0 || extra(rng)) rings[0].push_back(at(x, 0));
  }
  rings[0].push_back(at(w, 0));
  for (int x = w; x > 0; --x) {
    if (x == w || extra(rng)) rings[0].push_back(at(x, h));
  }
  rings[0].push_back(at(0, h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if ((x + y) % 2 != 0 || !pick(rng)) continue;
      std::vector<Vector2> hole{at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)};
      const int kind = shape(rng);
      if (kind < 4 && kind > 1) hole.erase(hole.begin() + kind);  // a half square
      if (kind % 2 == 1) std::reverse(hole.begin(), hole.end());
      rings.push_back(hole);
    }
  }
  return rings;
}

TEST(Triangulator, FillsHolesThatTouchEachOtherOrTheHull) {
  std::mt19937 rng(11);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    const std::vector<std::vector<Vector2>> rings = RandomCellsWithHoles(rng);
    const std::vector<std::span<const Vector2>> holes(rings.begin() + 1, rings.end());
    const Polygon polygon(rings[0], holes);
    const auto tris = Triangulator(polygon).Triangulate();
    ASSERT_TRUE(tris.has_value());
    EXPECT_LE(fill_checks::Deviation(rings, polygon.points(), *tris), 1e-6);
    EXPECT_EQ(fill_checks::Fault(rings, polygon.points(), *tris), "");
  }
}

// The plain clipper is the oracle of the tests and benchmarks beside it: its own bridges into holes fill soundly.
TEST(Triangulator, ThePlainClippersBridgesIntoHolesFillSoundly) {
  std::mt19937 rng(5);
  int filled = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    const std::vector<std::vector<Vector2>> rings = touchingoutlines::StarWithHole(rng, 8 + round, 10.0f);
    const std::vector<std::span<const Vector2>> holes(rings.begin() + 1, rings.end());
    const Polygon polygon(rings[0], holes);
    const auto tris = reference::EarClipping(polygon);
    if (!tris) continue;
    EXPECT_LE(fill_checks::Deviation(rings, polygon.points(), *tris), 1e-6);
    EXPECT_EQ(fill_checks::Fault(rings, polygon.points(), *tris), "");
    ++filled;
  }
  EXPECT_GE(filled, 30) << "the plain clipper fills most stars with a hole";
}

TEST(Triangulator, KeepsTheEarsCutBeforeItGetsStuckAndFillsTheRest) {
  // Two triangles meeting at (1, 1), with a tip (1, -1) below: that tip is the one ear, and every
  // ear after it holds the other copy of (1, 1).
  const std::vector<Vector2> outline{{0, 0}, {1, -1}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}};
  const Polygon polygon(outline);
  ASSERT_FALSE(reference::EarClipping(polygon).has_value());
  const auto tris = Triangulator(polygon).Triangulate();
  ASSERT_TRUE(tris.has_value());
  ASSERT_GE(tris->size(), 3u);
  EXPECT_EQ(std::vector<int>(tris->begin(), tris->begin() + 3), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(tris->size(), 3u * 3);
  const std::vector<std::vector<Vector2>> rings{outline};
  EXPECT_LE(fill_checks::Deviation(rings, polygon.points(), *tris), 1e-6);
  EXPECT_EQ(fill_checks::Fault(rings, polygon.points(), *tris), "");
}

// Whether a triangle has the points a and b for two of its corners.
bool HasSide(const std::vector<Vector2>& points, const std::vector<int>& tris, Vector2 a, Vector2 b) {
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    int found = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      const Vector2 p = points[tris[t + k]];
      found += Vector2::ExactlyEqual(p, a) || Vector2::ExactlyEqual(p, b) ? 1 : 0;
    }
    if (found >= 2) return true;
  }
  return false;
}

TEST(Triangulator, KeepsThePlainBridgesWhereTheyFillSoundly) {
  // Each hole's rightmost point (8, 10) casts its ray along y = 10 through vertices of the hull:
  // two peaks rising from below, met first in ring order the farther one. The plain bridge goes to
  // that one, through the tip of the nearer; the fill is sound, so it is what comes out: a
  // triangle has the bridge for a side.
  struct Case {
    const char* name;
    std::vector<Vector2> hull, hole;
    Vector2 from, to;
  };
  const std::vector<Case> cases{
      {"two peaks on the ray",
       {{14, 0}, {16, 10}, {18, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}, {10, 0}, {12, 10}},
       {{4, 6}, {8, 10}, {4, 14}},
       {8, 10},
       {16, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::span<const Vector2>> holes{c.hole};
    const Polygon polygon(c.hull, holes);
    const auto tris = Triangulator(polygon).Triangulate();
    ASSERT_TRUE(tris.has_value());
    const std::vector<std::vector<Vector2>> rings{c.hull, c.hole};
    EXPECT_EQ(fill_checks::Fault(rings, polygon.points(), *tris), "");
    EXPECT_LE(fill_checks::Deviation(rings, polygon.points(), *tris), 1e-6);
    EXPECT_TRUE(HasSide(polygon.points(), *tris, c.from, c.to));
  }
}

TEST(Triangulator, DoesNotCoverAHoleThatIsItsHullMovedByAHair) {
  // The hole is the hull with one corner moved by 1e-28: what is left has an area of about 0, and
  // no triangle may cover the hole, whether the corner moves out (the hole then holds the hull) or in.
  constexpr float hair = 1e-28f;
  struct Case {
    std::vector<Vector2> hull;
    std::size_t corner;
    Vector2 by;
  };
  const std::vector<Vector2> triangle{{0, 0}, {4, 0}, {0, 4}}, square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<Case> cases{{triangle, 0, {-hair, -hair}}, {triangle, 1, {0, -hair}}, {triangle, 2, {-hair, 0}},
                                {square, 0, {-hair, -hair}},   {triangle, 2, {hair, 0}},   {square, 0, {hair, hair}}};
  for (const Case& c : cases) {
    std::vector<Vector2> hole = c.hull;
    hole[c.corner] = {hole[c.corner].x + c.by.x, hole[c.corner].y + c.by.y};
    SCOPED_TRACE(testing::Message() << c.hull.size() << " corners, corner " << c.corner << " moved by " << c.by.x << ", "
                                    << c.by.y);
    const std::vector<std::span<const Vector2>> holes{hole};
    const Polygon polygon(c.hull, holes);
    const auto tris = Triangulator(polygon).Triangulate();
    if (!tris) continue;
    double area = 0.0;
    for (std::size_t t = 0; t + 2 < tris->size(); t += 3) {
      area += std::fabs(Maths2D::Cross(polygon.points()[(*tris)[t]], polygon.points()[(*tris)[t + 1]],
                                           polygon.points()[(*tris)[t + 2]])) / 2.0;
    }
    EXPECT_LE(area, 1e-20);
  }
}

TEST(Triangulator, FindsNoEarOnAStraightLine) {
  const std::vector<Vector2> line{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  EXPECT_FALSE(Triangulator(Polygon(line)).Triangulate().has_value());
}

TEST(Triangulator, ClipsTheFirstEarFromTheHead) {
  // Counter-clockwise square: the head is an ear, then the new head's successor closes it.
  const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(Triangulator(Polygon(square)).Triangulate(), (std::vector<int>{1, 0, 3, 2, 1, 3}));
}

TEST(Triangulator, AReflexVertexOnTheLineOfItsNeighboursIsNeverATip) {
  // (1, 0) lies on the line through its neighbours.
  const std::vector<Vector2> outline{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
  const auto tris = Triangulator(Polygon(outline)).Triangulate();
  ASSERT_TRUE(tris.has_value());
  ASSERT_EQ(tris->size(), 9u);
  for (std::size_t t = 0; t < tris->size(); t += 3) {
    const std::vector<int> triangle(tris->begin() + static_cast<std::ptrdiff_t>(t), tris->begin() + static_cast<std::ptrdiff_t>(t) + 3);
    EXPECT_NE(triangle, (std::vector<int>{2, 1, 0})) << "triangle " << t / 3;
  }
}

TEST(Polygon, StoresTheHullCounterClockwiseAndHolesClockwise) {
  const std::vector<Vector2> hullCw{{0, 0}, {0, 4}, {4, 4}, {4, 0}};
  const std::vector<Vector2> holeCcw{{1, 1}, {2, 1}, {2, 2}};
  const std::vector<Vector2> holeCw{{3, 3}, {3, 2}, {2, 3}};
  const std::vector<std::span<const Vector2>> holes{holeCcw, holeCw};
  const Polygon polygon(hullCw, holes);
  EXPECT_EQ(polygon.numPoints(), 10);
  EXPECT_EQ(polygon.numHullPoints(), 4);
  EXPECT_EQ(polygon.numHoles(), 2);
  EXPECT_EQ(polygon.numPointsPerHole(), (std::vector<int>{3, 3}));
  EXPECT_EQ(polygon.holeStartIndices(), (std::vector<int>{4, 7}));
  EXPECT_EQ(polygon.IndexOfPointInHole(1, 1), 8);
  const std::vector<Vector2> expected{{4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, 2}, {2, 1}, {1, 1}, {3, 3}, {3, 2}, {2, 3}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(Vector2::ExactlyEqual(polygon.points()[i], expected[i])) << i;
  }
  EXPECT_TRUE(Vector2::ExactlyEqual(polygon.GetHolePoint(0, 1), Vector2(3, 3)));
}

TEST(Triangulator, AHoleAddsTwoTrianglesMoreThanItsPoints) {
  const std::vector<Vector2> hull{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<Vector2> hole{{1, 1}, {1, 3}, {3, 3}, {3, 1}};
  const std::vector<std::span<const Vector2>> holes{hole};
  const auto one = Triangulator(Polygon(hull, holes)).Triangulate();
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->size(), 8u * 3);
  // An empty hole cannot be bridged.
  const std::vector<std::span<const Vector2>> empty{std::span<const Vector2>{}};
  EXPECT_FALSE(Triangulator(Polygon(hull, empty)).Triangulate().has_value());
}

TEST(TriangulationGrid, VisitsEveryPointNearATriangleOrInABox) {
  std::mt19937 rng(13);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (const float centre : {0.0f, 3000.0f, -40000.0f}) {
    std::vector<Vector2> points;
    for (int i = 0; i < 400; ++i) points.push_back({centre + 10.0f * unit(rng), 25.0f * unit(rng)});
    TriangulationGrid grid;
    grid.Build(points);
    for (int round = 0; round < 400; ++round) {
      SCOPED_TRACE(testing::Message() << "centre " << centre << ", round " << round);
      const auto any = [&] { return points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(rng)]; };
      const Vector2 a = any(), b = any();
      // Every other triangle a sliver along a b.
      const float t = unit(rng);
      const Vector2 c = round % 2 == 0 ? any() : Vector2{a.x + t * (b.x - a.x) + 0.01f, a.y + t * (b.y - a.y)};
      const float margin = round % 3 == 0 ? 0.0f : 0.3f * unit(rng);
      std::set<int> visited;
      grid.AnyInTriangle(a, b, c, margin, [&](int item) { return visited.insert(item), false; });
      const Vector2 corners[3]{a, b, c};
      for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 p = points[i];
        double distance = Maths2D::InClosedTriangle(a, b, c, p) ? 0.0 : 1e300;
        for (int e = 0; e < 3; ++e) {
          const Vector2 u = corners[e], v = corners[(e + 1) % 3];
          const double ux = double{v.x} - u.x, uy = double{v.y} - u.y, px = double{p.x} - u.x, py = double{p.y} - u.y;
          const double s = std::clamp((px * ux + py * uy) / std::max(ux * ux + uy * uy, 1e-300), 0.0, 1.0);
          distance = std::min(distance, std::hypot(px - s * ux, py - s * uy));
        }
        if (distance <= margin) {
          EXPECT_TRUE(visited.count(static_cast<int>(i))) << "point " << i;
        }
      }

      const float minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x), minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
      std::set<int> inBox;
      grid.AnyInBox(minX, minY, maxX, maxY, [&](int item) { return inBox.insert(item), false; });
      EXPECT_GE(grid.CellsInBox(minX, minY, maxX, maxY), 1);
      for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 p = points[i];
        if (p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY) {
          EXPECT_TRUE(inBox.count(static_cast<int>(i))) << "point " << i;
        }
      }
    }
  }
}

TEST(TriangulationGrid, PairsEveryTwoSegmentsThatCross) {
  // Among them a segment that starts in the row above the other's first row, at the grid's left side.
  const std::vector<Vector2> ring{{-1.06636691f, 1.05421889f}, {-1.05274677f, 0.895171762f}, {-1.17076921f, 0.919510603f},
                                  {-1.18873084f, 0.676748812f}, {-1.13442123f, 0.577079773f}};
  std::vector<std::vector<TriangulationGrid::Segment>> cases(1);
  for (std::size_t i = 0; i < ring.size(); ++i) cases[0].push_back({ring[i], ring[(i + 1) % ring.size()]});
  std::mt19937 rng(23);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int round = 0; round < 200; ++round) {
    auto& segments = cases.emplace_back();
    for (int i = 0, n = 3 + round % 40; i < n; ++i) {
      const Vector2 a{10.0f * unit(rng), 10.0f * unit(rng)};
      const float length = round % 2 == 0 ? 1.0f : 8.0f;
      segments.push_back({a, {a.x + length * (unit(rng) - 0.5f), a.y + length * (unit(rng) - 0.5f)}});
    }
  }
  for (std::size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(testing::Message() << "case " << c);
    const auto& segments = cases[c];
    TriangulationGrid grid;
    grid.Build(segments, 1e-4f);
    std::set<std::pair<int, int>> paired;
    grid.AnyPair([&](int i, int j) { return paired.insert({i, j}), false; });
    for (std::size_t i = 0; i < segments.size(); ++i) {
      for (std::size_t j = i + 1; j < segments.size(); ++j) {
        if (Maths2D::LineSegmentsIntersect(segments[i].a, segments[i].b, segments[j].a, segments[j].b)) {
          EXPECT_TRUE(paired.count({static_cast<int>(i), static_cast<int>(j)})) << i << " " << j;
        }
      }
    }
  }
}

}  // namespace
