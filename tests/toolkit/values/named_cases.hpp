#pragma once
// Tables of float results, each case named by the call that made it.
#include <gtest/gtest.h>

#include <initializer_list>

namespace namedcases {

struct Case {
  const char* name;
  float got;
  float expected;
};

// Each result within tolerance of its expected value.
inline void ExpectNear(std::initializer_list<Case> cases, float tolerance) {
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, tolerance) << c.name;
}

// Each result equal to its expected value within 4 ULPs.
inline void ExpectFloatEq(std::initializer_list<Case> cases) {
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.name;
}

}  // namespace namedcases
