/*
 * Checks the scalar helpers in Mathf against hand-worked values, with most of the weight on edges:
 * clamped and unclamped factors, wrapped angles, ties in rounding, NaN, zero time steps and
 * integers near the limits of int. Results that are exact in float are compared with EXPECT_EQ,
 * rounded ones with a tolerance. The colour and noise tests have few exact values to compare with,
 * so they mainly check ranges, ordering and continuity over many inputs.
 */
#include "engine/math/scalar.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/math/color.hpp"

namespace {

using eng::Mathf;

TEST(Scalar, Constants) {
  EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // Epsilon is the smallest positive float, so half of it cannot be represented and rounds to
  // zero.
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(Mathf::Deg2Rad, 0.017453292f);
  EXPECT_FLOAT_EQ(Mathf::Rad2Deg, 57.29578f);
  EXPECT_FLOAT_EQ(Mathf::PI, 3.1415927f);
}

TEST(Scalar, ClampLerpAndFriends) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  // Equal ends would mean dividing by zero; the result is defined as 0.
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 2.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  // Repeat wraps negative input upward, and the length itself maps back to 0, so results lie in
  // [0, length).
  EXPECT_FLOAT_EQ(Mathf::Repeat(-0.25f, 1.0f), 0.75f);
  EXPECT_EQ(Mathf::Repeat(1.0f, 1.0f), 0.0f);
  // The value climbs to 2 and turns back, so an input of 3 is one unit down from the top.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  // The raw difference is 340 degrees; the shorter way round is -20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  // The result is 350 plus half of the 20 degree turn, and it is not wrapped back to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // Ties go to the even neighbour, so 2.5 goes down while 3.5 goes up.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::FloorToInt(std::nanf("")), 0);
}

TEST(Scalar, SmoothDamp) {
  float v = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, v, 0.3f, Mathf::Infinity, 1.0f / 60.0f), 5.0f);
  EXPECT_EQ(v, 0.0f);
  float x = 0.0f;
  // v carries the speed from one call to the next and must be kept between steps. The loop covers
  // 10 seconds, over thirty times the smoothing time.
  for (int i = 0; i < 600; ++i) x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  // A speed limit bounds the first step.
  v = 0.0f;
  // A speed of 1 for 0.1 seconds allows a move of 0.1; the bound leaves a little room.
  const float step = Mathf::SmoothDamp(0.0f, 100.0f, v, 1.0f, 1.0f, 0.1f);
  EXPECT_LE(step, 0.11f);
  // No time passes: nothing moves, nothing becomes NaN.
  v = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(1.0f, 2.0f, v, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
  EXPECT_FALSE(std::isnan(v));
}

TEST(Scalar, PowerOfTwoTables) {
  struct Case { int in; bool isPow; int next; int closest; };
  // Zero and negative inputs give 1, and INT_MIN is no power of two although it has a single bit
  // set. Ties for the closest power go up: 6 lies 2 from both 4 and 8 and gives 8, while 5 gives
  // 4. Inputs above 2^30 stay at 2^30, since 2^31 does not fit in an int.
  const Case cases[] = {
      {INT_MIN, false, 1, 1}, {-8, false, 1, 1}, {0, false, 1, 1},  {1, true, 1, 1},   {2, true, 2, 2},
      {3, false, 4, 4},       {5, false, 8, 4},  {6, false, 8, 8},  {7, false, 8, 8},  {12, false, 16, 16},
      {11, false, 16, 8},     {64, true, 64, 64}, {100, false, 128, 128}, {96, false, 128, 128},
      {1 << 30, true, 1 << 30, 1 << 30}, {(1 << 30) + 1, false, 1 << 30, 1 << 30}, {INT_MAX, false, 1 << 30, 1 << 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPow) << c.in;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
  }
}

TEST(Scalar, SrgbCurve) {
  EXPECT_EQ(Mathf::GammaToLinearSpace(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(1.0f), 1.0f);
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404114f, 1e-6f);
  EXPECT_NEAR(Mathf::LinearToGammaSpace(0.21404114f), 0.5f, 1e-6f);
  // At 0.04045 the curve changes from its straight part to its power part; this input must still
  // match the straight part, about 0.00313.
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.04045f), 0.04045f / 12.92f, 1e-7f);
  // Covers each 8-bit level. The tolerance is far below the 1/255 gap between levels, so a round
  // trip cannot shift one.
  for (int i = 0; i <= 255; ++i) {
    const float g = i / 255.0f;
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(g)), g, 2e-6f) << i;
  }
}

TEST(Scalar, BlackBody) {
  const eng::Color warm = Mathf::CorrelatedColorTemperatureToRGB(2000.0f);
  const eng::Color day = Mathf::CorrelatedColorTemperatureToRGB(6600.0f);
  const eng::Color cold = Mathf::CorrelatedColorTemperatureToRGB(15000.0f);
  EXPECT_EQ(warm.a, 1.0f);
  EXPECT_EQ(warm.r, 1.0f);
  EXPECT_LT(warm.b, warm.g);
  EXPECT_GT(day.g, 0.9f);
  EXPECT_GT(day.b, 0.9f);
  EXPECT_GT(cold.b, cold.r);
  // Temperatures far outside the useful span, including zero, must still give channels within 0 to
  // 1.
  for (float k : {0.0f, 500.0f, 1000.0f, 4000.0f, 10000.0f, 40000.0f, 1e9f}) {
    const eng::Color c = Mathf::CorrelatedColorTemperatureToRGB(k);
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(c[i], 0.0f) << k;
      EXPECT_LE(c[i], 1.0f) << k;
    }
  }
}

TEST(Scalar, PerlinNoiseRangeAndSmoothness) {
  float lo = 1.0f, hi = 0.0f;
  for (int i = -200; i < 200; ++i)
    for (int j = -50; j < 50; ++j) {
      // These step sizes keep most samples off the lattice points, where the noise is a flat 0.5,
      // and the loops cover negative coordinates too.
      const float x = i * 0.173f, y = j * 0.291f;
      const float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      lo = n < lo ? n : lo;
      hi = n > hi ? n : hi;
      // Continuous: a tiny step moves the value a little.
      ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 5e-3f);
    }
  // A function stuck near 0.5 would pass the checks in the loop; these two demand real variation.
  EXPECT_LT(lo, 0.3f);
  EXPECT_GT(hi, 0.7f);
  EXPECT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);  // lattice points
  EXPECT_EQ(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.3f, 2.7f));
  EXPECT_NE(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(2.7f, 1.3f));
  // Coordinates this large do not fit in an int, so finding the lattice cell must not rely on a
  // plain conversion.
  const float big = Mathf::PerlinNoise(1e12f, -1e12f);
  EXPECT_GE(big, 0.0f);
  EXPECT_LE(big, 1.0f);
  EXPECT_EQ(Mathf::PerlinNoise(std::nanf(""), 0.0f), 0.5f);
}

}  // namespace
