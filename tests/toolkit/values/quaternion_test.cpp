/*
 * Checks the short quaternion helpers by turning known vectors and by comparing the different ways
 * to build one rotation. The factories are tested first, and the later tests use them to build
 * their inputs. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "tests/support/test_support.hpp"
#include "toolkit/values/quaternion_extensions.hpp"
#include "toolkit/values/quaternion_helpers.hpp"

namespace {

using namespace Velmor;
using eng::Quaternion;
using eng::Vector3;

using testsupport::ExpectNear;

constexpr float kTol = 1e-3f;

TEST(Quaternions, IdentityAndText) {
  EXPECT_TRUE(Quaternion::ExactlyEqual(Q::O, {0, 0, 0, 1}));
  EXPECT_EQ(eng::ToUtf8(ExtQ::S(Q::O)), "(0, 0, 0, 1)");
  EXPECT_EQ(eng::ToUtf8(ExtQ::S({0.5f, -0.5f, 0, 0.7071068f})), "(0.5, -0.5, 0, 0.7071068)");
}

TEST(Quaternions, AxisFactoriesTurnForward) {
  // The turn directions are part of the contract: Y takes +z to +x, X takes +z to -y, and Z takes
  // +x to +y.
  ExpectNear(Q::Y(90) * Vector3(0, 0, 1), {1, 0, 0}, kTol);
  ExpectNear(Q::X(90) * Vector3(0, 0, 1), {0, -1, 0}, kTol);
  ExpectNear(Q::Z(90) * Vector3(1, 0, 0), {0, 1, 0}, kTol);
  EXPECT_EQ(Q::E(0, 90, 0), Q::Y(90));
  EXPECT_EQ(Q::Xz(30, 40), Q::E(30, 0, 40));
  EXPECT_EQ(Q::Xy(30, 40), Q::E(Vector3(30, 40, 0)));
  EXPECT_EQ(Q::Yz(30, 40), Q::E(0, 30, 40));
  EXPECT_EQ(Q::AngAxis(90, {0, 1, 0}), Q::Y(90));
  ExpectNear(Q::Rot(Vector3(1, 0, 0), Vector3(0, 1, 0)) * Vector3(1, 0, 0), {0, 1, 0}, kTol);
  ExpectNear(Q::LookRot({1, 0, 0}) * Vector3(0, 0, 1), {1, 0, 0}, kTol);
}

TEST(Quaternions, EulerRoundTrips) {
  // Angles read back lie between 0 and 360, so -90 returns as 270. The x angles stay within 90
  // degrees of zero (300 counts as -60), since beyond that another triple describes the same
  // rotation.
  const Vector3 cases[] = {{0, 270, 0}, {30, 40, 50}, {10, 200, 300}, {80, 0, 0}, {300, 120, 45}};
  for (const Vector3& e : cases) ExpectNear(ExtQ::E(Q::E(e)), e, kTol);
  ExpectNear(ExtQ::E(Q::Y(-90)), {0, 270, 0}, kTol);
}

TEST(Quaternions, AnglesAndSteps) {
  const Quaternion a = Q::E(10, 20, 30);
  // A quaternion and its negation are the same rotation, so the angle between them must be 0.
  const Quaternion negated{-a.x, -a.y, -a.z, -a.w};
  EXPECT_FLOAT_EQ(Q::Ang(a, negated), 0.0f);
  EXPECT_NEAR(Q::Ang(Q::O, Q::Y(90)), 90.0f, 1e-3f);
  const Quaternion b = Q::Y(120);
  // A step larger than the remaining angle stops at the target instead of overshooting.
  EXPECT_EQ(Q::Rot(a, b, 1000), b);
  EXPECT_EQ(Q::Rot(a, b, 0), a);
  EXPECT_EQ(Q::Lerp(Q::O, b, 2), Q::Lerp(Q::O, b, 1));
  // Components are extended in a straight line to y = 1, w = 0.732, about 107.6 degrees and not
  // 120, hence the loose bound.
  EXPECT_GT(Q::Ang(Q::O, Q::LerpUnc(Q::O, Q::Y(60), 2)), 100.0f);
  EXPECT_NEAR(Q::Ang(Q::O, Q::Slerp(Q::O, Q::Y(90), 0.5f)), 45.0f, 1e-3f);
  EXPECT_EQ(Q::Inv(b) * b, Q::O);
  EXPECT_EQ(ExtQ::Inv(b), Q::Inv(b));
  EXPECT_NEAR(Q::Dot(ExtQ::Nor({0, 0, 0, 2}), Q::O), 1.0f, 1e-6f);
}

}  // namespace
