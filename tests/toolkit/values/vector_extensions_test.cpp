/*
 * Pins the per-value vector helpers: sign masks, component replacement, conversions between float
 * and int vectors, arithmetic and text. Most results are compared component by component without
 * tolerance. For the conversion table, results of differing sizes are first widened to four floats
 * so that one loop can compare them. The tests keep no shared state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "engine/core/text.hpp"
#include "toolkit/values/int_vector_extensions.hpp"
#include "toolkit/values/sign_choice.hpp"
#include "toolkit/values/vector2_extensions.hpp"
#include "toolkit/values/vector3_extensions.hpp"
#include "toolkit/values/vector4_extensions.hpp"

namespace {

using namespace Velmor;
using eng::Vector2;
using eng::Vector2Int;
using eng::Vector3;
using eng::Vector3Int;
using eng::Vector4;

// Each letter acts on the component at its position: N negates, Z clears, P keeps. N flips the
// sign rather than forcing a negative, so (1, -2) under Nn becomes (-1, 2).
TEST(VectorExtensions, SignMasks) {
  EXPECT_TRUE(Vector3::ExactlyEqual(ExtV3::Nzp({1, 2, 3}), {-1, 0, 3}));
  EXPECT_TRUE(Vector3::ExactlyEqual(ExtV3::Nnn({1, 2, 3}), {-1, -2, -3}));
  EXPECT_TRUE(Vector3::ExactlyEqual(ExtV3::Zzp({1, 2, 3}), {0, 0, 3}));
  EXPECT_TRUE(Vector3::ExactlyEqual(ExtV3::Ppz({1, 2, 3}), {1, 2, 0}));
  EXPECT_EQ(ExtV2I::Pn({4, 5}), Vector2Int(4, -5));
  // The lowest int has no positive counterpart, so negating it must give it back. It is written as
  // a subtraction because 2147483648 doesn't fit in an int.
  EXPECT_EQ(ExtV2I::Nn({-2147483647 - 1, 1}), Vector2Int(-2147483647 - 1, -1));
  EXPECT_TRUE(Vector4::ExactlyEqual(ExtV4::Zpnz({1, 2, 3, 4}), {0, 2, -3, 0}));
  EXPECT_TRUE(Vector4::ExactlyEqual(ExtV4::Pznp({1, 2, 3, 4}), {1, 0, -3, 4}));
  EXPECT_TRUE(Vector4::ExactlyEqual(ExtV4::Pppz({1, 2, 3, 4}), {1, 2, 3, 0}));
  EXPECT_TRUE(Vector4::ExactlyEqual(ExtV4::Zzzn({1, 2, 3, 4}), {0, 0, 0, -4}));
  EXPECT_TRUE(Vector2::ExactlyEqual(ExtV2::Nn({1, -2}), {-1, 2}));
  EXPECT_EQ(ExtV3I::Znp({1, 2, 3}), Vector3Int(0, -2, 3));
}

// The argument count decides what the letters mean. With a value for each letter those components
// are replaced; with none they are extracted. On a 2D vector, Xz instead spreads the pair over x
// and z, with y given or 0.
TEST(VectorExtensions, ReplacementAndConversions) {
  EXPECT_TRUE(Vector3::ExactlyEqual(ExtV3::Xz({1, 2, 3}, 7, 9), {7, 2, 9}));
  EXPECT_TRUE(Vector2::ExactlyEqual(ExtV3::Xz({1, 2, 3}), {1, 3}));
  EXPECT_TRUE(Vector3::ExactlyEqual(ExtV2::Xz({1, 2}, 5), {1, 5, 2}));
  EXPECT_EQ(ExtV2I::Xz({1, 2}), Vector3Int(1, 0, 2));
  EXPECT_EQ(ExtV3I::Xz({1, 2, 3}), Vector2Int(1, 3));
  EXPECT_TRUE(Vector4::ExactlyEqual(ExtV4::Yzw({1, 2, 3, 4}, 7, 8, 9), {1, 7, 8, 9}));
  // Conversion cuts toward zero, so -1.9 gives -1, while flooring gives -2. Rounding sends the tie
  // 2.5 to the even 2.
  EXPECT_EQ(ExtV3::V3I({1.9f, -1.9f, 2.5f}), Vector3Int(1, -1, 2));
  EXPECT_EQ(ExtV3::RoundI({1.9f, -1.9f, 2.5f}), Vector3Int(2, -2, 2));
  EXPECT_EQ(ExtV3::FloorI({1.9f, -1.9f, 2.5f}), Vector3Int(1, -2, 2));
  EXPECT_TRUE(Vector2::ExactlyEqual(ExtV2::V2I({1.9f, -1.9f}), {1, -1}));
  EXPECT_EQ(ExtV4::V3I({1.5f, -2.5f, 3.9f, 9}), Vector3Int(1, -2, 3));
  EXPECT_TRUE(Vector4::ExactlyEqual(ExtV3I::V4({1, 2, 3}), {1, 2, 3, 0}));
  const eng::Color halfRed = ExtV4::C({1, 0, 0, 0.5f});
  EXPECT_TRUE(eng::Color::ExactlyEqual(halfRed, {1, 0, 0, 0.5f}));
}

// Results widened to four floats; missing components stay 0.
Vector4 Four(Vector2 v) { return {v.x, v.y, 0, 0}; }
Vector4 Four(Vector3 v) { return {v.x, v.y, v.z, 0}; }
// The int overloads go through the float vectors, which is exact for the small values used here;
// floats hold whole numbers exactly up to 2^24.
Vector4 Four(Vector2Int v) { return Four(Vector2(v)); }
Vector4 Four(Vector3Int v) { return Four(Vector3(v)); }

// The inputs mix signs and fractions, so cutting toward zero (-2.7 to -2) can't be mistaken for
// flooring or rounding.
TEST(VectorExtensions, ConversionsBetweenKinds) {
  const Vector2 f2{1.9f, -2.7f};
  const Vector3 f3{1.9f, -2.7f, 3.5f};
  const Vector4 f4{1.9f, -2.7f, 3.5f, -4.2f};
  const Vector2Int i2{3, -4};
  const Vector3Int i3{3, -4, 5};
  // Return types need their own checks because Four accepts float and int vectors alike and would
  // hide a changed type. This conversion cuts the fractions yet still returns a float vector,
  // unlike its counterparts on larger vectors.
  static_assert(std::is_same_v<decltype(ExtV2::V2I(f2)), Vector2>);
  static_assert(std::is_same_v<decltype(ExtV2::V3I(f2)), Vector3Int>);
  static_assert(std::is_same_v<decltype(ExtV2I::V3(i2)), Vector3>);
  static_assert(std::is_same_v<decltype(ExtV2I::V3I(i2)), Vector3Int>);
  static_assert(std::is_same_v<decltype(ExtV3::V2I(f3)), Vector2Int>);
  static_assert(std::is_same_v<decltype(ExtV3I::V2(i3)), Vector2>);
  static_assert(std::is_same_v<decltype(ExtV3I::V2I(i3)), Vector2Int>);
  static_assert(std::is_same_v<decltype(ExtV3I::V3(i3)), Vector3>);
  static_assert(std::is_same_v<decltype(ExtV4::V2I(f4)), Vector2Int>);
  static_assert(std::is_same_v<decltype(ExtV4::V3I(f4)), Vector3Int>);
  const struct {
    const char* name;
    Vector4 got, expected;
  } cases[] = {
      {"ExtV2.V2I", Four(ExtV2::V2I(f2)), {1, -2, 0, 0}},
      {"ExtV2.V3", Four(ExtV2::V3(f2)), {1.9f, -2.7f, 0, 0}},
      {"ExtV2.V3I", Four(ExtV2::V3I(f2)), {1, -2, 0, 0}},
      {"ExtV2.V4", ExtV2::V4(f2), {1.9f, -2.7f, 0, 0}},
      {"ExtV2I.V2", Four(ExtV2I::V2(i2)), {3, -4, 0, 0}},
      {"ExtV2I.V3", Four(ExtV2I::V3(i2)), {3, -4, 0, 0}},
      {"ExtV2I.V3I", Four(ExtV2I::V3I(i2)), {3, -4, 0, 0}},
      {"ExtV2I.V4", ExtV2I::V4(i2), {3, -4, 0, 0}},
      {"ExtV3.V2", Four(ExtV3::V2(f3)), {1.9f, -2.7f, 0, 0}},
      {"ExtV3.V2I", Four(ExtV3::V2I(f3)), {1, -2, 0, 0}},
      {"ExtV3.V3I", Four(ExtV3::V3I(f3)), {1, -2, 3, 0}},
      {"ExtV3.V4", ExtV3::V4(f3), {1.9f, -2.7f, 3.5f, 0}},
      {"ExtV3I.V2", Four(ExtV3I::V2(i3)), {3, -4, 0, 0}},
      {"ExtV3I.V2I", Four(ExtV3I::V2I(i3)), {3, -4, 0, 0}},
      {"ExtV3I.V3", Four(ExtV3I::V3(i3)), {3, -4, 5, 0}},
      {"ExtV3I.V4", ExtV3I::V4(i3), {3, -4, 5, 0}},
      {"ExtV4.V2", Four(ExtV4::V2(f4)), {1.9f, -2.7f, 0, 0}},
      {"ExtV4.V2I", Four(ExtV4::V2I(f4)), {1, -2, 0, 0}},
      {"ExtV4.V3", Four(ExtV4::V3(f4)), {1.9f, -2.7f, 3.5f, 0}},
      {"ExtV4.V3I", Four(ExtV4::V3I(f4)), {1, -2, 3, 0}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Vector4::ExactlyEqual(c.got, c.expected)) << c.name;
  // Beyond the int range the nearest limit, not-a-number 0.
  EXPECT_EQ(ExtV3::V3I({1e10f, -1e10f, NAN}), Vector3Int(2147483647, -2147483647 - 1, 0));
}

// Int division truncates and yields 0 for a zero divisor, so 7 by 2, 0 and -2 gives 3, 0 and -3.
// Float division follows IEEE rules, and 1 / 0 is positive infinity.
TEST(VectorExtensions, ProductsQuotientsLengths) {
  EXPECT_EQ(ExtV3I::Div({7, 7, 7}, 2, 0, -2), Vector3Int(3, 0, -3));
  const Vector3 q = ExtV3::Div({1, 1, 1}, 0, 2, 4);
  EXPECT_TRUE(std::isinf(q.x) && q.x > 0);
  EXPECT_FLOAT_EQ(q.y, 0.5f);
  EXPECT_FLOAT_EQ(q.z, 0.25f);
  EXPECT_TRUE(Vector2::ExactlyEqual(ExtV2::Scl({2, 3}, {4, 5}), {8, 15}));
  EXPECT_FLOAT_EQ(ExtV2I::SqrMag({3, 4}), 25.0f);
  EXPECT_FLOAT_EQ(ExtV3I::Mag({2, 3, 6}), 7.0f);
}

// Components are written without padding zeros or an exponent, even for 0.0001 and 1234567.
TEST(VectorExtensions, TextForms) {
  EXPECT_EQ(eng::ToUtf8(ExtV3::S({1, 0.5f, -2.25f})), "(1, 0.5, -2.25)");
  EXPECT_EQ(eng::ToUtf8(ExtV2::S({0.0001f, 1234567})), "(0.0001, 1234567)");
  EXPECT_EQ(eng::ToUtf8(ExtV2I::S({-3, 12})), "(-3, 12)");
  EXPECT_EQ(eng::ToUtf8(ExtV4::S({0, 0, 0, 0})), "(0, 0, 0, 0)");
  // Negating a float zero can produce minus zero; the text must still read 0.
  EXPECT_EQ(eng::ToUtf8(ExtV3::S(ExtV3::Nnn({0, 1, 0}))), "(0, -1, 0)");
  EXPECT_EQ(eng::ToUtf8(ExtV3I::S({1, -2, 3})), "(1, -2, 3)");
  // The culture changes the decimal mark but not the separator, so a comma plays both roles here.
  EXPECT_EQ(eng::ToUtf8(ExtV2::S({1.5f, 2}, Culture::Of("de"))), "(1,5, 2)");
}

// Reordering the enumerators or inserting one before the last would shift these numbers and fail
// here.
TEST(SignChoice, Values) {
  EXPECT_EQ(static_cast<int>(Nzp::N), 0);
  EXPECT_EQ(static_cast<int>(Nzp::Z), 1);
  EXPECT_EQ(static_cast<int>(Nzp::P), 2);
}

}  // namespace
