/*
 * Pins the exact results of wrapping, bouncing and clamping numbers into a range, for int and
 * float overloads, and of the shared float constants. Small groups are checked call by call.
 * Larger ones sit in tables whose results are computed while the table is built, after which a
 * loop compares them and prints the row's name on failure. The tests share no state and can run in
 * any order.
 */
#include "toolkit/values/scalar_ranges.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/toolkit/values/named_cases.hpp"
#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/scalar_constants.hpp"

namespace {

using namespace Velmor;

// Both ends belong to an int range, so 0..3 has a period of 4 and -1 lands on 3. The index form
// takes a count instead: 3 means 0..2, period 3, so -1 gives 2. With a lower bound, 7 in 2..4 is
// offset 5, 5 mod 3 is 2, and 2 + 2 gives 4.
TEST(ScalarRanges, IntegerWrapIncludesBothEnds) {
  EXPECT_EQ(M::Rep(-1, 3), 3);
  EXPECT_EQ(M::Rep(4, 3), 0);
  EXPECT_EQ(M::RepIdx(-1, 3), 2);
  EXPECT_EQ(M::RepIdx(3, 3), 0);
  EXPECT_EQ(M::Rep_(5, 3, 0), 1);
  EXPECT_EQ(M::Rep_(-1, 3, 0), 3);
  EXPECT_EQ(M::Rep(7, 2, 4), 4);
  EXPECT_EQ(M::Rep(1, 2, 4), 4);
}

// A bounce doesn't repeat its end values, so three indices have a period of 4: 0, 1, 2, 1. One
// index would make that period 0, hence the check that a count of 1 yields 0 for these inputs.
TEST(ScalarRanges, IntegerPingPong) {
  const int expected[] = {0, 1, 2, 1, 0, 1, 2};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(M::PingPongIdx(i, 3), expected[i]) << i;
    EXPECT_EQ(M::PingPongIdx(i, 1), 0) << i;
  }
  // Here 3 is the inclusive end, so the period is 6 and 5 comes back to 1. From 2 to 4, -1 is
  // offset -3, which folds to 1 and gives 3.
  EXPECT_EQ(M::PingPong(5, 3), 1);
  EXPECT_EQ(M::PingPong(-1, 2, 4), 3);
  EXPECT_EQ(M::PingPong_(5, 3, 0), 1);
}

// Swapped bounds describe the same inclusive int range, and a lone negative bound means that bound
// up to 0. Thus 1 with bound -3 is one step past 0 and wraps to -3, while a bounce of -5 reflects
// at -3 to -1.
TEST(ScalarRanges, IntegerRangesInEitherOrder) {
  struct Case {
    const char* name;
    int got, expected;
  };
  const Case cases[] = {
      {"Rep_(7, 2, 4)", M::Rep_(7, 2, 4), 4},
      {"Rep_(1, 2, 4)", M::Rep_(1, 2, 4), 4},
      {"Rep_(5, 4, 2)", M::Rep_(5, 4, 2), 2},
      {"Rep_(1, 4, 2)", M::Rep_(1, 4, 2), 4},
      {"Rep_(6, 4, 2)", M::Rep_(6, 4, 2), 3},
      {"Rep_(4, 3)", M::Rep_(4, 3), 0},
      {"Rep_(1, -3)", M::Rep_(1, -3), -3},
      {"Rep_(-2, -3)", M::Rep_(-2, -3), -2},
      {"Rep_(-4, -3)", M::Rep_(-4, -3), 0},
      {"PingPong_(7, 2, 4)", M::PingPong_(7, 2, 4), 3},
      {"PingPong_(-1, 3, 0)", M::PingPong_(-1, 3, 0), 1},
      {"PingPong_(6, 3, 0)", M::PingPong_(6, 3, 0), 0},
      {"PingPong_(4, 3)", M::PingPong_(4, 3), 2},
      {"PingPong_(-5, -3)", M::PingPong_(-5, -3), -1},
      {"PingPong_(2, -3)", M::PingPong_(2, -3), -2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

// A float wrap leaves out its far end, so 1 becomes 0 in 0..1, and -1 in the one-argument range
// -1..1. With bounds 1 and 0 the first bound is the included one, so 0 becomes 1. Rounding can
// still produce the far end: -1e-8 + 1 is 1 in float.
TEST(ScalarRanges, FloatWrapIsHalfOpen) {
  namedcases::ExpectFloatEq({
      {"Rep(-0.25, 1)", M::Rep(-0.25f, 1.0f), 0.75f},
      {"Rep01(1)", M::Rep01(1.0f), 0.0f},
      {"Rep(1)", M::Rep(1.0f), -1.0f},
      {"Rep_(0, 1, 0)", M::Rep_(0.0f, 1.0f, 0.0f), 1.0f},
      {"Rep_(0.5, 1, 0)", M::Rep_(0.5f, 1.0f, 0.0f), 0.5f},
      {"Rep01(-1E-08)", M::Rep01(-1e-8f), 1.0f},
      {"Rep(5.5, 2, 4)", M::Rep(5.5f, 2.0f, 4.0f), 3.5f},
      {"PingPong_(0.5, 2, 0)", M::PingPong_(0.5f, 2.0f, 0.0f), 0.5f},
      {"PingPong_(3, 2, 0)", M::PingPong_(3.0f, 2.0f, 0.0f), 1.0f},
      {"PingPong_(-1, 2, 0)", M::PingPong_(-1.0f, 2.0f, 0.0f), 1.0f},
      {"PingPong(1.5)", M::PingPong(1.5f), 0.5f},
      {"PingPong01(1.25)", M::PingPong01(1.25f), 0.75f},
  });
}

// A float range of no length gives NaN, tested with isnan because NaN equals nothing, itself
// included. An inclusive int range from 2 to 2 still holds one value and returns it.
TEST(ScalarRanges, ZeroLength) {
  EXPECT_TRUE(std::isnan(M::Rep(3.0f, 0.0f)));
  EXPECT_TRUE(std::isnan(M::Rep_(3.0f, 2.0f, 2.0f)));
  EXPECT_EQ(M::RepIdx(5, 0), 0);
  EXPECT_EQ(M::Rep(5, 2, 2), 2);
  // An empty index range has the bounds 0 and -1, so the result depends on the side: 3 is cut to
  // -1, but -3 is raised to 0. Callers must not index with either.
  EXPECT_EQ(M::CIdx(3, 0), -1);
  EXPECT_EQ(M::CIdx(-3, 0), 0);
}

// The plain form doesn't sort its bounds: with 10 and 0, 5 is below the first and becomes 10,
// while 15 is above the second and becomes 0. The underscore form accepts either order and keeps
// 5. NaN passes through a clamp.
TEST(ScalarRanges, ClampWithReversedBounds) {
  EXPECT_EQ(M::C(5, 10, 0), 10);
  EXPECT_EQ(M::C(15, 10, 0), 0);
  EXPECT_EQ(M::C_(5, 10, 0), 5);
  EXPECT_EQ(M::C(-5, 3), 0);
  EXPECT_FLOAT_EQ(M::C(2.0f), 1.0f);
  EXPECT_FLOAT_EQ(M::C01(-0.5f), 0.0f);
  EXPECT_TRUE(std::isnan(M::C01(M::NaN)));
}

// With true the flag picks the behaviour named first, with false the second: 5 in 0..3 wraps to 1
// or clamps to 3. The enum argument makes the same choice among all three behaviours.
TEST(ScalarRanges, SwitchableFormsPairByShape) {
  EXPECT_EQ(M::RepC(5, 3, true), 1);
  EXPECT_EQ(M::RepC(5, 3, false), 3);
  EXPECT_EQ(M::RepPingPongIdx(4, 3, true), 1);
  EXPECT_EQ(M::RepPingPongIdx(4, 3, false), 0);
  EXPECT_EQ(M::PingPongC_(5, 3, 0, true), 1);
  EXPECT_EQ(M::PingPongC_(5, 3, 0, false), 3);
  EXPECT_FLOAT_EQ(M::RepC01(1.25f, true), 0.25f);
  EXPECT_FLOAT_EQ(M::RepC01(1.25f, false), 1.0f);
  EXPECT_FLOAT_EQ(M::RepC(1.5f, true), -0.5f);
  EXPECT_FLOAT_EQ(M::Rep01(1.25f, RepTp::C), 1.0f);
  EXPECT_FLOAT_EQ(M::Rep01(1.25f, RepTp::Rep), 0.25f);
  EXPECT_FLOAT_EQ(M::Rep01(1.25f, RepTp::PingPong), 0.75f);
  EXPECT_EQ(M::RepIdx(4, 3, RepTp::C), 2);
  // A mode outside the declared values bounces.
  EXPECT_FLOAT_EQ(M::Rep(3.0f, 2.0f, static_cast<RepTp>(7)), 1.0f);
}

// One fractional argument must select the float overload, or 0.5 would be truncated to 0. A bool
// in second place is the switch, not a length, so 1.5 wraps in -1..1 to -0.5.
TEST(ScalarRanges, MixedNumberArgumentsPickTheFloatForm) {
  EXPECT_FLOAT_EQ(M::C(0.5, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(M::Rep(1.5f, 1), 0.5f);
  EXPECT_FLOAT_EQ(M::RepC(1.5, 1, true), 0.5f);
  EXPECT_FLOAT_EQ(M::RepC(1.5, true), -0.5f);
  EXPECT_FLOAT_EQ(M::Rep_(1.5, 2, 0, RepTp::Rep), 1.5f);
  EXPECT_EQ(M::RepC(5, 3, 1), 1);
  // An int mixed with an unsigned size stays in the int form: 4 wraps to 0 in inclusive 0..3,
  // where a float wrap would give 1.
  EXPECT_EQ(M::Rep(4, std::vector<int>(3).size()), 0);
  EXPECT_FLOAT_EQ(M::Min(3, 4.5), 3.0f);
  EXPECT_EQ(M::Max(3, 4), 4);
}

TEST(ScalarConstants, Values) {
  // Narrows the double result once, giving the float nearest to it. The loop below compares
  // exactly, so a constant that is one float step off fails.
  const auto single = [](double value) { return static_cast<float>(value); };
  const struct {
    const char* name;
    float got, expected;
  } cases[] = {
      {"PI", M::PI, 3.1415927f},
      {"e", M::e, 2.7182817f},
      {"Epsilon", M::Epsilon, 1.4E-45f},
      {"MaxVal", M::MaxVal, 3.4028235E+38f},
      {"MinVal", M::MinVal, -3.4028235E+38f},
      {"NegInf", M::NegInf, -INFINITY},
      {"PosInf", M::PosInf, INFINITY},
      {"GoldenRatio", M::GoldenRatio, 1.618034f},
      {"_1_3", M::_1_3, single(1.0 / 3)},
      {"_2_3", M::_2_3, single(2.0 / 3)},
      {"_1_6", M::_1_6, single(1.0 / 6)},
      {"_5_6", M::_5_6, single(5.0 / 6)},
      {"_1_7", M::_1_7, single(1.0 / 7)},
      {"_2_7", M::_2_7, single(2.0 / 7)},
      {"_3_7", M::_3_7, single(3.0 / 7)},
      {"_4_7", M::_4_7, single(4.0 / 7)},
      {"_5_7", M::_5_7, single(5.0 / 7)},
      {"_6_7", M::_6_7, single(6.0 / 7)},
      {"_1_9", M::_1_9, single(1.0 / 9)},
      {"_2_9", M::_2_9, single(2.0 / 9)},
      {"_4_9", M::_4_9, single(4.0 / 9)},
      {"_5_9", M::_5_9, single(5.0 / 9)},
      {"_7_9", M::_7_9, single(7.0 / 9)},
      {"_8_9", M::_8_9, single(8.0 / 9)},
      {"Sqrt2", M::Sqrt2, single(std::sqrt(2.0))},
      {"Sqrt3", M::Sqrt3, single(std::sqrt(3.0))},
      {"Sqrt5", M::Sqrt5, single(std::sqrt(5.0))},
      {"Sqrt6", M::Sqrt6, single(std::sqrt(6.0))},
      {"Sqrt7", M::Sqrt7, single(std::sqrt(7.0))},
      {"Sqrt8", M::Sqrt8, single(std::sqrt(8.0))},
      {"DegRad", M::DegRad, 0.017453292f},
      {"RadDeg", M::RadDeg, 57.29578f},
      {"KmMi", M::KmMi, 0.6213712f},
      {"MiKm", M::MiKm, 1.609344f},
      {"MFt", M::MFt, 3.28084f},
      {"FtM", M::FtM, 0.3048f},
      {"CmIn", M::CmIn, 0.39370078f},
      {"InCm", M::InCm, 2.54f},
      {"KgLbs", M::KgLbs, 2.2046225f},
      {"LbsKg", M::LbsKg, 0.45359236f},
      {"LOz", M::LOz, 33.814022f},
      {"OzL", M::OzL, 0.02957353f},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
  EXPECT_TRUE(std::isnan(M::NaN));
}

}  // namespace
