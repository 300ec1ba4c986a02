/*
 * Checks the triangulator against a slow, plain ear clipper on random outlines, then pins down
 * small cases worked out by hand. Agreement means the same success or failure and the same indices
 * in the same order, so a change in the order of cutting ears fails even if the triangles still
 * cover the outline. The Polygon test fixes the point layout that those indices refer to.
 */
#include "mesh/triangulator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "mesh/maths2d.hpp"
#include "mesh/polygon.hpp"

namespace {

using eng::Vector2;
using Velmor::Geometry::Maths2D;
using Velmor::Geometry::Polygon;
using Velmor::Geometry::Triangulator;

// Whether p lies in the closed triangle abc, in double precision.
bool InClosedTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
  // Positive when p is left of the line from u to v, zero when on it. Coordinates are widened
  // before subtracting, so the differences are not rounded to float.
  const auto side = [p](Vector2 u, Vector2 v) {
    return (static_cast<double>(v.x) - u.x) * (static_cast<double>(p.y) - u.y) -
           (static_cast<double>(v.y) - u.y) * (static_cast<double>(p.x) - u.x);
  };
  const double ab = side(a, b), bc = side(b, c), ca = side(c, a);
  // Either winding is accepted, and zeros pass both ways, so borders count. For (0, 0), (2, 0),
  // (0, 2) and p = (1, 0) the sides are 0, 2 and 2: inside.
  return (ab >= 0.0 && bc >= 0.0 && ca >= 0.0) || (ab <= 0.0 && bc <= 0.0 && ca <= 0.0);
}

// The plain ear clipper: a scan from the head after every ear, each ear tested against every
// reflex vertex, which blocks it when the float test or the closed triangle holds it. The fast one
// must give the very same triangles.
std::optional<std::vector<int>> ReferenceEarClipping(const Polygon& polygon) {
  struct V {
    Vector2 p;
    // Position in polygon.points(), kept while the ring shrinks, so that triangles name the
    // original points.
    int index;
    bool convex;
  };
  // Any result but -1 leaves the corner reflex; a point on the line of its neighbours must land
  // there, or a flat ear could be cut.
  const auto isConvex = [](Vector2 a, Vector2 b, Vector2 c) { return Maths2D::SideOfLine(a, c, b) == -1; };
  const auto& pts = polygon.points();
  const int n = static_cast<int>(pts.size());
  std::vector<V> ring;
  for (int i = 0; i < n; ++i) ring.push_back({pts[i], i, isConvex(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])});
  std::vector<int> tris;
  while (ring.size() > 2) {
    const std::size_t size = ring.size();
    bool clipped = false;
    for (std::size_t i = 0; i < size && !clipped; ++i) {
      V& prev = ring[(i + size - 1) % size];
      V& v = ring[i];
      V& next = ring[(i + 1) % size];
      if (!v.convex) continue;
      const bool blocked = std::any_of(ring.begin(), ring.end(), [&](const V& r) {
        // Corners are left out by index, not by position: a reflex vertex repeating a corner's
        // coordinates still blocks the ear.
        return !r.convex && r.index != prev.index && r.index != v.index && r.index != next.index &&
               (Maths2D::PointInTriangle(prev.p, v.p, next.p, r.p) || InClosedTriangle(prev.p, v.p, next.p, r.p));
      });
      if (blocked) continue;
      // Only reflex neighbours are tested again, since cutting an ear narrows their angles and a
      // convex one stays convex. This must precede the erase, while the references and i still fit
      // the ring.
      if (!prev.convex) prev.convex = isConvex(ring[(i + size - 2) % size].p, prev.p, next.p);
      if (!next.convex) next.convex = isConvex(prev.p, next.p, ring[(i + 2) % size].p);
      // With the ring counter-clockwise, next, tip, previous gives a clockwise triangle.
      tris.insert(tris.end(), {next.index, v.index, prev.index});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // A whole pass without an ear gives up and drops the triangles already cut. A ring of under
    // three points never gets here and yields an empty list.
    if (!clipped) return std::nullopt;
  }
  return tris;
}

// A star-shaped outline round centre: random angles, random radii; snapped to a coarse grid when
// snap > 0, which brings collinear runs, repeated points and exact ties.
std::vector<Vector2> RandomStar(std::mt19937& rng, int n, float snap, Vector2 centre) {
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f), radius(0.2f, 1.0f);
  std::vector<float> angles(static_cast<std::size_t>(n));
  for (float& a : angles) a = angle(rng);
  // Sorted angles make the outline run counter-clockwise round the centre.
  std::sort(angles.begin(), angles.end());
  std::vector<Vector2> points;
  for (const float a : angles) {
    const float r = radius(rng);
    Vector2 p{std::cos(a) * r * 10.0f, std::sin(a) * r * 10.0f};
    // Snapping comes before the shift, so the grid is relative to the centre: with snap 2, 3.3 / 2
    // = 1.65 rounds to 2 and gives 4.
    if (snap > 0.0f) p = {std::round(p.x / snap) * snap, std::round(p.y / snap) * snap};
    // The sum is rounded to float again: near 40000 neighbouring floats are 1/256 apart.
    points.push_back({centre.x + p.x, centre.y + p.y});
  }
  return points;
}

TEST(Triangulator, GivesTheTrianglesOfThePlainEarClipper) {
  // Far from the origin the float test's rounding is large against the ears.
  const std::vector<Vector2> centres{{0, 0}, {3000, -1000}, {-40000, 25000}};
  for (const Vector2 centre : centres) {
    // Reseeding for each centre repeats the same angles and radii, so only the offset differs
    // between centres.
    std::mt19937 rng(7);
    int triangulated = 0, failed = 0;
    for (int round = 0; round < 300; ++round) {
      // Sizes run from 3 to 99. As 97 is not a multiple of 3, a size that comes round again meets
      // another snap.
      const int n = 3 + round % 97;
      const float snap = round % 3 == 0 ? 0.0f : (round % 3 == 1 ? 0.5f : 2.0f);
      const Polygon polygon(RandomStar(rng, n, snap, centre));
      const auto expected = ReferenceEarClipping(polygon);
      const auto actual = Triangulator(polygon).Triangulate();
      // Must stop the test on a mismatch, because *actual is read below whenever a reference
      // result exists.
      ASSERT_EQ(actual.has_value(), expected.has_value()) << "centre x " << centre.x << ", round " << round;
      if (expected) {
        EXPECT_EQ(*actual, *expected) << "centre x " << centre.x << ", round " << round;
        ++triangulated;
      } else {
        ++failed;
      }
    }
    // Both outcomes were exercised.
    EXPECT_GT(triangulated, 100) << "centre x " << centre.x;
    EXPECT_GT(failed, 0) << "centre x " << centre.x;
  }
}

TEST(Triangulator, FindsNoEarOnAStraightLine) {
  const std::vector<Vector2> line{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  EXPECT_FALSE(Triangulator(Polygon(line)).Triangulate().has_value());
}

TEST(Triangulator, ClipsTheFirstEarFromTheHead) {
  // Counter-clockwise square: the head is an ear, then the new head's successor closes it.
  const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Triples read next, tip, previous: 1, 0, 3 cuts point 0, then 2, 1, 3 cuts point 1 from the
  // ring 1, 2, 3.
  EXPECT_EQ(Triangulator(Polygon(square)).Triangulate(), (std::vector<int>{1, 0, 3, 2, 1, 3}));
}

TEST(Triangulator, AReflexVertexOnTheLineOfItsNeighboursIsNeverATip) {
  // (1, 0) lies on the line through its neighbours.
  const std::vector<Vector2> outline{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
  const auto tris = Triangulator(Polygon(outline)).Triangulate();
  ASSERT_TRUE(tris.has_value());
  ASSERT_EQ(tris->size(), 9u);
  // Only tip 1 between 0 and 2 is ruled out. Once point 0 is cut, point 1 has neighbours 4 and 2,
  // turns convex and may be a tip.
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
  // Shows that the point comes before the hole in the arguments: swapped, this would be (2, 1).
  EXPECT_TRUE(Vector2::ExactlyEqual(polygon.GetHolePoint(0, 1), Vector2(3, 3)));
}

TEST(Triangulator, AHoleAddsTwoTrianglesMoreThanItsPoints) {
  const std::vector<Vector2> hull{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<Vector2> hole{{1, 1}, {1, 3}, {3, 3}, {3, 1}};
  const std::vector<std::span<const Vector2>> holes{hole};
  const auto one = Triangulator(Polygon(hull, holes)).Triangulate();
  ASSERT_TRUE(one.has_value());
  // The bridge repeats two points, so the ring has 4 + 4 + 2 = 10 points and gives 10 - 2
  // triangles.
  EXPECT_EQ(one->size(), 8u * 3);
  // An empty hole cannot be bridged.
  const std::vector<std::span<const Vector2>> empty{std::span<const Vector2>{}};
  EXPECT_FALSE(Triangulator(Polygon(hull, empty)).Triangulate().has_value());
}

}  // namespace
