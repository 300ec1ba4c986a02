#include "toolkit/values/scalar_ranges.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/toolkit/values/named_cases.hpp"
#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/scalar_constants.hpp"

namespace {

using namespace Velmor;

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

TEST(ScalarRanges, IntegerPingPong) {
  const int expected[] = {0, 1, 2, 1, 0, 1, 2};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(M::PingPongIdx(i, 3), expected[i]) << i;
    EXPECT_EQ(M::PingPongIdx(i, 1), 0) << i;
  }
  EXPECT_EQ(M::PingPong(5, 3), 1);
  EXPECT_EQ(M::PingPong(-1, 2, 4), 3);
  EXPECT_EQ(M::PingPong_(5, 3, 0), 1);
}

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

TEST(ScalarRanges, ZeroLength) {
  EXPECT_TRUE(std::isnan(M::Rep(3.0f, 0.0f)));
  EXPECT_TRUE(std::isnan(M::Rep_(3.0f, 2.0f, 2.0f)));
  EXPECT_EQ(M::RepIdx(5, 0), 0);
  EXPECT_EQ(M::Rep(5, 2, 2), 2);
  EXPECT_EQ(M::CIdx(3, 0), -1);
  EXPECT_EQ(M::CIdx(-3, 0), 0);
}

TEST(ScalarRanges, ClampWithReversedBounds) {
  EXPECT_EQ(M::C(5, 10, 0), 10);
  EXPECT_EQ(M::C(15, 10, 0), 0);
  EXPECT_EQ(M::C_(5, 10, 0), 5);
  EXPECT_EQ(M::C(-5, 3), 0);
  EXPECT_FLOAT_EQ(M::C(2.0f), 1.0f);
  EXPECT_FLOAT_EQ(M::C01(-0.5f), 0.0f);
  EXPECT_TRUE(std::isnan(M::C01(M::NaN)));
}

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

TEST(ScalarRanges, MixedNumberArgumentsPickTheFloatForm) {
  EXPECT_FLOAT_EQ(M::C(0.5, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(M::Rep(1.5f, 1), 0.5f);
  EXPECT_FLOAT_EQ(M::RepC(1.5, 1, true), 0.5f);
  EXPECT_FLOAT_EQ(M::RepC(1.5, true), -0.5f);
  EXPECT_FLOAT_EQ(M::Rep_(1.5, 2, 0, RepTp::Rep), 1.5f);
  EXPECT_EQ(M::RepC(5, 3, 1), 1);
  EXPECT_EQ(M::Rep(4, std::vector<int>(3).size()), 0);
  EXPECT_FLOAT_EQ(M::Min(3, 4.5), 3.0f);
  EXPECT_EQ(M::Max(3, 4), 4);
}

}  // namespace
