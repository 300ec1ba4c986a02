/*
 * Compares text helpers with exact expected results: cutting, searching, case changes, replacing,
 * regular expressions, composite formatting and key filling. The tests call the helpers directly
 * and share no state, and the larger ones run a table of cases with the case's text as failure
 * message. Many cases sit at the edges, such as empty input, a cut past the end, a group that does
 * not exist or a half that must be rounded.
 */
#include "toolkit/data/string_ops.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/char_ops.hpp"
#include "toolkit/data/regex.hpp"
#include "toolkit/data/string_format.hpp"

namespace {

using namespace Velmor;
using Texts = std::vector<eng::String>;

TEST(StringOpsTest, CutsAndSearches) {
  // The numbers are the units dropped at the front and at the back: 6 - 1 - 2 leaves the three of
  // "bcd". For "abc" with 2 and 2 the length would be -1, which throws.
  EXPECT_EQ(ExtStr::SubLast(u"abcdef", 1, 2), u"bcd");
  EXPECT_EQ(ExtStr::Sub(u"abcdef", 2, 3), u"cde");
  // A start equal to the length is still valid and gives an empty text; a range running past the
  // end throws instead of being shortened.
  EXPECT_EQ(ExtStr::Sub(u"abcdef", 6), u"");
  EXPECT_THROW(ExtStr::Sub(u"abc", 2, 2), eng::ArgumentOutOfRange);
  EXPECT_THROW(ExtStr::Sub(u"abc", -1), eng::ArgumentOutOfRange);
  EXPECT_THROW(ExtStr::SubLast(u"abc", 2, 2), eng::ArgumentOutOfRange);
  // Only the first separator splits, so later ones stay in the second part. A text without the
  // separator throws.
  const auto [before, after] = ExtStr::Split0(u"a=b=c", u"=");
  EXPECT_EQ(before, u"a");
  EXPECT_EQ(after, u"b=c");
  EXPECT_THROW(ExtStr::Split0(u"abc", u"="), eng::ArgumentOutOfRange);
  EXPECT_FALSE(ExtStr::Contains(u"ab", Texts{u"abc"}));
  EXPECT_TRUE(ExtStr::Contains(u"ab", Texts{u"x", u"ab"}));
  // The emoji is a surrogate pair filling positions 1 and 2, so b is at 3.
  EXPECT_EQ(ExtStr::Idx(u"a😀b", u'b'), 3);  // positions count 16-bit units
  EXPECT_EQ(ExtStr::LastIdx(u"abab", u"ab"), 2);
  EXPECT_EQ(ExtStr::Idx(u"abc", u"x"), -1);
  EXPECT_TRUE(ExtStr::IsNSpc(u" \t\u3000"));
  EXPECT_FALSE(ExtStr::IsNSpc(u" a"));
  EXPECT_EQ(ExtStr::N(u"ab", 3), u"ababab");
  EXPECT_EQ(ExtChar::N(u'x', 0), u"");
}

TEST(StringOpsTest, CaseForms) {
  // Words are separated by spaces only; the underscore does not start a new word, so "world" stays
  // lower-case.
  EXPECT_EQ(ExtStr::Pc(u"hello big_world"), u"HelloBig_world");
  EXPECT_EQ(ExtStr::Cc(u"player name"), u"playerName");
  EXPECT_EQ(ExtStr::Abr(u"GameController"), u"Gc");
  EXPECT_EQ(ExtStr::Fu(u"abc"), u"Abc");
  EXPECT_EQ(ExtStr::Fl(u"ABC"), u"aBC");
  // Upper-casing can lengthen a text: ß becomes SS, so seven units replace six.
  EXPECT_EQ(ExtStr::U(u"straße"), u"STRASSE");
  EXPECT_EQ(ExtStr::L(u"ÄB"), u"äb");
  EXPECT_THROW(ExtStr::Fu(u""), eng::ArgumentOutOfRange);
  // The space at the end leaves an empty last word with no first letter to raise.
  EXPECT_THROW(ExtStr::Pc(u"a b "), eng::ArgumentOutOfRange);
  EXPECT_THROW(ExtStr::Abr(u""), eng::IndexOutOfRange);
  EXPECT_TRUE(ExtChar::IsU(u'Ä'));
  EXPECT_FALSE(ExtChar::IsU(u'1'));
}

TEST(StringOpsTest, Replacing) {
  // Matches are taken from the left without overlap: the first two letters become b and the single
  // a left over stays.
  EXPECT_EQ(ExtStr::Rpl(u"aaa", u"aa", u"b"), u"ba");
  EXPECT_EQ(ExtStr::Rpl(u"a.b.c", u'.', u'-'), u"a-b-c");
  EXPECT_EQ(ExtStr::Rmv(u"abcabc", u"b"), u"acac");
  EXPECT_THROW(ExtStr::Rpl(u"abc", u"", u"x"), eng::ArgumentError);
  // RplS acts only on a match at the start and RplE only at the end, so the b in the middle is
  // left alone below.
  EXPECT_EQ(ExtStr::RplS(u"abc", u"ab", u"x"), u"xc");
  EXPECT_EQ(ExtStr::RplE(u"abc", u"bc", u"x"), u"ax");
  EXPECT_EQ(ExtStr::RplE(u"abc", u"b", u"x"), u"abc");
  EXPECT_EQ(ExtStr::RmvSpc(u" a \u00A0b\t"), u"ab");
  // The underscore and é count as word characters and survive; the hyphen and exclamation mark do
  // not.
  EXPECT_EQ(ExtStr::RmvUw(u"a-b_c!é"), u"ab_cé");
}

TEST(RgxTest, ReplaceWithGroupReferences) {
  struct Case {
    const char16_t *input, *pattern, *replacement, *expected;
  };
  // "$$" writes one dollar sign. A reference to a group that does not exist stays as written, but
  // "$10" with a single group is read as group 1 followed by a 0. The pattern x* matches emptily
  // before each of the three letters and at the end, which gives four dashes.
  const Case cases[] = {
      {u"a1b22", u"[0-9]+", u"#", u"a#b#"},
      {u"john smith", u"(\\w+) (\\w+)", u"$2 $1", u"smith john"},
      {u"cost 5", u"([0-9])", u"$$$1", u"cost $5"},
      {u"ab", u"(a)", u"$9", u"$9b"},
      {u"ab", u"(a)", u"$10", u"a0b"},
      {u"abc", u"x*", u"-", u"-a-b-c-"},
      {u"x", u"x", u"$", u"$"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rgx::Rpl(c.input, c.pattern, c.replacement), c.expected) << eng::ToUtf8(c.input);
  EXPECT_EQ(Rgx::Rmv(u"a1b2", Rgx::I), u"ab");
  EXPECT_THROW(Rgx::IsMatch(u"a", u"(unclosed"), eng::ArgumentError);
  EXPECT_TRUE(Rgx::IsMatch(u"x12.5y", Rgx::F));
  EXPECT_FALSE(Rgx::IsMatch(u"abc", Rgx::I));
}

TEST(RgxTest, SplitKeepsEmptyPiecesAndGroups) {
  // A match at the start or end yields an empty piece, and captured text is inserted between the
  // pieces, so "a1b" gives three. White space includes U+2003 and U+0085, and a combining accent
  // counts as part of a word, so it does not split x from y.
  const std::tuple<const char16_t*, const char16_t*, Texts> cases[] = {
      {u" word", u"\\s+", {u"", u"word"}},
      {u"a,b,", u",", {u"a", u"b", u""}},
      {u"abc", u",", {u"abc"}},
      {u"a1b", u"([0-9])", {u"a", u"1", u"b"}},
      {u"a\u2003b\u0085c", u"\\s", {u"a", u"b", u"c"}},
      {u"x\u0301y z", u"\\W+", {u"x\u0301y", u"z"}},
  };
  for (const auto& [input, pattern, pieces] : cases) EXPECT_EQ(Rgx::Split(input, pattern), pieces) << eng::ToUtf8(input);
  // Unlike the plain split, these two helpers return no empty pieces for separators at the ends.
  EXPECT_EQ(ExtStr::RgxSplitSpc(u"  one \t two  "), (Texts{u"one", u"two"}));
  EXPECT_EQ(ExtStr::RgxSplitUw(u" a-b "), (Texts{u"a", u"b"}));
}

TEST(StringFormatTest, CompositeFormatting) {
  EXPECT_EQ(ExtStr::Format(u"{0} has {1} dogs", u"room", 3), u"room has 3 dogs");
  // A positive width pads on the left, a negative one on the right, and doubled braces give single
  // ones.
  EXPECT_EQ(ExtStr::Format(u"[{0,4}][{0,-4}]{{}}", 7), u"[   7][7   ]{}");
  EXPECT_EQ(ExtStr::Format(u"{0:F2}", 1.5f), u"1.50");
  EXPECT_THROW(ExtStr::Format(u"{1}", 1), eng::FormatError);
  EXPECT_THROW(ExtStr::Format(u"{0", 1), eng::FormatError);
  EXPECT_THROW(ExtStr::Format(u"a}", 1), eng::FormatError);
}

TEST(StringFormatTest, StandardNumericFormatsByKindAndPrecision) {
  // Halves round away from zero: 2.5 gives 3, and -9.5 with E0 becomes -10, written -1E+001. The
  // float nearest 1.005 lies slightly below it yet gives 1.01, so rounding starts from the short
  // decimal form, not the exact binary value. A result of zero loses its sign. Hexadecimal shows a
  // negative int as 32-bit two's complement. P multiplies by 100, so 0.125 gives 12.50 %. G turns
  // to an exponent once the digits before the point exceed the precision, as 12345 does with G3.
  const struct {
    eng::String got;
    const char16_t* expected;
  } cases[] = {
      {ExtStr::Format(u"{0:F2}", 3), u"3.00"},
      {ExtStr::Format(u"{0:f0}", 2.5f), u"3"},
      {ExtStr::Format(u"{0:F3}", -0.0004f), u"0.000"},
      {ExtStr::Format(u"{0:F}", 1.005f), u"1.01"},
      {ExtStr::Format(u"{0:D3}", 7), u"007"},
      {ExtStr::Format(u"{0:D3}", -7), u"-007"},
      {ExtStr::Format(u"{0:D}", -1234), u"-1234"},
      {ExtStr::Format(u"{0:X}", 255), u"FF"},
      {ExtStr::Format(u"{0:x4}", 255), u"00ff"},
      {ExtStr::Format(u"{0:X}", -1), u"FFFFFFFF"},
      {ExtStr::Format(u"{0:N0}", 1234567), u"1,234,567"},
      {ExtStr::Format(u"{0:N}", 1234.5f), u"1,234.50"},
      {ExtStr::Format(u"{0:N1}", -999.96f), u"-1,000.0"},
      {ExtStr::Format(u"{0:E}", 1500), u"1.500000E+003"},
      {ExtStr::Format(u"{0:e2}", 0.000123456f), u"1.23e-004"},
      {ExtStr::Format(u"{0:E0}", -9.5f), u"-1E+001"},
      {ExtStr::Format(u"{0:G}", 0.25f), u"0.25"},
      {ExtStr::Format(u"{0:G}", 12345678.0f), u"1.234568E+07"},
      {ExtStr::Format(u"{0:G3}", 12345), u"1.23E+04"},
      {ExtStr::Format(u"{0:g2}", 0.00001234f), u"1.2e-05"},
      {ExtStr::Format(u"{0:P}", 0.125f), u"12.50 %"},
      {ExtStr::Format(u"{0:P0}", 12), u"1,200 %"},
      {ExtStr::Format(u"{0:P1}", -0.5f), u"-50.0 %"},
      {ExtStr::Format(u"{0:F2}", std::numeric_limits<float>::infinity()), u"Infinity"},
      {ExtStr::Format(u"[{0,8:F2}][{1,-6:D3}]", 1.5f, 7), u"[    1.50][007   ]"},
      {ExtStr::Format(u"{0:}|{1}|{2}", 1.5f, true, u"a"), u"1.5|True|a"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << eng::ToUtf8(c.expected);
  // Formats a number's kind does not take, and texts that are no standard format.
  EXPECT_THROW(ExtStr::Format(u"{0:D3}", 1.5f), eng::FormatError);
  // The argument's type decides, not its value: 2.0f is whole but still a float, so X refuses it.
  EXPECT_THROW(ExtStr::Format(u"{0:X}", 2.0f), eng::FormatError);
  EXPECT_THROW(ExtStr::Format(u"{0:Q}", 1), eng::FormatError);
  EXPECT_THROW(ExtStr::Format(u"{0:F123}", 1), eng::FormatError);
}

// A value without a number form ignores its format part and gives its own text, still aligned.
TEST(StringFormatTest, FormatPartOfATextOrFlagIsIgnored) {
  // Even Q, which throws for a number, is passed over here. Only the width acts: "abc" in width 6
  // gets three spaces.
  const struct {
    eng::String got;
    const char16_t* expected;
  } cases[] = {
      {ExtStr::Format(u"[{0:F2}]", u"abc"), u"[abc]"},
      {ExtStr::Format(u"[{0:Q}]", u"abc"), u"[abc]"},
      {ExtStr::Format(u"[{0:0.00}]", u"abc"), u"[abc]"},
      {ExtStr::Format(u"[{0,6:F2}]", u"abc"), u"[   abc]"},
      {ExtStr::Format(u"[{0,-6:N1}]", u"abc"), u"[abc   ]"},
      {ExtStr::Format(u"[{0:N}]", true), u"[True]"},
      {ExtStr::Format(u"[{0:D3}]", false), u"[False]"},
      {ExtStr::Format(u"[{0,7:X}]", false), u"[  False]"},
      {ExtStr::Format(u"[{0,-5:F2}|{1,3:E}]", true, u"a"), u"[True |  a]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << eng::ToUtf8(c.expected);
}

TEST(StringFormatTest, KeyValueFilling) {
  EXPECT_EQ(ExtStr::Fmt(u"LEVEL (data)", u"(data)", 5), u"LEVEL 5");
  // With a single pair, a value whose key is not in the text is appended at the end. With two
  // pairs, as below, an absent key adds nothing.
  EXPECT_EQ(ExtStr::Fmt(u"LEVEL (data)", u"x", 5), u"LEVEL (data)5");
  EXPECT_EQ(ExtStr::Fmt(u"LEVEL (data)", u"x", 1, u"(data)", 5), u"LEVEL 5");
  EXPECT_EQ(ExtStr::Fmt(u"LEVEL (data)", u"x", 1, u"y", 5), u"LEVEL (data)");
  // A key without a value leaves the text unchanged.
  EXPECT_EQ(ExtStr::Fmt(u"LEVEL (data)", u"(data)"), u"LEVEL (data)");
  EXPECT_THROW(ExtStr::Fmt(u"a", u"", 1), eng::ArgumentError);
}

}  // namespace
