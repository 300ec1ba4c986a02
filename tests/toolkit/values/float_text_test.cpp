/*
 * Pins down the exact text made from floats, ints and tuples, character by character. The two
 * float tables run from the smallest denormal to the largest finite value, and the second also
 * holds FloatText to FormatNumber with "G", so the two cannot drift apart. Results are turned into
 * UTF-8 to compare with narrow literals. The later checks swap in other cultures to show which
 * symbols vary with the culture and which stay fixed.
 */
#include "toolkit/values/float_text.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/core/text.hpp"
#include "engine/errors/error_kinds.hpp"

namespace {

using namespace Velmor;

struct TextCase {
  float value;
  const char* text;
};

TEST(FloatText, SevenSignificantDigitsAndTheExponentRange) {
  // Seven significant digits are kept, so 12345678 rounds to 1.234568E+07. Plain digits reach down
  // to 0.0001 and the exponent form takes over at 0.00001, with at least two exponent digits.
  const TextCase cases[] = {
      {1.0f, "1"},
      {0.5f, "0.5"},
      {-2.25f, "-2.25"},
      {1.0f / 3.0f, "0.3333333"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {0.000123456f, "0.000123456"},
      {12345678.0f, "1.234568E+07"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {99999999.0f, "1E+08"},
      {-0.0f, "0"},
      {0.0f, "0"},
      {235.0f / 255.0f, "0.9215686"},
      {4.0f / 255.0f, "0.01568628"},
      {100.0f, "100"},
      {999999.97f, "1000000"},
      {9.999999e-05f, "9.999999E-05"},
      {9999999.5e-12f, "1E-05"},
      {1e20f, "1E+20"},
      {-1.5e-10f, "-1.5E-10"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::ToUtf8(FloatText(c.value)), c.text) << c.text;
}

// Zero and whole numbers below 10^7 are written as plain digits; every text is the general form's
// (format "G"), negative zero, magnitudes past exactness and fractions that round to a whole included.
TEST(FloatText, WholeNumbersAndFractionsAsTheGeneralFormWritesThem) {
  // 16777216 has eight digits and so rounds to 1.677722E+07, while 999999.5 has seven and stays
  // whole. 2097151.75 is exact as a float, but its seventh digit rounds up to 2097152 and no
  // separator is left.
  const TextCase cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {1.0f, "1"},
      {-1.0f, "-1"},
      {42.0f, "42"},
      {-300.0f, "-300"},
      {1000000.0f, "1000000"},
      {8388608.0f, "8388608"},
      {9999999.0f, "9999999"},
      {-9999999.0f, "-9999999"},
      {10000000.0f, "1E+07"},
      {-10000000.0f, "-1E+07"},
      {16777216.0f, "1.677722E+07"},
      {2147483648.0f, "2.147484E+09"},
      {-2147483648.0f, "-2.147484E+09"},
      {1e10f, "1E+10"},
      {-std::numeric_limits<float>::max(), "-3.402823E+38"},
      {0.5f, "0.5"},
      {-0.5f, "-0.5"},
      {0.1f, "0.1"},
      {999999.5f, "999999.5"},
      {2097151.75f, "2097152"},
      {-2097151.75f, "-2097152"},
      {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eng::ToUtf8(FloatText(c.value)), c.text) << c.text;
    EXPECT_EQ(FloatText(c.value), FormatNumber(c.value, u"G")) << c.text;
  }
  // These symbols differ from the usual ones, so a hard-coded minus or point would show up in the
  // text.
  const Culture custom{"", u",", u"~", u"+", u"nan", u"inf"};
  EXPECT_EQ(eng::ToUtf8(FloatText(-42.0f, custom)), "~42");
  // Negative zero drops its sign before the culture's symbol could be applied.
  EXPECT_EQ(eng::ToUtf8(FloatText(-0.0f, custom)), "0");
  EXPECT_EQ(eng::ToUtf8(FloatText(-9999999.0f, custom)), "~9999999");
  EXPECT_EQ(eng::ToUtf8(FloatText(-10000000.0f, custom)), "~1E+07");
  EXPECT_EQ(eng::ToUtf8(FloatText(-2097151.75f, custom)), "~2097152");
}

TEST(FloatText, IntegersAndTuples) {
  EXPECT_EQ(eng::ToUtf8(IntText(-3)), "-3");
  // The magnitude of INT_MIN does not fit an int, so negating first and then writing digits would
  // overflow.
  EXPECT_EQ(eng::ToUtf8(IntText(INT_MIN)), "-2147483648");
  EXPECT_EQ(eng::ToUtf8(IntText(INT_MAX)), "2147483647");
  EXPECT_EQ(eng::ToUtf8(IntText(0)), "0");
  EXPECT_EQ(eng::ToUtf8(TupleText({1.0f, 0.5f, -2.25f})), "(1, 0.5, -2.25)");
  EXPECT_EQ(eng::ToUtf8(TupleText({1.0f / 3.0f, 0.00001f, 12345678.0f})), "(0.3333333, 1E-05, 1.234568E+07)");
  EXPECT_EQ(eng::ToUtf8(TupleText({-3, 12})), "(-3, 12)");
}

TEST(FloatText, CultureSymbols) {
  const Culture german = Culture::Of("de-DE");
  // The comma inside 1,5 comes from the culture; the ", " between items does not change with it.
  EXPECT_EQ(eng::ToUtf8(TupleText({1.5f, 2.0f}, german)), "(1,5, 2)");
  EXPECT_EQ(eng::ToUtf8(FloatText(-1.5e-10f, german)), "-1,5E-10");
  const Culture custom{"", u",", u"~", u"+", u"nan", u"inf"};
  EXPECT_EQ(eng::ToUtf8(FloatText(-12345678.0f, custom)), "~1,234568E+07");
  // Negative infinity is the culture's minus followed by its infinity symbol.
  EXPECT_EQ(eng::ToUtf8(FloatText(-std::numeric_limits<float>::infinity(), custom)), "~inf");
  EXPECT_EQ(eng::ToUtf8(IntText(-7, custom)), "~7");
}

}  // namespace
