/*
 * Feeds texts to the parsers and checks both the values and the way bad input is reported. Single
 * numbers and flags fall back to zero or false and bad hex colours to clear, whereas vectors,
 * colours in brackets, transforms, enums and oversized items of integer sequences throw, so a
 * caller must know which kind it uses. One test writes values with the matching writers and reads
 * them back.
 */
#include "toolkit/data/string_parsers.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/value_texts.hpp"

namespace Velmor {
// Beta's number differs from its position, so parsing "5" shows that the number counts and not the
// index.
ENG_ENUM(ParseKey, Alpha, Beta = 5);
}

namespace {

using namespace Velmor;
using eng::Vector3;

TEST(StringParsersTest, ScalarsGiveZeroOnBadText) {
  // Spaces around the number and a plus sign are accepted. 2147483648 is one above the largest int
  // and gives 0, not a wrapped value, and digits of other scripts are not read.
  const std::pair<const char16_t*, int> ints[] = {
      {u"42", 42}, {u" 42 ", 42}, {u"+7", 7}, {u"-2147483648", INT32_MIN}, {u"1.5", 0}, {u"2147483648", 0},
      {u"", 0},    {u"-", 0},     {u"4 2", 0}, {u"٣", 0}};
  for (const auto& [text, value] : ints) EXPECT_EQ(ExtStr::I(text), value) << eng::ToUtf8(text);
  // The comma groups thousands here. Too large a number becomes infinity and too small a one 0,
  // while "1e" lacks its exponent digits and is bad text.
  const std::pair<const char16_t*, float> floats[] = {
      {u"1.5", 1.5f}, {u" -2.5e3 ", -2500.0f}, {u"1,000.5", 1000.5f}, {u".5", 0.5f}, {u"1E-05", 1e-5f},
      {u"abc", 0.0f}, {u"1e", 0.0f},            {u"1e400", INFINITY},  {u"1e-400", 0.0f}, {u"-Infinity", -INFINITY}};
  for (const auto& [text, value] : floats) EXPECT_EQ(ExtStr::F(text), value) << eng::ToUtf8(text);
  EXPECT_TRUE(std::isnan(ExtStr::F(u"NaN")));
  // In the German culture the comma is the decimal separator, so the text means 1.5, not 15.
  EXPECT_FLOAT_EQ(ExtStr::F(u"1,5", Culture::Of("de-DE")), 1.5f);
  EXPECT_TRUE(ExtStr::B(u"True"));
  EXPECT_FALSE(ExtStr::B(u"true"));
  EXPECT_FALSE(ExtStr::B(u"1"));
}

TEST(StringParsersTest, VectorsMissingPartsAreZero) {
  // A fourth part is ignored and the brackets may be left out.
  const std::pair<const char16_t*, Vector3> cases[] = {
      {u"(1, 2, 3)", {1, 2, 3}}, {u"(1, 2)", {1, 2, 0}}, {u"(1, 2, 3, 4)", {1, 2, 3}}, {u"1,2,3", {1, 2, 3}}};
  for (const auto& [text, v] : cases) EXPECT_TRUE(Vector3::ExactlyEqual(ExtStr::V3(text), v)) << eng::ToUtf8(text);
  EXPECT_TRUE(eng::Color::ExactlyEqual(ExtStr::C(u"RGBA(1, 0.5, 0, 1)"), {1, 0.5f, 0, 1}));
  // The missing part is alpha, so the colour comes out fully transparent.
  EXPECT_EQ(ExtStr::C(u"RGBA(1, 0.5, 0)").a, 0.0f);
  const eng::Quaternion q = ExtStr::Q(u"(0, 0, 2, 0)");
  // The parts are taken as written; the quaternion is not normalised to length 1.
  EXPECT_EQ(q.z, 2.0f);
  EXPECT_EQ(ExtStr::V3I(u"(-3, 12, 0)"), eng::Vector3Int(-3, 12, 0));
}

TEST(StringParsersTest, MalformedPartsRaise) {
  EXPECT_THROW(ExtStr::C(u"(1, 0.5, 0, 1)"), eng::FormatError);
  EXPECT_THROW(ExtStr::V2I(u"(1.5, 2)"), eng::FormatError);
  EXPECT_THROW(ExtStr::V3(u""), eng::FormatError);
  EXPECT_THROW(ExtStr::V3(u"()"), eng::FormatError);
  // A well-formed number that does not fit an int has its own error kind, apart from bad format.
  EXPECT_THROW(ExtStr::V2I(u"(99999999999, 1)"), eng::Overflow);
  EXPECT_THROW(ExtStr::Tf(u"door(1, 2, 3)", true), eng::ArgumentOutOfRange);
  // Only two of the three vectors are there; the scale is missing.
  EXPECT_THROW(ExtStr::Tf(u"door((1, 2, 3), (0, 0, 0))", true), eng::IndexOutOfRange);
  EXPECT_THROW(ExtStr::Tf(u"((", true), eng::ArgumentOutOfRange);
}

TEST(StringParsersTest, WrittenTextsReadBack) {
  for (Vector3 v : {Vector3(1, -2.5f, 1e-5f), Vector3(1.234568e7f, 0, -0.0f), Vector3(INFINITY, 0.1f, 3)}) {
    const Vector3 back = ExtStr::V3(ExtTypeCast::tS(v));
    // Comparing texts instead of floats allows for digits lost in writing.
    EXPECT_EQ(ExtTypeCast::tS(back), ExtTypeCast::tS(v));
  }
  const eng::Color c(0.1f, 0.2f, 0.3f, 1);
  EXPECT_EQ(ExtTypeCast::tS(ExtStr::C(ExtTypeCast::tS(c))), ExtTypeCast::tS(c));
  EXPECT_EQ(ExtStr::V4(ExtTypeCast::tS(eng::Vector4(1, 2, 3, 4))).w, 4.0f);
}

TEST(StringParsersTest, HexColours) {
  // Hex 80 is 128, so green is 128 / 255, about 0.502. Six digits imply alpha 1, and eight give
  // alpha in the last pair. The three-digit short form is not expanded.
  const eng::Color orange(1, 128 / 255.0f, 0, 1);
  const std::pair<const char16_t*, eng::Color> cases[] = {
      {u"ff8000", orange},
      {u"#FF8000", orange},
      {u"#FF800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
      {u"#F80", eng::Color::clear},
      {u"red", eng::Color::clear},
      {u"#FF8000FF00", eng::Color::clear},
      {u"x#FF8000", eng::Color::clear},
      {u"", eng::Color::clear}};
  for (const auto& [text, colour] : cases) {
    EXPECT_TRUE(eng::Color::ExactlyEqual(ExtStr::Hex(text), colour)) << eng::ToUtf8(text);
  }
}

TEST(StringParsersTest, IntegerSequences) {
  // Runs of digits are collected and everything else separates them, even a minus sign, so "-5"
  // gives 5.
  const std::pair<const char16_t*, std::vector<int>> cases[] = {
      {u"", {}}, {u"abc", {}}, {u"12a34", {12, 34}}, {u"-5", {5}}, {u" 0 1", {0, 1}}};
  for (const auto& [text, values] : cases) EXPECT_EQ(ExtStr::IntArr(text), values) << eng::ToUtf8(text);
  EXPECT_THROW(ExtStr::IntList(u"1 99999999999"), eng::Overflow);
}

TEST(StringParsersTest, EnumByNameOrNumber) {
  EXPECT_EQ(ExtStr::Enum<ParseKey>(u" Beta "), ParseKey::Beta);
  EXPECT_EQ(ExtStr::Enum<ParseKey>(u"5"), ParseKey::Beta);
  // A number without a named member is accepted, while a name in the wrong case throws.
  EXPECT_EQ(static_cast<int>(ExtStr::Enum<ParseKey>(u"9")), 9);
  EXPECT_THROW(ExtStr::Enum<ParseKey>(u"beta"), eng::ArgumentError);
}

}  // namespace
