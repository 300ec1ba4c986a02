/*
 * Pins the static vector helpers: named constants, factories, range checks, folds over lists,
 * rounding to ints and geometric functions. Inputs are written inline and results are compared
 * exactly where the arithmetic allows, otherwise with a float tolerance or by sign. The last test
 * also covers functions that write back through their arguments. No test depends on another.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "toolkit/values/int_vector2_helpers.hpp"
#include "toolkit/values/int_vector3_helpers.hpp"
#include "toolkit/values/vector2_helpers.hpp"
#include "toolkit/values/vector3_helpers.hpp"
#include "toolkit/values/vector4_helpers.hpp"

namespace {

using namespace Velmor;
using eng::Vector2;
using eng::Vector2Int;
using eng::Vector3;
using eng::Vector3Int;
using eng::Vector4;

// The letters give the components in order: p is 1, z is 0 and n is -1. Patterns that coincide
// with a direction or with the all-zero or all-one vector must equal that constant too.
TEST(VectorConstants, SignPatterns) {
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::pzn, {1, 0, -1}));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::zzz, V3::O));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::ppp, V3::I));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::nzz, V3::l));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::zzp, V3::f));
  EXPECT_TRUE(Vector4::ExactlyEqual(V4::pnzp, {1, -1, 0, 1}));
  EXPECT_TRUE(Vector4::ExactlyEqual(V4::zzpn, {0, 0, 1, -1}));
  EXPECT_TRUE(Vector2::ExactlyEqual(V2::np, {-1, 1}));
  EXPECT_EQ(V2I::pn, Vector2Int(1, -1));
  EXPECT_EQ(V3I::npz, Vector3Int(-1, 1, 0));
  EXPECT_EQ(V3I::b, Vector3Int(0, 0, -1));
  EXPECT_TRUE(std::isinf(V3::negInf.x) && V3::negInf.z < 0);
  EXPECT_TRUE(std::isinf(V4::posInf.w));
}

// Components not named stay 0. A single value fills all the named ones, so Xz(2) is (2, 0, 2),
// while two values are assigned in letter order.
TEST(VectorFactories, ComponentLetters) {
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::Xz(2), {2, 0, 2}));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::Xz(2, 5), {2, 0, 5}));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::Y(3), {0, 3, 0}));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::V(4), {4, 4, 4}));
  EXPECT_TRUE(Vector4::ExactlyEqual(V4::Yw(3, 4), {0, 3, 0, 4}));
  EXPECT_TRUE(Vector4::ExactlyEqual(V4::Xzw(1, 2, 3), {1, 0, 2, 3}));
  EXPECT_TRUE(Vector2::ExactlyEqual(V2::Y(2), {0, 2}));
  EXPECT_EQ(V3I::Yz(7), Vector3Int(0, 7, 7));
  EXPECT_EQ(V2I::V(-2), Vector2Int(-2, -2));
}

// Bounds are sorted per component, not per vector. Between (0, 0, 0) and (-1, 1, 2), x runs from
// -1 to 0 while y runs from 0 to 1, so (5, -5, 0) becomes (0, 0, 0).
TEST(VectorRanges, BoundsInEitherOrder) {
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::C({5, -5, 0}, {0, 0, 0}, {-1, 1, 2}), {0, 0, 0}));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::C({-5, 5, 3}, {0, 0, 0}, {-1, 1, 2}), {-1, 1, 2}));
  EXPECT_EQ(V3I::C({5, -5, 9}, {0, 0, 0}, {-1, 1, 2}), Vector3Int(0, 0, 2));
  EXPECT_TRUE(Vector4::ExactlyEqual(V4::C({5, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}), {1, 0, 0, 0}));
  // The ends count as inside, as z = -1 shows. In the next check y = 1.5 alone makes the whole
  // test false.
  EXPECT_TRUE(V3::IsBet({0.5f, 1, -1}, {1, 0, 0}, {0, 1, -1}));
  EXPECT_FALSE(V3::IsBet({0.5f, 1.5f, -1}, {1, 0, 0}, {0, 1, -1}));
  EXPECT_TRUE(V2I::IsBet({2, 2}, {3, 0}, {0, 3}));
}

TEST(VectorFolds, ProductsQuotientsExtremesLengths) {
  // Distances add up along the path: 5 to the second point plus 12 to the third. A single point
  // has no segment and gives 0.
  EXPECT_FLOAT_EQ(V3::Dis(std::vector<Vector3>{{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}), 17.0f);
  EXPECT_FLOAT_EQ(V3::Dis(std::vector<Vector3>{{1, 2, 3}}), 0.0f);
  EXPECT_FLOAT_EQ(V2I::Dis(std::vector<Vector2Int>{{0, 0}, {3, 4}}), 5.0f);
  EXPECT_EQ(V2I::Div(std::vector<Vector2Int>{{7, -7}, {2, 0}}), Vector2Int(3, 0));
  // Division runs from left to right with truncation: x is 7 / -2 = -3, then -3 / 1. The last zero
  // divisor turns y into 0.
  EXPECT_EQ(V2I::Div(std::vector<Vector2Int>{{7, 7}, {-2, 2}, {1, 0}}), Vector2Int(-3, 0));
  // This quotient overflows int, which is undefined in plain C++; the fold must return the lowest
  // int.
  EXPECT_EQ(V2I::Div(std::vector<Vector2Int>{{INT_MIN, 1}, {-1, 1}}), Vector2Int(INT_MIN, 1));
  // Int products wrap at 32 bits, so doubling the largest int gives -2.
  EXPECT_EQ(V3I::Scl(std::vector<Vector3Int>{{INT_MAX, 2, 3}, {2, 3, 4}}), Vector3Int(-2, 6, 12));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::Scl(std::vector<Vector3>{{1, 2, 3}}), {1, 2, 3}));
  // The product of an empty list is zero, not one.
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::Scl(std::vector<Vector3>{}), {0, 0, 0}));
  const Vector3 quotient = V3::Div(std::vector<Vector3>{{1, 1, 0}, {0, 2, 0}});
  EXPECT_TRUE(std::isinf(quotient.x));
  EXPECT_FLOAT_EQ(quotient.y, 0.5f);
  EXPECT_TRUE(std::isnan(quotient.z));
  // Extremes are taken per component, so the result need not be a vector from the list.
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::Min(std::vector<Vector3>{{1, 5, 3}, {2, 0, 3}, {0, 9, -1}}), {0, 0, -1}));
  EXPECT_EQ(V3I::Max(std::vector<Vector3Int>{{1, 5, 3}, {2, 0, 3}}), Vector3Int(2, 5, 3));
  EXPECT_TRUE(Vector4::ExactlyEqual(V4::Scl(std::vector<Vector4>{{1, 2, 3, 4}, {2, 2, 2, 2}}), {2, 4, 6, 8}));
}

TEST(VectorFolds, BezierPoint) {
  const Vector3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 8};
  const std::vector<Vector3> points{p0, p1, p2};
  EXPECT_EQ(V3::Lerp(0.5f, points), 0.25f * p0 + 0.5f * p1 + 0.25f * p2);
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::Lerp(1.5f, points), p2));
  EXPECT_TRUE(Vector2::ExactlyEqual(V2::Lerp(-1.0f, std::vector<Vector2>{{1, 2}, {3, 4}}), {1, 2}));
  EXPECT_TRUE(Vector4::ExactlyEqual(V4::Lerp(0.5f, std::vector<Vector4>{}), {0, 0, 0, 0}));
  EXPECT_EQ(points.size(), 3u);
}

// Ties go to the even number, so 0.5 and -0.5 both give 0 while 1.5 gives 2. Values too large for
// int stop at its limit, and NaN becomes 0.
TEST(VectorConversions, FloorCeilRoundHalfToEven) {
  EXPECT_EQ(V3I::RoundI({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
  EXPECT_EQ(V3I::RoundI({-0.5f, -1.5f, -2.7f}), Vector3Int(0, -2, -3));
  EXPECT_EQ(V3I::FloorI({-0.5f, 0.5f, 2}), Vector3Int(-1, 0, 2));
  EXPECT_EQ(V2I::CeilI({-0.5f, 0.1f}), Vector2Int(0, 1));
  EXPECT_EQ(V2I::RoundI({1e20f, std::nanf("")}), Vector2Int(INT_MAX, 0));
}

TEST(VectorArithmetic, ShortNames) {
  // Start and target coincide, so there is no direction to follow; the point must stay put rather
  // than turn into NaN.
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::MoveUnc({1, 2, 3}, {1, 2, 3}, 5), {1, 2, 3}));
  // The unclamped move overshoots a target 1 away by going the full 3, while the clamped one stops
  // on it.
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::MoveUnc({0, 0, 0}, {1, 0, 0}, 3), {3, 0, 0}));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::Move({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0}));
  EXPECT_TRUE(Vector4::ExactlyEqual(V4::Move({0, 0, 0, 0}, {0, 0, 0, 4}, 1), {0, 0, 0, 1}));
  // A zero vector has no direction, and its angle is defined as 0.
  EXPECT_FLOAT_EQ(V2::Ang({1, 0}, {0, 0}), 0.0f);
  EXPECT_FLOAT_EQ(V2::Ang({1, 0}, {0, 1}), 90.0f);
  // Clockwise turns are negative in 2D. In 3D the sign comes from the axis: x cross z points along
  // -y, so about +y the angle is -90.
  EXPECT_FLOAT_EQ(V2::SignAng({0, 1}, {1, 0}), -90.0f);
  EXPECT_FLOAT_EQ(V3::SignAng({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90.0f);
  EXPECT_TRUE(Vector2::ExactlyEqual(V2::Per({1, 0}), {0, 1}));
  EXPECT_TRUE(Vector2::ExactlyEqual(V2::Ref({1, -1}, {0, 1}), {1, 1}));
  // A vector this short normalizes to zero instead of being scaled up to unit length.
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::Nor({0, 0, 0.000001f}), {0, 0, 0}));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::MagC({3, 4, 0}, 1), {0.6f, 0.8f, 0}));
  EXPECT_TRUE(Vector4::ExactlyEqual(V4::MagC({0, 3, 0, 4}, 10), {0, 3, 0, 4}));
  EXPECT_EQ(V4::MagC({0, 3, 0, 4}, 1), Vector4(0, 0.6f, 0, 0.8f));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::Lerp(Vector3{0, 0, 0}, Vector3{2, 2, 2}, 2.0f), {2, 2, 2}));
  EXPECT_TRUE(Vector3::ExactlyEqual(V3::LerpUnc(Vector3{0, 0, 0}, Vector3{2, 2, 2}, 2.0f), {4, 4, 4}));
  EXPECT_EQ(V3I::SqrMag({2, 3, 6}), 49);
  EXPECT_FLOAT_EQ(V2I::Mag({3, 4}), 5.0f);
  Vector3 nor{0, 2, 0}, tan{1, 1, 0};
  // Both arguments are changed in place. The first is normalized, then its share is removed from
  // the second: (1, 1, 0) minus (0, 1, 0) leaves (1, 0, 0).
  V3::OrthoNor(nor, tan);
  EXPECT_EQ(nor, Vector3(0, 1, 0));
  EXPECT_EQ(tan, Vector3(1, 0, 0));
  Vector3 vel{0, 0, 0};
  // The velocity is passed by reference and updated, so a caller must keep it between steps. Only
  // the direction of motion is checked.
  const Vector3 damped = V3::SmtDamp({0, 0, 0}, {10, 0, 0}, vel, 0.3f, 100.0f, 0.02f);
  EXPECT_GT(damped.x, 0.0f);
  EXPECT_GT(vel.x, 0.0f);
}

}  // namespace
