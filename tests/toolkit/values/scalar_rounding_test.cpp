/*
 * Pins rounding to whole numbers, to multiples of a step and to int, plus the tolerance, between,
 * nearest and extreme-value helpers. Float roundings go through one named table, while int results
 * and comparisons are checked call by call. No state passes between the tests.
 */
#include "toolkit/values/scalar_rounding.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/toolkit/values/named_cases.hpp"
#include "toolkit/values/scalar_compare.hpp"

namespace {

using namespace Velmor;

// Plain rounding sends ties to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The input
// 0.49999997 must give 0, which adding a half and flooring would miss, since that sum rounds to 1
// in float.
TEST(ScalarRounding, Modes) {
  // Step rounding works on (x - offset) / step, then scales back and adds the offset. For 7, step
  // 5, offset 1, the quotient 1.2 floors to 1 and gives 6, or rounds away from zero to 2 and gives
  // 11. A mode value outside the enum follows the direction flag.
  namedcases::ExpectFloatEq({
      {"Round(2.5)", M::Round(2.5f), 2.0f},
      {"Round(3.5)", M::Round(3.5f), 4.0f},
      {"Round(-2.5)", M::Round(-2.5f), -2.0f},
      {"Round(-3.5)", M::Round(-3.5f), -4.0f},
      {"Round(0.49999997)", M::Round(0.49999997f), 0.0f},
      {"Round0(-1.5)", M::Round0(-1.5f), -1.0f},
      {"RoundN(-1.5)", M::RoundN(-1.5f), -2.0f},
      {"RoundN(1.2)", M::RoundN(1.2f), 2.0f},
      {"RoundDir(1.2, true)", M::RoundDir(1.2f, true), 2.0f},
      {"RoundBase(7, 5)", M::RoundBase(7.0f, 5.0f), 5.0f},
      {"RoundBase(7.5, 5)", M::RoundBase(7.5f, 5.0f), 10.0f},
      {"FloorBase(7, 5, 1)", M::FloorBase(7.0f, 5.0f, 1.0f), 6.0f},
      {"CeilBase(-7, 5)", M::CeilBase(-7.0f, 5.0f), -5.0f},
      {"Round0Base(-7, 5)", M::Round0Base(-7.0f, 5.0f), -5.0f},
      {"RoundNBase(7, 5, 1)", M::RoundNBase(7.0f, 5.0f, 1.0f), 11.0f},
      {"RoundDirBase(7, 5, true)", M::RoundDirBase(7.0f, 5.0f, true), 10.0f},
      {"Round(x, Ceil)", M::Round(1.2f, RoundTp::Ceil), 2.0f},
      {"Round(x, O)", M::Round(-1.7f, RoundTp::O), -1.0f},
      {"Round(x, Dir)", M::Round(1.2f, RoundTp::Dir), 1.0f},
      {"Round(x, 9, true)", M::Round(1.2f, static_cast<RoundTp>(9), true), 2.0f},
      {"RoundBase(-7, 5, N)", M::RoundBase(-7.0f, 5.0f, RoundTp::N), -10.0f},
      {"RoundBase(12.5, 5, Round)", M::RoundBase(12.5f, 5.0f, RoundTp::Round), 10.0f},
      {"RoundBase(9, 5, Floor)", M::RoundBase(9.0f, 5.0f, RoundTp::Floor), 5.0f},
      {"RoundBase(9, 5, Floor, true, 1)", M::RoundBase(9.0f, 5.0f, RoundTp::Floor, true, 1.0f), 6.0f},
      {"RoundBase(6, 5, Ceil)", M::RoundBase(6.0f, 5.0f, RoundTp::Ceil), 10.0f},
      {"RoundBase(-7, 5, Ceil, false, 1)", M::RoundBase(-7.0f, 5.0f, RoundTp::Ceil, false, 1.0f), -4.0f},
      {"RoundBase(9, 5, Dir)", M::RoundBase(9.0f, 5.0f, RoundTp::Dir), 5.0f},
      {"RoundBase(6, 5, Dir, true)", M::RoundBase(6.0f, 5.0f, RoundTp::Dir, true), 10.0f},
      {"RoundBase(6, 5, Dir, true, 2)", M::RoundBase(6.0f, 5.0f, RoundTp::Dir, true, 2.0f), 7.0f},
  });
}

// Casting a float beyond the int range is undefined in C++, so these forms must stop at the
// nearest limit and turn NaN into 0.
TEST(ScalarRounding, IntegerResultsSaturate) {
  EXPECT_EQ(M::RoundI(2.5f), 2);
  EXPECT_EQ(M::RoundI(1e20f), INT_MAX);
  EXPECT_EQ(M::FloorI(-1e20f), INT_MIN);
  EXPECT_EQ(M::CeilI(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(M::Round0I(-1.9f), -1);
  EXPECT_EQ(M::RoundNI(-1.1f), -2);
  EXPECT_EQ(M::RoundI(2.5f, RoundTp::Ceil), 3);
}

// The zero tolerance is strict: 0.001 itself is not zero. Between-tests include the ends and take
// the bounds in either order.
TEST(ScalarCompare, TolerancesExtremesAndDistances) {
  EXPECT_FALSE(M::Is0(0.001f));
  EXPECT_TRUE(M::Is0(0.0009f));
  EXPECT_FALSE(M::Apx(1.0f, 1.001f));
  EXPECT_TRUE(M::IsBet(5.0f, 10.0f, 0.0f));
  EXPECT_TRUE(M::IsBet(0, 0, 3));
  EXPECT_FALSE(M::IsBet(4, 3, 0));
  // At equal distance the second candidate wins.
  EXPECT_FLOAT_EQ(M::Near(5.0f, 4.0f, 6.0f), 6.0f);
  EXPECT_FLOAT_EQ(M::Near(4.4f, 4.0f, 6.0f), 4.0f);
  EXPECT_FLOAT_EQ(M::Dis(-1.0f, 2.0f), 3.0f);
  // The positive counterpart doesn't fit in an int, so the value stays negative.
  EXPECT_EQ(M::Abs(INT_MIN), INT_MIN);
  EXPECT_EQ(M::Abs(-3), 3);
  // An empty list yields 0 instead of failing.
  EXPECT_FLOAT_EQ(M::Min(std::vector<float>{}), 0.0f);
  EXPECT_FLOAT_EQ(M::Min(std::vector<float>{3, -1, 2}), -1.0f);
  EXPECT_EQ(M::Max(std::vector<int>{3, -1, 7}), 7);
}

}  // namespace
