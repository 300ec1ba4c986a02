/*
 * Feeds UTF-16 strings to ParseRichText and checks the code point and colour of the characters it
 * returns. The cases cover tag removal, nesting, base alpha, the switch that turns tags off, and
 * surrogates. They share no state, only a helper that joins code points back into a string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/rich_text.hpp"

namespace eng {
namespace {

// Narrows each code point to one UTF-16 unit, so it suits only text below U+10000; the surrogate
// test compares code points directly.
std::u16string Plain(const std::vector<RichChar>& chars) {
  std::u16string out;
  for (const RichChar& c : chars) out += static_cast<char16_t>(c.codePoint);
  return out;
}

TEST(RichTextTest, TagsColourTheirTextAndAreRemoved) {
  struct Case {
    std::u16string_view text;
    std::u16string plain;
    Color inner;  // colour of 'x'
  };
  const Color base(0.2f, 0.4f, 0.6f, 1.0f);
  for (const Case& c : {
           Case{u"a<color=#ff0000>x</color>b", u"axb", Color::red},
           Case{u"a<color=red>x</color>b", u"axb", Color::red},
           Case{u"a<color=#00f>x</color>b", u"axb", Color::blue},
           Case{u"a<color=#00ff0080>x</color>b", u"axb", Color(0, 1, 0, 128 / 255.0f)},
           Case{u"a<color=\"orange\">x</color>b", u"axb", Color32(255, 165, 0, 255)},
           Case{u"a<color=whitte>x</color>b", u"axb", base},  // unknown name: ignored
           Case{u"a<color=#12>x</color>b", u"axb", base},     // malformed: ignored
           Case{u"a<b>x</b>", u"a<b>x</b>", base},            // not a colour tag: text
           Case{u"a<color=red x", u"a<color=red x", base},    // unclosed: text
       }) {
    const auto chars = ParseRichText(c.text, base);
    ASSERT_EQ(Plain(chars), c.plain) << std::string(c.text.begin(), c.text.end());
    // The result is used without a check for the end: the assertion above has stopped the test
    // unless the text is as expected, and every expected text holds an x.
    const auto x = std::find_if(chars.begin(), chars.end(), [](const RichChar& r) { return r.codePoint == U'x'; });
    EXPECT_EQ(x->color, c.inner) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(chars.front().color, base);
  }
}

TEST(RichTextTest, TagsNestAndRestoreTheOuterColour) {
  // A closing tag brings back the enclosing colour, not the base: c is red again after blue ends,
  // and only d is white.
  const auto chars = ParseRichText(u"<color=red>a<color=blue>b</color>c</color>d", Color::white);
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[0].color, Color::red);
  EXPECT_EQ(chars[1].color, Color::blue);
  EXPECT_EQ(chars[2].color, Color::red);
  EXPECT_EQ(chars[3].color, Color::white);
}

TEST(RichTextTest, TagAlphaIsScaledByTheBaseAlpha) {
  const auto chars = ParseRichText(u"<color=red>a</color>", Color(1, 1, 1, 0.5f));
  EXPECT_EQ(chars[0].color, Color(1, 0, 0, 0.5f));
}

TEST(RichTextTest, WithoutRichTextTagsAreText) {
  EXPECT_EQ(Plain(ParseRichText(u"<color=red>a</color>", Color::white, false)), u"<color=red>a</color>");
}

TEST(RichTextTest, SurrogatePairsBecomeOneCodePoint) {
  // Four units go in and three characters come out: the lone high surrogate becomes U+FFFD without
  // swallowing the '!' after it.
  const auto chars = ParseRichText(u"\U0001F436\xD800!", Color::white);
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[0].codePoint, U'\U0001F436');
  EXPECT_EQ(chars[1].codePoint, U'\uFFFD');
  EXPECT_EQ(chars[2].codePoint, U'!');
}

}  // namespace
}  // namespace eng
