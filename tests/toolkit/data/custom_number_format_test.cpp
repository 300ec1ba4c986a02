/*
 * Checks how custom numeric formats such as "#,##0.00" turn ints and floats into text through the
 * composite formatting of ExtStr. A table pairs each format and value with its expected text, and
 * one loop wraps the format in a {0:...} placeholder, so placeholder parsing is tested along with
 * the number code. The second test covers the border with the standard formats: which strings
 * count as custom, and which mistakes raise FormatError.
 */
#include "toolkit/data/custom_number_format.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/string_format.hpp"

namespace {

using namespace Velmor;

// Custom numeric formats in composite formatting, against the texts of the invariant culture.
TEST(CustomNumberFormatTest, CompositeFormattingTakesCustomFormats) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    // Plain pointers are enough here because each row holds string literals, which live as long as
    // the program.
    const char16_t* format;
    // The variant keeps int and float apart. 1234567890 held as a float would become 1234567936,
    // and the grouping rows would show the wrong digits.
    std::variant<int, float> value;
    const char16_t* expected;
  } cases[] = {
      // Placeholders: 0 always shows, # only a significant digit.
      {u"0.00", 1.5f, u"1.50"},
      {u"0.00", 3, u"3.00"},
      {u"00000", 123, u"00123"},
      {u"00.00", 1.2f, u"01.20"},
      {u"0.0", 0.56f, u"0.6"},
      {u"#####", 1234.5678f, u"1235"},
      {u"#.##", 0.45678f, u".46"},
      {u"#.##", 0, u""},
      {u"#", 0, u""},
      {u".00", 0.5f, u".50"},
      {u".0", 12.5f, u"12.5"},
      {u"0.0.0", 1.5f, u"1.50"},
      // Rounding half away from zero, on the float's own digits.
      {u"0", 2.5f, u"3"},
      {u"0", -2.5f, u"-3"},
      {u"0", 0.5f, u"1"},
      {u"0", -0.5f, u"-1"},
      {u"00", 34.5f, u"35"},
      {u"0.00", 1.005f, u"1.01"},
      {u"0.00", 2.675f, u"2.68"},
      {u"0.00", 0.125f, u"0.13"},
      {u"0.00", 9.999f, u"10.00"},
      {u"#,##0.00", 1234567.5f, u"1,234,568.00"},
      {u"0", std::numeric_limits<float>::max(), u"340282300000000000000000000000000000000"},
      // Grouping.
      {u"#,##0", 1234, u"1,234"},
      {u"#,##0", -1234567, u"-1,234,567"},
      {u"#,##0", std::numeric_limits<int>::min(), u"-2,147,483,648"},
      {u"#,#", 1234567890, u"1,234,567,890"},
      {u"#,##0.00", 1234.5f, u"1,234.50"},
      {u"0,000", 5, u"0,005"},
      {u"#,##0", 999, u"999"},
      // Scaling by 1000 per comma before the (implicit) decimal point.
      {u"#,,", 1234567890, u"1235"},
      {u"#,,,", 1234567890, u"1"},
      {u"#,##0,,", 1234567890, u"1,235"},
      {u"0,k", 2500, u"3k"},
      {u"0.0,", 1500, u"1500.0"},
      // Percent and per mille.
      {u"#0.##%", 0.086f, u"8.6%"},
      {u"0%", 1, u"100%"},
      {u"%0", 0.25f, u"%25"},
      {u"#0.##\u2030", 0.00354f, u"3.54\u2030"},
      // Exponents.
      {u"0.###E+0", 86000, u"8.6E+4"},
      {u"0.###E+000", 86000, u"8.6E+004"},
      {u"0.###E-000", 86000, u"8.6E004"},
      {u"0.00e+00", 0.000123f, u"1.23e-04"},
      {u"0.00e-00", 0.000123f, u"1.23e-04"},
      {u"0E0", 1234, u"1E3"},
      {u"00.0E+0", 1234.5f, u"12.3E+2"},
      {u"0.0E+00", 0, u"0.0E+00"},
      {u"0.0e0", -1500, u"-1.5e3"},
      {u"0.0E+0 (E+0)", 1500, u"1.5E+3 (E+0)"},
      {u"0 Euro", 5, u"5 Euro"},
      // Sections: positive;negative;zero.
      {u"##;(##)", 1234, u"1234"},
      {u"##;(##)", -1234, u"(1234)"},
      {u"##;(##);**Zero**", 0, u"**Zero**"},
      {u"0.0;(0.0)", 0, u"0.0"},
      {u"0.0;0.0", -1.5f, u"1.5"},
      {u"0;;zero", -5, u"-5"},
      {u"0.00;(0.00);", 0, u"0.00"},
      {u"0;", -5, u"-5"},
      {u"0.00;(0.00);zero", 0.001f, u"zero"},
      {u"0.00;(0.00);zero", -0.001f, u"zero"},
      {u"0,;(0,)", -4, u"0"},
      // A value that rounds to zero has no sign, as in the standard formats.
      {u"0", -0.1f, u"0"},
      {u"0.0", -0.0f, u"0.0"},
      {u"0.#;-0.#", -0.01f, u"0"},
      {u"0.00;(0.00)", -0.001f, u"0.00"},
      {u"0,", -400.0f, u"0"},
      {u"0,", -400, u"0"},
      // Literals.
      {u"'#'0", 5, u"#5"},
      {u"\\#0", 5, u"#5"},
      {u"\"a;b\"0", 5, u"a;b5"},
      {u"0 'dogs'", 5, u"5 dogs"},
      {u"'x'0", -5, u"-x5"},
      {u"[0]", 42, u"[42]"},
      {u"0.0\u00b0", 21.5f, u"21.5\u00b0"},
      // NaN and the infinities are their symbols whatever the format.
      {u"0.00", kNaN, u"NaN"},
      {u"#,##0", -kInf, u"-Infinity"},
  };
  for (const auto& c : cases) {
    // The generic lambda is instantiated for int and for float, so FormatArg is built from the
    // type the row really holds.
    const ExtStr::FormatArg arg = std::visit([](auto v) { return ExtStr::FormatArg(v); }, c.value);
    // The {&arg, 1} view points at the local above and is used only within this call. Since the
    // rows share one line, the format is printed to tell which one failed.
    EXPECT_EQ(ExtStr::FormatArgs(u"{0:" + eng::String(c.format) + u"}", {&arg, 1}), c.expected) << eng::ToUtf8(c.format);
  }
  // Alignment works on the finished text: "1,234.5" has 7 characters and gets one space in front
  // to reach 8, while "200%" gets two behind it because a negative width aligns left. The comma
  // after the colon belongs to the format, not to the alignment.
  EXPECT_EQ(ExtStr::Format(u"[{0,8:#,##0.0}][{1,-6:0%}]", 1234.5f, 2), u"[ 1,234.5][200%  ]");
}

// A letter alone or followed by digits stays with the standard formats, even when no standard
// format uses that letter.
TEST(CustomNumberFormatTest, StandardFormatsAndTheFormatErrorsStay) {
  EXPECT_FALSE(IsCustomNumberFormat(u""));
  EXPECT_FALSE(IsCustomNumberFormat(u"F2"));
  EXPECT_FALSE(IsCustomNumberFormat(u"Q"));
  EXPECT_FALSE(IsCustomNumberFormat(u"x123"));
  EXPECT_TRUE(IsCustomNumberFormat(u"0.00"));
  // The trailing space here and the plus sign below break the letter-then-digits shape, so both
  // count as custom.
  EXPECT_TRUE(IsCustomNumberFormat(u"F2 "));
  EXPECT_TRUE(IsCustomNumberFormat(u"E+0"));
  // 1.005f is stored slightly below 1.005, so rounding its exact binary value would give 1.00.
  // Both kinds of format must round the short decimal digits and agree.
  EXPECT_EQ(ExtStr::Format(u"{0:F2}|{0:0.00}", 1.005f), u"1.01|1.01");
  EXPECT_THROW(ExtStr::Format(u"{0:Q1}", 1.5f), eng::FormatError);
  // D takes whole numbers only, so a float argument is an error.
  EXPECT_THROW(ExtStr::Format(u"{0:D2}", 1.5f), eng::FormatError);
  // Index 1 asks for a second argument where one was given; the format itself is valid.
  EXPECT_THROW(ExtStr::Format(u"{1:0.00}", 1.5f), eng::FormatError);
  EXPECT_THROW(ExtStr::Format(u"{0:0.00", 1.5f), eng::FormatError);
  EXPECT_THROW(ExtStr::Format(u"{0:#,##0}}", 1234), eng::FormatError);
}

}  // namespace
