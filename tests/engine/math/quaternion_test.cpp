/*
 * Fixes the conventions of Quaternion: the direction and order of Euler turns in degrees, the
 * range of the angles read back, and the behaviour of the look, from-to and interpolation
 * builders. A rotation has many Euler triples and two quaternions, q and -q, so most tests compare
 * rotations with SameRotation or apply them to a vector instead of comparing components.
 * Degenerate input such as zero vectors, opposite directions and gimbal lock gets its own cases.
 */
#include "engine/math/quaternion.hpp"

#include <gtest/gtest.h>

#include "engine/errors/error_kinds.hpp"
#include "math_test_util.hpp"

namespace {

using namespace eng;
using mathtest::Near;
using mathtest::SameRotation;

// Rotating input by the Euler angles, in degrees, must give expected.
struct DirectionCase {
  Vector3 euler;
  Vector3 input;
  Vector3 expected;
};

TEST(Quaternion, EulerDirectionConventions) {
  const DirectionCase cases[] = {
      {{0, 90, 0}, Vector3::forward, Vector3::right},   // +90 about y: +z onto +x
      {{0, -90, 0}, Vector3::forward, Vector3::left},
      {{0, 180, 0}, Vector3::forward, Vector3::back},
      {{90, 0, 0}, Vector3::forward, Vector3::down},    // +90 about x: +z onto -y
      {{-90, 0, 0}, Vector3::forward, Vector3::up},
      {{90, 0, 0}, Vector3::up, Vector3::forward},
      {{0, 0, 90}, Vector3::right, Vector3::up},        // +90 about z: +x onto +y
      {{0, 0, 90}, Vector3::up, Vector3::left},
      {{0, 90, 0}, Vector3::right, Vector3::back},
      // z first, then x, then y: (x 90, y 90) takes forward down (x), then y keeps down.
      {{90, 90, 0}, Vector3::forward, Vector3::down},
      // (x 0, y 90, z 90): right -> up (z), then y leaves up alone.
      {{0, 90, 90}, Vector3::right, Vector3::up},
      // (x 90, y 0, z 90): right -> up (z) -> forward (x).
      {{90, 0, 90}, Vector3::right, Vector3::forward},
      // (x 90, y 90, z 90): right -> up -> forward -> right.
      {{90, 90, 90}, Vector3::right, Vector3::right},
  };
  for (const DirectionCase& c : cases) {
    const Vector3 got = Quaternion::Euler(c.euler) * c.input;
    EXPECT_TRUE(Near(got, c.expected)) << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
  }
}

TEST(Quaternion, EulerIsYTimesXTimesZ) {
  const Quaternion q = Quaternion::Euler(30, 40, 50);
  // A product applies its right-hand factor first, so a vector is turned about z, then x, then y.
  // Swapping factors here gives another rotation.
  const Quaternion composed =
      Quaternion::AngleAxis(40, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
      Quaternion::AngleAxis(50, Vector3::forward);
  EXPECT_TRUE(SameRotation(q, composed, 1e-6f));
  EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 90, 0), Quaternion::AngleAxis(90, Vector3::up), 1e-6f));
}

TEST(Quaternion, EulerReadBackInRange) {
  struct Case { Vector3 in, out; };
  // Each angle comes back in [0, 360): -90 becomes 270 and 720.5 becomes 0.5. The x inputs stay
  // within 90 degrees of zero, because an x beyond that is read back as a different triple for the
  // same rotation. 89 and 271 test one degree short of the two poles.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},         {{0, -90, 0}, {0, 270, 0}},   {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}}, {{0, 720.5f, 0}, {0, 0.5f, 0}},
      {{45, 170, 300}, {45, 170, 300}}, {{89, 10, 20}, {89, 10, 20}}, {{271, 10, 20}, {271, 10, 20}},
  };
  for (const Case& c : cases) {
    const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    EXPECT_TRUE(Near(e, c.out, 2e-3f)) << c.in.x << ", " << c.in.y << ", " << c.in.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
  }
  // Tiny negative angles must not read back as 360.
  const Vector3 tiny = Quaternion::Euler(0, -1e-5f, 0).eulerAngles();
  // -1e-5 + 360 rounds to exactly 360 in float, where neighbouring values are about 3e-5 apart, so
  // adding a turn to a negative angle is not enough to keep the range half-open.
  EXPECT_LT(tiny.y, 360.0f);
}

TEST(Quaternion, EulerRoundTripsAsRotations) {
  // The uneven steps give 810 combinations. Many have x beyond 90 degrees, so their angles may
  // differ after the trip and only the rotations are compared.
  for (float x = -180; x <= 180; x += 37)
    for (float y = -180; y <= 180; y += 41)
      for (float z = -180; z <= 180; z += 43) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 e = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-5f)) << x << ", " << y << ", " << z;
      }
  // Gimbal lock: x = 90 still round-trips as a rotation.
  const Quaternion locked = Quaternion::Euler(90, 30, 40);
  EXPECT_TRUE(SameRotation(Quaternion::Euler(locked.eulerAngles()), locked, 1e-5f));
  const Quaternion lockedDown = Quaternion::Euler(-90, 30, 40);
  EXPECT_TRUE(SameRotation(Quaternion::Euler(lockedDown.eulerAngles()), lockedDown, 1e-5f));
}

TEST(Quaternion, LookRotation) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
  // Down is parallel to the world's vertical, so an up vector of Vector3::up cannot settle the
  // roll; the expected answer is the shortest turn from forward.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::down), Quaternion::FromToRotation(Vector3::forward, Vector3::down)));
  const Vector3 dir = Vector3{1, 2, 3}.normalized();
  const Quaternion q = Quaternion::LookRotation(dir, Vector3::up);
  EXPECT_TRUE(Near(q * Vector3::forward, dir));
  const Vector3 up = q * Vector3::up;
  // The direction wins over the up hint: dir is not level, so the resulting up is tilted until it
  // is perpendicular to dir.
  EXPECT_NEAR(Vector3::Dot(up, dir), 0.0f, 1e-5f);
  EXPECT_GT(up.y, 0.0f);  // turned toward the world up
  const Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
  // With the same forward, a sideways up hint only changes the roll.
  EXPECT_TRUE(Near(rolled * Vector3::up, Vector3::right));
  // A zero direction gives identity, not a quaternion of NaNs.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
}

TEST(Quaternion, FromToRotation) {
  // The vectors need not have unit length. Opposite pairs are the hard case: their cross product
  // is zero, so the half turn needs an axis picked some other way. The last pair needs no turn at
  // all.
  const Vector3 pairs[][2] = {{Vector3::forward, Vector3::right},
                              {Vector3::up, {1, 1, 0}},
                              {{1, 2, 3}, {-3, 0.5f, 2}},
                              {Vector3::forward, Vector3::back},
                              {Vector3::right, Vector3::left},
                              {Vector3::up, Vector3::up}};
  for (const auto& p : pairs) {
    const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
    // A rotation keeps lengths, so only the directions can be compared.
    EXPECT_TRUE(Near(q * p[0].normalized(), p[1].normalized()));
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
  }
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity));
}

TEST(Quaternion, SlerpAndLerpGoTheShortestWay) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 350, 0);
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  // The target and its negation are the same rotation, but one of them has a negative dot product
  // with a, and interpolating straight to that one would go the long way round. From 10 to 350
  // degrees the short way is 20 degrees, with its middle at 0; the long way would pass through
  // 180.
  for (Quaternion target : {b, negB}) {
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, target, 0.5f), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, target, 0.5f), Quaternion::identity));
  }
  const Quaternion half = Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_TRUE(SameRotation(half, Quaternion::Euler(0, 45, 0)));
  // The clamped forms stop at the target for a factor of 2, while SlerpUnclamped continues at the
  // same rate, from 30 to 60 degrees.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 2.0f), Quaternion::Lerp(a, b, 1.0f)));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, Quaternion::Euler(0, 30, 0), 2.0f),
                           Quaternion::Euler(0, 60, 0)));
  // LerpUnclamped must overshoot b by more than the tolerance of about 1.6 degrees.
  EXPECT_FALSE(SameRotation(Quaternion::LerpUnclamped(a, b, 2.0f), b));
}

TEST(Quaternion, AngleInverseDotRotateTowards) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  const Quaternion neg{-q.x, -q.y, -q.z, -q.w};
  // Exactly 0 is demanded, although rounding may leave the dot product a little below 1, where an
  // arc cosine would give a small non-zero angle.
  EXPECT_EQ(Quaternion::Angle(q, neg), 0.0f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity, 1e-6f));
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}));
  EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
  const Quaternion target = Quaternion::Euler(0, 90, 0);
  // A step larger than the remaining 90 degrees lands on the target bit for bit, without
  // overshoot, so code may test for arrival by equality. A step of 30 covers a third of the way.
  EXPECT_TRUE(Quaternion::ExactlyEqual(Quaternion::RotateTowards(Quaternion::identity, target, 1000.0f), target));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 0.0f), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 30.0f), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(q == q);
  EXPECT_FALSE(q == Quaternion::identity);
}

TEST(Quaternion, IdentityNormalizeAngleAxis) {
  EXPECT_TRUE(Quaternion::ExactlyEqual(Quaternion::identity, {0, 0, 0, 1}));
  // Default construction gives identity with w = 1, not four zeros.
  EXPECT_TRUE(Quaternion::ExactlyEqual(Quaternion(), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 2).normalized(), Quaternion::identity));
  // A zero quaternion has no direction to normalise, so identity takes its place instead of a
  // division by zero.
  EXPECT_TRUE(Quaternion::ExactlyEqual(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity));
  float angle = 0;
  Vector3 axis;
  // The axis of length 2 is normalised on the way in, so it reads back as a unit vector and the
  // angle stays 70.
  Quaternion::AngleAxis(70, {0, 2, 0}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::up));
  // Valid indices are 0 to 3 in the order x, y, z, w; index 3 is the w of identity.
  EXPECT_THROW(Quaternion()[4], ArgumentOutOfRange);
  EXPECT_EQ(Quaternion()[3], 1.0f);
}

}  // namespace
