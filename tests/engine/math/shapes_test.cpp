/*
 * Checks Rect, Bounds and Ray on small shapes whose edges can be worked out by hand. Much of it
 * settles what happens on a boundary: Rect leaves out its max edge and does not count touching as
 * overlap, while Bounds includes its max corner and counts touching faces as intersecting.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/math/bounds.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/rect.hpp"
#include "math_test_util.hpp"

namespace {

using namespace eng;
using mathtest::Near;

TEST(Rect, EdgesContainsOverlaps) {
  const Rect r{1, 2, 4, 6};
  EXPECT_EQ(r.xMax(), 5.0f);
  EXPECT_EQ(r.yMax(), 8.0f);
  EXPECT_TRUE(Vector2::ExactlyEqual(r.center(), {3, 5}));
  EXPECT_TRUE(Vector2::ExactlyEqual(r.min(), {1, 2}));
  EXPECT_TRUE(Vector2::ExactlyEqual(r.max(), {5, 8}));
  EXPECT_TRUE(r.Contains({1, 2}));   // min edge in
  EXPECT_FALSE(r.Contains({5, 3}));  // max edge out
  EXPECT_TRUE(r.Contains({4.9f, 7.9f}));
  // Covers the same area as r, written from the opposite corner with negative sizes; it needs the
  // extra true argument to match.
  const Rect inverted{5, 8, -4, -6};
  EXPECT_FALSE(inverted.Contains({3, 5}));
  EXPECT_TRUE(inverted.Contains({3, 5}, true));
  EXPECT_TRUE(r.Overlaps({4, 7, 2, 2}));
  EXPECT_FALSE(r.Overlaps({5, 2, 1, 1}));  // touching only
  EXPECT_TRUE(r.Overlaps(inverted, true));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
  Rect s = r;
  // Moving the left edge keeps the right edge at 5, so the width grows from 4 to 5.
  s.SetXMin(0);
  EXPECT_EQ(s, Rect(0, 2, 5, 6));
  EXPECT_TRUE(Vector2::ExactlyEqual(Rect::PointToNormalized(r, {3, 5}), {0.5f, 0.5f}));
  EXPECT_TRUE(Vector2::ExactlyEqual(Rect::NormalizedToPoint(r, {0.5f, 0.5f}), {3, 5}));
}

TEST(Bounds, MinMaxEncapsulateContains) {
  Bounds b{{0, 0, 0}, {2, 4, 6}};
  EXPECT_TRUE(Vector3::ExactlyEqual(b.extents, {1, 2, 3}));
  EXPECT_TRUE(Vector3::ExactlyEqual(b.min(), {-1, -2, -3}));
  EXPECT_TRUE(Vector3::ExactlyEqual(b.max(), {1, 2, 3}));
  EXPECT_TRUE(b.Contains({1, 2, 3}));
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  b.Encapsulate(Vector3{5, 0, 0});
  EXPECT_TRUE(Near(b.min(), {-1, -2, -3}));
  EXPECT_TRUE(Near(b.max(), {5, 2, 3}));
  EXPECT_TRUE(Near(b.center, {2, 0, 0}));
  Bounds c{{10, 0, 0}, {2, 2, 2}};
  EXPECT_FALSE(b.Intersects(c));
  // The zero-sized box stretches c from 9..11 to 5..11 in x, just reaching b's face at 5.
  c.Encapsulate(Bounds{{5, 0, 0}, {0, 0, 0}});
  EXPECT_TRUE(b.Intersects(c));  // touching faces
  // Expand adds to the full size, so each face moves out by 1.
  b.Expand(2.0f);
  EXPECT_TRUE(Near(b.max(), {6, 3, 4}));
  EXPECT_TRUE(Near(b.ClosestPoint({10, 0, 0}), {6, 0, 0}));
  EXPECT_NEAR(b.SqrDistance({10, 0, 0}), 16.0f, 1e-5f);
}

TEST(Bounds, RayIntersection) {
  const Bounds b{{0, 0, 0}, {2, 2, 2}};
  float d = -1;
  // The distance is in world units whatever the direction's length: from -5 to the face at -1 is
  // 4.
  EXPECT_TRUE(b.IntersectRay(Ray{{0, 0, -5}, {0, 0, 3}}, d));
  EXPECT_NEAR(d, 4.0f, 1e-5f);
  EXPECT_TRUE(b.IntersectRay(Ray{{0, 0, 0}, {1, 1, 0}}, d));
  EXPECT_EQ(d, 0.0f);  // origin inside
  // A miss must leave the output distance untouched, which the marker value 7 shows.
  d = 7;
  EXPECT_FALSE(b.IntersectRay(Ray{{0, 0, -5}, {0, 0, -1}}, d));
  EXPECT_EQ(d, 7.0f);
  EXPECT_FALSE(b.IntersectRay(Ray{{0, 3, -5}, {0, 0, 1}}));
  EXPECT_TRUE(b.IntersectRay(Ray{{-5, -5, 0}, {1, 1, 0}}, d));
  EXPECT_NEAR(d, std::sqrt(32.0f), 1e-4f);
  const Ray r{{1, 2, 3}, {0, 0, 10}};
  EXPECT_TRUE(Vector3::ExactlyEqual(r.direction(), Vector3::forward));
  EXPECT_TRUE(Near(r.GetPoint(2), {1, 2, 5}));
}

}  // namespace
