/*
 * The helpers return gtest assertion results instead of bools, so a failing EXPECT_TRUE prints
 * both operands.
 */
#pragma once
// Tolerant comparisons for the math tests.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace mathtest {

// The tolerance applies to each component separately, not to the distance between the points. A
// NaN component fails the comparison.
inline ::testing::AssertionResult Near(eng::Vector3 a, eng::Vector3 b, float tol = 1e-4f) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

inline ::testing::AssertionResult Near(eng::Vector2 a, eng::Vector2 b, float tol = 1e-4f) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

// The same rotation (q and -q count as equal).
inline ::testing::AssertionResult SameRotation(eng::Quaternion a, eng::Quaternion b, float tol = 1e-4f) {
  // For unit quaternions the dot product is the cosine of half the angle between them, so the
  // default tolerance accepts about 1.6 degrees and 1e-6 about 0.16. Both inputs must have unit
  // length: only a lower bound is tested, and longer ones would raise the dot.
  const float d = std::fabs(eng::Quaternion::Dot(a, b));
  if (d >= 1.0f - tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x
                                       << ", " << b.y << ", " << b.z << ", " << b.w << "), |dot| " << d;
}

}  // namespace mathtest
