/*
 * Checks the float vectors of two to four components and their integer counterparts, together with
 * the conversions between them. Expected values are small enough to work out by hand; ExactlyEqual
 * is used where no rounding is accepted, and Near where square roots or trigonometry come in. The
 * float tests pin how degenerate input such as zero or tiny vectors is handled. The integer tests
 * pin which operations wrap and which throw.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <unordered_set>

#include "engine/errors/error_kinds.hpp"
#include "engine/math/scalar.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"
#include "math_test_util.hpp"

namespace {

using namespace eng;
using mathtest::Near;

TEST(Vector3, ArithmeticAndProducts) {
  const Vector3 a{1, 2, 3}, b{4, 5, 6};
  EXPECT_TRUE(Vector3::ExactlyEqual(a + b, {5, 7, 9}));
  EXPECT_TRUE(Vector3::ExactlyEqual(b - a, {3, 3, 3}));
  EXPECT_TRUE(Vector3::ExactlyEqual(-a, {-1, -2, -3}));
  EXPECT_TRUE(Vector3::ExactlyEqual(a * 2.0f, {2, 4, 6}));
  EXPECT_TRUE(Vector3::ExactlyEqual(2.0f * a, {2, 4, 6}));
  EXPECT_TRUE(Vector3::ExactlyEqual(b / 2.0f, {2, 2.5f, 3}));
  EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::Scale(a, b), {4, 10, 18}));
  EXPECT_EQ(Vector3::Dot(a, b), 32.0f);
  // Left-handed cross: right x up = forward.
  EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
  EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
  EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::Min(a, {0, 9, 3}), {0, 2, 3}));
  EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::Max(a, {0, 9, 3}), {1, 9, 3}));
  EXPECT_FLOAT_EQ(Vector3(3, 4, 12).magnitude(), 13.0f);
  EXPECT_EQ(Vector3(3, 4, 12).sqrMagnitude(), 169.0f);
  EXPECT_FLOAT_EQ(Vector3::Distance(a, b), std::sqrt(27.0f));
}

TEST(Vector3, EqualityIsApproximate) {
  const Vector3 a{1, 2, 3};
  // The == operator forgives a difference of about 1e-6 but not one of 1e-4, so code that needs to
  // notice tiny changes has to use ExactlyEqual.
  EXPECT_TRUE(a == Vector3(1.000001f, 2, 3));
  EXPECT_FALSE(Vector3::ExactlyEqual(a, Vector3(1.000001f, 2, 3)));
  EXPECT_FALSE(a == Vector3(1.0001f, 2, 3));
  EXPECT_TRUE(a != Vector3(1.0001f, 2, 3));
}

TEST(Vector3, Indexing) {
  Vector3 v{1, 2, 3};
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[2], 3.0f);
  v[1] = 7.0f;
  EXPECT_EQ(v.y, 7.0f);
  EXPECT_THROW(v[3], ArgumentOutOfRange);
  EXPECT_THROW(v[-1], ArgumentOutOfRange);
  const Vector2 w{1, 2};
  EXPECT_THROW(w[2], ArgumentOutOfRange);
  EXPECT_THROW(Vector4()[4], ArgumentOutOfRange);
}

TEST(Vector3, NormalizeTinyGivesZero) {
  EXPECT_TRUE(Near(Vector3(3, 0, 4).normalized(), {0.6f, 0, 0.8f}));
  // A vector this short counts as having no direction, so the result is zero and not rounding
  // noise blown up to length 1.
  EXPECT_TRUE(Vector3::ExactlyEqual(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero));
  EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::zero.normalized(), Vector3::zero));
  EXPECT_TRUE(Vector2::ExactlyEqual(Vector2(0, 1e-6f).normalized(), Vector2::zero));
  EXPECT_TRUE(Vector4::ExactlyEqual(Vector4(0, 0, 0, 1e-6f).normalized(), Vector4::zero));
}

TEST(Vector3, LerpMoveClamp) {
  const Vector3 a{0, 0, 0}, b{10, 0, 0};
  EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.25f), {2.5f, 0, 0}));
  EXPECT_TRUE(Near(Vector3::Lerp(a, b, 2.0f), b));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2.0f), {20, 0, 0}));
  EXPECT_TRUE(Near(Vector3::MoveTowards(a, b, 3.0f), {3, 0, 0}));
  // The target is only 1 away and the step is 3, so the move stops on the target exactly.
  EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::MoveTowards(a, {1, 0, 0}, 3.0f), {1, 0, 0}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 1.0f), {0.6f, 0.8f, 0}));
  // At length 0.5 the vector is under the limit and must come back unchanged, not rescaled.
  EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::ClampMagnitude({0.3f, 0.4f, 0}, 1.0f), {0.3f, 0.4f, 0}));
}

TEST(Vector3, ReflectProjectAngles) {
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
  // The second vector need not have unit length: the dot product 8 over its squared length 4 gives
  // 2, and 2 times (0, 2, 0) is (0, 4, 0).
  EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
  // A zero vector has a squared length of 0, so dividing by it has to be avoided; the projection
  // is zero.
  EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero));
  EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f, 1e-4f);
  EXPECT_EQ(Vector3::Angle(Vector3::forward, Vector3::zero), 0.0f);
  // The axis decides the sign: about up, turning from forward to right is positive and to left is
  // negative.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::Angle({1, 0}, {0, 1}), 90.0f, 1e-4f);
  EXPECT_EQ(Vector2::Angle({1, 0}, {0, 0}), 0.0f);
  EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-4f);
  EXPECT_TRUE(Vector2::ExactlyEqual(Vector2::Perpendicular({1, 0}), {0, 1}));
  EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, {0, 1}), {1, 1}));
}

TEST(Vector3, SlerpAndRotateTowards) {
  // Slerp blends length and direction separately: halfway between lengths 1 and 3 is 2, and
  // halfway round the right angle is 45 degrees.
  const Vector3 half = Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.5f);
  EXPECT_NEAR(half.magnitude(), 2.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(half, Vector3::forward), 45.0f, 1e-3f);
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right, 2.0f), Vector3::right));
  // Opposite directions leave the plane of rotation open, so the test asks only for a unit vector
  // at right angles to the start and not for a particular one.
  const Vector3 opposite = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
  EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Dot(opposite, Vector3::forward), 0.0f, 1e-4f);
  // The last two arguments are separate limits, the turn in radians and the change in length. Here
  // the turn stops at 45 degrees and the length goes from 1 to 1.5 on its way to 2.
  const Vector3 step = Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, Mathf::PI / 4.0f, 0.5f);
  EXPECT_NEAR(Vector3::Angle(step, Vector3::forward), 45.0f, 1e-3f);
  EXPECT_NEAR(step.magnitude(), 1.5f, 1e-4f);
  // Limits larger than needed must not carry the result past the target.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 10.0f), Vector3::right));
}

TEST(Vector3, SmoothDampConverges) {
  Vector3 v{};
  Vector3 x{};
  const Vector3 target{10, -5, 2};
  for (int i = 0; i < 600; ++i) x = Vector3::SmoothDamp(x, target, v, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
  EXPECT_TRUE(Near(x, target, 1e-3f));
  Vector2 v2{};
  Vector2 x2{};
  for (int i = 0; i < 600; ++i) x2 = Vector2::SmoothDamp(x2, {3, 4}, v2, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
  EXPECT_TRUE(Near(x2, {3, 4}, 1e-3f));
  // Speed limit.
  v = Vector3::zero;
  // A top speed of 2 for 0.1 seconds allows a move of 0.2, plus a little room for rounding.
  const Vector3 first = Vector3::SmoothDamp(Vector3::zero, {100, 0, 0}, v, 1.0f, 2.0f, 0.1f);
  EXPECT_LE(first.magnitude(), 0.21f);
}

TEST(Vector3, OrthoNormalize) {
  Vector3 n{0, 2, 0}, t{1, 1, 0}, b{1, 1, 1};
  // The vectors are changed in place, and their order matters: n keeps its direction, t loses its
  // part along n, and b loses its parts along both. So (1, 1, 0) becomes right and (1, 1, 1)
  // becomes forward.
  Vector3::OrthoNormalize(n, t, b);
  EXPECT_TRUE(Near(n, Vector3::up));
  EXPECT_TRUE(Near(t, Vector3::right));
  EXPECT_TRUE(Near(b, Vector3::forward));
}

TEST(Vector, Conversions) {
  const Vector2 v2{1, 2};
  const Vector3 v3 = v2;  // implicit, z = 0
  EXPECT_TRUE(Vector3::ExactlyEqual(v3, {1, 2, 0}));
  const Vector2 back = static_cast<Vector2>(Vector3{4, 5, 6});  // explicit, drops z
  EXPECT_TRUE(Vector2::ExactlyEqual(back, {4, 5}));
  EXPECT_TRUE(Vector4::ExactlyEqual(Vector4(Vector3{1, 2, 3}), {1, 2, 3, 0}));
  EXPECT_TRUE(Vector3::ExactlyEqual(static_cast<Vector3>(Vector4{1, 2, 3, 4}), {1, 2, 3}));
  // A mixed sum goes through the implicit 2 -> 3 conversion, not ambiguous.
  EXPECT_TRUE(Vector3::ExactlyEqual(v2 + Vector3{0, 0, 5}, {1, 2, 5}));
  EXPECT_TRUE(Vector2::ExactlyEqual(Vector2{2, 3} * Vector2{4, 5}, {8, 15}));
}

TEST(VectorInt, WrappingAndChecked) {
  const Vector2Int big{INT_MAX, INT_MIN};
  // Addition wraps round at the limits of int, where plain signed overflow would be undefined
  // behaviour in C++.
  EXPECT_EQ(big + Vector2Int(1, -1), Vector2Int(INT_MIN, INT_MAX));
  // INT_MIN has no positive counterpart, so negating it wraps back to itself.
  EXPECT_EQ(-big, Vector2Int(-INT_MAX, INT_MIN));
  // Division drops the fraction towards zero, so -7 / 2 is -3 and not -4.
  EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
  EXPECT_THROW(Vector2Int(1, 1) / 0, DivideByZero);
  // The quotient would be 2^31, one more than INT_MAX. Division reports this, unlike addition and
  // negation, which wrap.
  EXPECT_THROW(Vector3Int(INT_MIN, 0, 0) / -1, Overflow);
  EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
  EXPECT_EQ(Vector3Int(2, 3, 6).magnitude(), 7.0f);
  EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
  // 65536 squared is 2^32, whose low 32 bits are all zero, so a long vector can report a squared
  // length of 0.
  EXPECT_EQ(Vector2Int(65536, 0).sqrMagnitude(), 0);  // wraps
}

TEST(VectorInt, FromFloatVectors) {
  // Ties go to the even integer: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
  EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
  EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 0.5f, 2.0f}), Vector3Int(-1, 0, 2));
  EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 0.1f}), Vector2Int(0, 1));
  EXPECT_EQ(Vector3Int::TruncToInt({1.9f, -1.9f, 2.5f}), Vector3Int(1, -1, 2));
  // Values too large for an int stop at INT_MAX, and NaN becomes 0.
  EXPECT_EQ(Vector2Int::RoundToInt({1e20f, std::nanf("")}), Vector2Int(INT_MAX, 0));
  const Vector2 f = Vector2Int{3, -4};  // implicit
  EXPECT_TRUE(Vector2::ExactlyEqual(f, {3, -4}));
  const Vector3 g = Vector3Int{1, 2, 3};
  EXPECT_TRUE(Vector3::ExactlyEqual(g, {1, 2, 3}));
  const Vector3Int h = Vector2Int{5, 6};
  EXPECT_EQ(h, Vector3Int(5, 6, 0));
  // The repeated cell is stored once, leaving three. This needs the hash and the equality of
  // Vector3Int to agree.
  std::unordered_set<Vector3Int> cells{{1, 2, 3}, {1, 2, 3}, {3, 2, 1}, {-1, -2, -3}};
  EXPECT_EQ(cells.size(), 3u);
  EXPECT_THROW(Vector3Int()[3], ArgumentOutOfRange);
}

}  // namespace
