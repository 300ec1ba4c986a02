/*
 * Pins down number conversions and integer arithmetic at the edges where plain C++ would be
 * undefined or differ from what callers rely on. Conversions saturate and turn NaN into 0, the
 * Wrap functions go around on overflow, and the Checked ones throw.
 */
#include "engine/math/numeric.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/errors/error_kinds.hpp"

namespace {

using namespace eng;

TEST(Numeric, ToIntTruncatesTowardZero) {
  EXPECT_EQ(ToInt(1.9f), 1);
  EXPECT_EQ(ToInt(-1.9f), -1);
  EXPECT_EQ(ToInt(0.0f), 0);
  EXPECT_EQ(ToInt(-0.0f), 0);
  EXPECT_EQ(ToInt(2.5), 2);
  EXPECT_EQ(ToInt(-2.5), -2);
}

TEST(Numeric, ToIntSaturatesAndMapsNaNToZero) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(ToInt(3e9f), INT_MAX);
  EXPECT_EQ(ToInt(-3e9f), INT_MIN);
  // 2147483648 is one more than INT_MAX and saturates, while its negative is exactly INT_MIN.
  EXPECT_EQ(ToInt(2147483648.0f), INT_MAX);
  EXPECT_EQ(ToInt(-2147483648.0f), INT_MIN);
  EXPECT_EQ(ToInt(inf), INT_MAX);
  EXPECT_EQ(ToInt(-inf), INT_MIN);
  EXPECT_EQ(ToInt(std::nanf("")), 0);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(ToInt(2147483647.0), INT_MAX);
  // A double can hold this value, so it is truncated and not saturated.
  EXPECT_EQ(ToInt(2147483646.9), 2147483646);
  EXPECT_EQ(ToInt64(1e30), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ToInt64(std::nanf("")), 0);
  EXPECT_EQ(SaturateToInt(std::int64_t{1} << 40), INT_MAX);
  EXPECT_EQ(SaturateToInt(-(std::int64_t{1} << 40)), INT_MIN);
}

TEST(Numeric, RoundHalfEven) {
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The value 0.49999997 and the odd
  // 8388609 would come out one too high if rounding were done by adding 0.5 in float and taking
  // the floor. The -0.5 case accepts either sign of zero, since they compare equal.
  struct Case { float in, out; };
  const Case cases[] = {{0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},   {-0.5f, 0.0f},
                        {-1.5f, -2.0f}, {-2.5f, -2.0f}, {-3.5f, -4.0f}, {-2.7f, -3.0f}, {0.49999997f, 0.0f},
                        {2.4f, 2.0f},  {2.6f, 3.0f},   {8388609.0f, 8388609.0f}, {1e20f, 1e20f}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::nanf(""))));
  EXPECT_EQ(RoundToIntHalfEven(2.5f), 2);
  EXPECT_EQ(RoundToIntHalfEven(1e10f), INT_MAX);
  EXPECT_EQ(RoundToIntHalfEven(std::nanf("")), 0);
  EXPECT_EQ(FloorToIntSaturated(-0.5f), -1);
  EXPECT_EQ(CeilToIntSaturated(-0.5f), 0);
  EXPECT_EQ(FloorToIntSaturated(-1e20f), INT_MIN);
  EXPECT_EQ(RoundHalfEven(2.5), 2.0);
}

TEST(Numeric, WrappingArithmetic) {
  EXPECT_EQ(WrapAdd(INT_MAX, 1), INT_MIN);
  EXPECT_EQ(WrapSub(INT_MIN, 1), INT_MAX);
  // 65536 * 65536 is 2^32, whose low 32 bits are 0; INT_MAX * 2 is 2^32 - 2, which reads as -2.
  EXPECT_EQ(WrapMul(65536, 65536), 0);
  EXPECT_EQ(WrapMul(INT_MAX, 2), -2);
  EXPECT_EQ(WrapNeg(INT_MIN), INT_MIN);
  // The positive counterpart does not fit in an int, so WrapAbs can return a negative number for
  // this one input.
  EXPECT_EQ(WrapAbs(INT_MIN), INT_MIN);
  EXPECT_EQ(WrapAbs(-5), 5);
  EXPECT_EQ(WrapAdd(std::numeric_limits<std::int64_t>::max(), std::int64_t{1}),
            std::numeric_limits<std::int64_t>::min());
  // Also proves that WrapAdd can be evaluated at compile time.
  static_assert(WrapAdd(2, 3) == 5);
}

TEST(Numeric, CheckedDivision) {
  EXPECT_EQ(CheckedDiv(7, 2), 3);
  EXPECT_EQ(CheckedDiv(-7, 2), -3);
  // Division truncates toward zero and the remainder takes the sign of the dividend: -7 = 2 * -3 -
  // 1.
  EXPECT_EQ(CheckedRem(-7, 2), -1);
  EXPECT_EQ(CheckedRem(7, -2), 1);
  EXPECT_THROW(CheckedDiv(1, 0), DivideByZero);
  EXPECT_THROW(CheckedRem(1, 0), DivideByZero);
  EXPECT_THROW(CheckedDiv(INT_MIN, -1), Overflow);
  // The quotient 2^31 does not fit and throws above, but the remainder is a plain 0. The built-in
  // operator is undefined for this pair, so it needs its own path.
  EXPECT_EQ(CheckedRem(INT_MIN, -1), 0);
  EXPECT_EQ(CheckedDiv(INT_MIN, 1), INT_MIN);
  const std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
  EXPECT_THROW(CheckedDiv(min64, std::int64_t{-1}), Overflow);
  EXPECT_THROW(CheckedDiv(std::int64_t{3}, std::int64_t{0}), DivideByZero);
  EXPECT_EQ(CheckedRem(min64, std::int64_t{-1}), 0);
  // Both are eng::Error.
  EXPECT_THROW(CheckedDiv(0, 0), Error);
}

}  // namespace
