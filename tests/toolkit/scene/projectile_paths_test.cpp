/*
 * Checks the throw formulas of Hpm: points along a path, the height and angle of a launch
 * velocity, and the velocity needed to reach a target over a given apex or at a given angle.
 * Several tests feed a computed velocity back into Pnt to see that it lands on the target. Gravity
 * is global state that the formulas read, so the fixture sets it before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/physics/physics.hpp"
#include "tests/support/test_support.hpp"
#include "toolkit/scene/projectile_paths.hpp"

namespace {

using namespace Velmor;
using eng::Vector3;
using testsupport::ExpectNear;

class ProjectilePathsTest : public ::testing::Test {
 protected:
  // Downward 10 keeps the expected numbers round, and setting it anew undoes the change made by
  // the gravity test.
  void SetUp() override { eng::Physics::SetGravity(Vector3(0, -10, 0)); }
  eng::Harness harness;
};

TEST_F(ProjectilePathsTest, PointsAlongAThrow) {
  // Start plus velocity times time plus half gravity times time squared: y = 10 * 1 - 5 * 1 = 5.
  ExpectNear(Hpm::Pnt(Vector3(0, 0, 0), Vector3(1, 10, 0), 1), Vector3(1, 5, 0), 1e-5f);
  ExpectNear(Hpm::Pnt(Vector3(2, 3, 4), Vector3(1, 10, 0), 0), Vector3(2, 3, 4), 0);
  const Vector3 a(1, 0, 0);
  const Vector3 v0(2, 10, 0);
  // Two intervals give three points, at times 0, 0.5 and 1. A count of 0 or less leaves just the
  // start.
  const auto pnts = Hpm::Pnts(a, v0, 1, 2);
  ASSERT_EQ(pnts.size(), 3u);
  EXPECT_EQ(pnts[0], a);
  ExpectNear(pnts[1], Hpm::Pnt(a, v0, 0.5f), 0);
  ExpectNear(pnts[2], Hpm::Pnt(a, v0, 1), 0);
  EXPECT_EQ(Hpm::Pnts(a, v0, 1, 0), std::vector<Vector3>{a});
  EXPECT_EQ(Hpm::Pnts(a, v0, 1, -3), std::vector<Vector3>{a});
}

TEST_F(ProjectilePathsTest, HeightAndAngleOfAVelocity) {
  struct Case {
    Vector3 v0;
    float h, ang;
  };
  // Straight up has no horizontal part to measure from: 0, as the engine's angle to a zero vector.
  for (const Case& c : std::vector<Case>{{{0, 10, 0}, 5, 0}, {{1, 1, 0}, 0.05f, 45}, {{1, -1, 0}, 0.05f, -45},
                                         {{0, 0, 0}, 0, 0}}) {
    EXPECT_NEAR(Hpm::V0_H(c.v0), c.h, 1e-5f);
    EXPECT_NEAR(Hpm::V0_Ang(c.v0), c.ang, 1e-3f);
  }
}

TEST_F(ProjectilePathsTest, LaunchOverAnApex) {
  float time = 0;
  float ang = 0;
  // An apex of 5 needs vy = sqrt(2 * 10 * 5) = 10, which takes 1 s up and 1 s down; covering 10 in
  // 2 s gives vx = 5, and atan(10 / 5) is 63.43 degrees.
  ExpectNear(Hpm::H_V0(Vector3(0, 0, 0), Vector3(10, 0, 0), 5, time, ang), Vector3(5, 10, 0), 1e-5f);
  EXPECT_NEAR(time, 2, 1e-6f);
  EXPECT_NEAR(ang, 63.43495f, 1e-3f);
  // The throw lands on the target.
  const Vector3 a(1, 2, 3);
  const Vector3 b(-4, 1, 7);
  const Vector3 v0 = Hpm::H_V0(a, b, 3, time, ang);
  ExpectNear(Hpm::Pnt(a, v0, time), b, 1e-4f);
  EXPECT_NEAR(Hpm::V0_H(v0), 3, 1e-4f);
  // The target lies 8 up but the apex only 5, so the fall time is the root of a negative number.
  // The negative apex below fails in the same way, and the result is NaN and not an exception.
  EXPECT_TRUE(std::isnan(Hpm::H_V0(Vector3(0, 0, 0), Vector3(10, 8, 0), 5).x));
  EXPECT_TRUE(std::isnan(Hpm::H_V0(Vector3(0, 0, 0), Vector3(10, 0, 0), -1).y));
}

TEST_F(ProjectilePathsTest, LaunchAtAnAngle) {
  float time = 0;
  float h = 0;
  // At 45 degrees the speed is sqrt(10 * 10) = 10, so both components are 7.071, the time is 10 /
  // 7.071 = 1.414 and the height is 50 / 20 = 2.5.
  ExpectNear(Hpm::Ang_V0(Vector3(0, 0, 0), Vector3(10, 0, 0), 45, time, h), Vector3(7.0710678f, 7.0710678f, 0),
             1e-5f);
  EXPECT_NEAR(time, 1.4142135f, 1e-5f);
  EXPECT_NEAR(h, 2.5f, 1e-5f);
  const Vector3 a(0, 1, 0);
  const Vector3 b(3, 0, -4);
  const Vector3 v0 = Hpm::Ang_V0(a, b, 30, time, h);
  ExpectNear(Hpm::Pnt(a, v0, time), b, 1e-4f);
  EXPECT_NEAR(Hpm::V0_Ang(v0), 30, 1e-3f);
  // A target above the launch line cannot be reached.
  EXPECT_TRUE(std::isnan(Hpm::Ang_V0(Vector3(0, 0, 0), Vector3(10, 20, 0), 45).z));
}

TEST_F(ProjectilePathsTest, GravityIsReadAtEveryCall) {
  // Only the y part counts: from rest, 2 s at -2 give -2 * 4 / 2 = -4, with no drift in x or z.
  eng::Physics::SetGravity(Vector3(3, -2, 7));
  ExpectNear(Hpm::Pnt(Vector3(0, 0, 0), Vector3(0, 0, 0), 2), Vector3(0, -4, 0), 1e-6f);
  EXPECT_FALSE(std::isnan(Hpm::H_V0(Vector3(0, 0, 0), Vector3(1, 0, 0), 1).x));
  eng::Physics::SetGravity(Vector3(0, 0, 0));
  // With no gravity and no speed the height becomes 0 / 0, which is NaN.
  EXPECT_TRUE(std::isnan(Hpm::V0_H(Vector3(0, 0, 0))));
}

}  // namespace
