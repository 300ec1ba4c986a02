/*
 * Checks conversion between UTF-8 and UTF-16 and the reading of single code points, with the rule
 * that broken input turns into U+FFFD instead of failing.
 */
#include "engine/core/text.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Text, Utf8RoundTripsEveryPlane) {
  // The last sample is one zero character, which is lost if a conversion treats zero as the end of
  // the text.
  const String samples[] = {u"", u"dogflow", u"过关成功", u"a\u00e9\u20ac", u"\U0001F415 dog", String(1, u'\0')};
  for (const String& sample : samples) EXPECT_EQ(FromUtf8(ToUtf8(sample)), sample);
  EXPECT_EQ(ToUtf8(u"\U0001F415"), "\xF0\x9F\x90\x95");
}

TEST(Text, BrokenInputBecomesReplacementCharacters) {
  struct Case {
    std::string_view utf8;
    String expected;
  };
  // A sequence cut short gives one replacement; in the overlong, surrogate and out of range forms
  // each byte gives one. The split literal keeps b from being read as part of the hex escape.
  const Case cases[] = {
      {"\xC3", u"\uFFFD"},              // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},    // overlong form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"a\xFF" "b", u"a\uFFFDb"},       // not a lead byte
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.expected) << c.utf8;
  EXPECT_EQ(ToUtf8(u"a\xD800z"), "a\xEF\xBF\xBDz") << "a lone surrogate";
}

TEST(Text, NextCodePointJoinsSurrogatePairs) {
  // Four units: a, the two halves of a pair, and a low surrogate alone. The index therefore goes
  // 1, 3, 4, and the lone half still moves it on by one.
  const String text = u"a\U0001F415\xDC00";
  std::size_t index = 0;
  EXPECT_EQ(NextCodePoint(text, index), U'a');
  EXPECT_EQ(NextCodePoint(text, index), U'\U0001F415');
  EXPECT_EQ(index, 3u);
  EXPECT_EQ(NextCodePoint(text, index), U'\uFFFD');
  EXPECT_EQ(index, text.size());
}

}  // namespace
}  // namespace eng
