/*
 * Checks the string builders behind generated C# source and the comments drawn in block letters.
 * AddTab, Func, RoVar and CrtClass return text whose tabs and newlines matter, so results are
 * compared whole. GetComment looks a character up in charDataStr and takes the six columns at the
 * same position from the rows of charDataArr. The glyph table is therefore tested first for its
 * layout and then through the comments made from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/editor/source_text.hpp"

namespace {

using namespace Velmor;

TEST(SourceText, AddTab) {
  struct Case {
    eng::String file;
    int n;
    eng::String expected;
  };
  // Tabs go in front of the text and after every newline, even when nothing follows. That is why
  // "a\n" with 2 ends in two tabs and an empty string becomes a single tab.
  for (const Case& c : std::vector<Case>{{u"a\nb", 1, u"\ta\n\tb"},
                                         {u"a\n", 2, u"\t\ta\n\t\t"},
                                         {u"", 1, u"\t"},
                                         {u"\n\n", 1, u"\t\n\t\n\t"},
                                         {u"a", 0, u"a"}})
    EXPECT_EQ(IO::AddTab(c.file, c.n), c.expected) << eng::ToUtf8(c.file);
  EXPECT_EQ(IO::AddTab(u"x"), u"\tx");
}

TEST(SourceText, Functions) {
  // The three flags select the summary form, public and static. After the parameters come the
  // indent, a flag that spreads the body over several lines, and the number of additional newlines
  // at the end.
  EXPECT_EQ(IO::Func(u"", false, true, true, u"bool", u"IsA", u"this E a", 1, false, 0, {u"return a == E.A;"}),
            u"\tpublic static bool IsA(this E a) { return a == E.A; }\n");
  // The closing line has its own newline, so a count of 2 gives three in a row.
  EXPECT_EQ(IO::Func(u"", false, true, false, u"void", u"F", u"", 0, true, 2, {u"a();", u"b();"}),
            u"public void F() {\n\ta();\n\tb();\n}\n\n\n");
  // An empty body still gets its indented line in the long form. In the short form, tested below,
  // it leaves two spaces between the braces.
  EXPECT_EQ(IO::Func(u"sum", true, false, true, u"int", u"G", u"int x", 1, true, 0, {}),
            u"\t///<summary>sum</summary>\n\tstatic int G(int x) {\n\t\t\n\t}\n");
  // With the first flag off, the note becomes a plain comment instead of a summary element.
  EXPECT_EQ(IO::Func(u"note", false, false, false, u"int", u"H", u"", 0, false, 0, {}), u"// note\nint H() {  }\n");
}

TEST(SourceText, FieldsAndClasses) {
  EXPECT_EQ(IO::RoVar(u"", u"int", u"N", u"3"), u"\tpublic static readonly int N = 3;\n\n");
  EXPECT_EQ(IO::RoVar(u"count", u"int", u"N", u"3"),
            u"\t///<summary>count</summary>\n\tpublic static readonly int N = 3;\n\n");
  // Absent usings and an empty list both give no using lines and no blank line before the class.
  EXPECT_EQ(IO::CrtClass(false, false, false, u"C", u"\tint x;\n", std::nullopt), u"public class C {\n\tint x;\n}");
  // The namespace moves the class and its body one tab further in, so the field passed with one
  // tab comes out with two.
  EXPECT_EQ(IO::CrtClass(true, true, true, u"C", u"\tint x;\n", std::vector<eng::String>{u"A", u"B.C"}),
            u"using A;\nusing B.C;\n\nnamespace Velmor {\n\tpublic static partial class C {\n\t\tint x;\n\t}\n}");
  EXPECT_EQ(IO::CrtClass(false, true, false, u"C", u"", std::vector<eng::String>{}), u"public static class C {\n}");
}

}  // namespace

namespace {

using Velmor::IO::GetComment;

// The four letter rows of one glyph, five columns of drawing and a blank one. The accent row above
// them is not included.
const eng::String kA[] = {u"\u2584\u2580\u2580\u2580\u2584 ", u"\u2588\u2584\u2584\u2584\u2588 ", u"\u2588   \u2588 ",
                          u"\u2580   \u2580 "};
const eng::String kQuestion[] = {u"\u2584\u2580\u2580\u2580\u2584 ", u"   \u2584\u2580 ", u"  \u2580   ",
                                 u"  \u2580   "};

TEST(BlockLetters, TheGlyphTable) {
  const eng::String& str = Velmor::IO::charDataStr;
  EXPECT_EQ(str, u"АБВГДЕЁЖЗИЙКЛМНОӨПРСТУҮФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмноөпрстуүфхцчшщъыьэюя"
                 u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz`1234567890-=~!@#$%^&*()_+[]\\;',./{}|:\"<>? ");
  // At six columns per glyph, 165 characters need rows of 990. Adding a character to one table
  // without the other shifts or cuts the glyphs after it.
  ASSERT_EQ(str.size(), 165u);
  const auto& arr = Velmor::IO::charDataArr;
  // Row 0 holds the accents and rows 1 to 4 the letter itself.
  for (std::size_t r = 0; r < 5; ++r) {
    ASSERT_EQ(arr[r].size(), 990u);
    for (std::size_t g = 0; g < 165; ++g) {
      // Glyph g covers columns 6g to 6g + 5, so glyph 1 starts at column 6.
      const eng::String glyph = arr[r].substr(6 * g, 6);
      EXPECT_EQ(glyph.find_first_not_of(u" \u2580\u2584\u2588"), eng::String::npos);
      EXPECT_EQ(glyph[5], u' ') << "a blank column after each glyph";
      const bool accented = str[g] == u'Ё' || str[g] == u'Й';
      if (r == 0 && !accented) {
        EXPECT_EQ(glyph, u"      ") << "accents only on Ё and Й";
      }
    }
    EXPECT_EQ(arr[r].substr(6 * 164), u"      ") << "the blank";
  }
  EXPECT_NE(arr[0].substr(6 * str.find(u'Ё'), 6), u"      ");
  EXPECT_NE(arr[0].substr(6 * str.find(u'Й'), 6), u"      ");
}

TEST(BlockLetters, CommentLines) {
  eng::String a;
  eng::String word;
  // Text is joined row by row: an output line holds the same row of every glyph in the word.
  for (int r = 0; r < 4; ++r) {
    a += u"\n\t// " + kA[r];
    word += u"\n\t// " + kA[r] + kQuestion[r] + kA[r];
  }
  EXPECT_EQ(GetComment(u"A"), a);
  EXPECT_EQ(GetComment(u"A?A"), word);
  EXPECT_EQ(GetComment(u"A\r\nA"), a + a) << "a carriage return has no glyph";
  EXPECT_EQ(GetComment(u"A\u00A7"), a) << "nor has a character outside the table";
  // Empty text counts as one empty line and still gives four bare comment prefixes.
  EXPECT_EQ(GetComment(u""), u"\n\t// \n\t// \n\t// \n\t// ");
  eng::String tab;
  // Four blanks of six columns make 24.
  for (int r = 0; r < 4; ++r) tab += u"\n\t// " + eng::String(24, u' ');
  EXPECT_EQ(GetComment(u"\t"), tab) << "four blank glyphs";
  // A tab pads to the next multiple of tabSize columns; with no size it adds nothing.
  const eng::String padded = GetComment(u"A\tA", 4);
  // The prefix takes 5 characters and the first A 6. The tab then fills glyph columns 1 to 3 with
  // 3 * 6 = 18 blanks, which puts the second A at column 4.
  EXPECT_EQ(padded.substr(0, 5 + 6 + 18 + 6), u"\n\t// " + kA[0] + eng::String(18, u' ') + kA[0]);
  EXPECT_EQ(GetComment(u"A\tA", 0), GetComment(u"AA"));
  EXPECT_EQ(GetComment(u"\tA", 2), GetComment(u"  A"));
  // Ё or Й among the text adds the accent row to every line.
  const eng::String yo = GetComment(u"Ё");
  EXPECT_EQ(std::count(yo.begin(), yo.end(), u'\n'), 5);
  // Eleven characters are the 5 of the prefix and the 6 of one glyph, here from the accent row.
  EXPECT_EQ(yo.substr(0, 11), u"\n\t//  \u2580 \u2580  ");
  const eng::String small = GetComment(u"ёA");
  EXPECT_EQ(std::count(small.begin(), small.end(), u'\n'), 4) << "only the capitals";
  const eng::String two = GetComment(u"Й\nA");
  // Looks at the last five lines of 11 characters each. The second text line has no accent of its
  // own, but gets a blank accent row because the first one has Й.
  EXPECT_EQ(two.substr(two.size() - 5 * 11), u"\n\t// " + eng::String(6, u' ') + u"\n\t// " + kA[0] + u"\n\t// " +
                                                 kA[1] + u"\n\t// " + kA[2] + u"\n\t// " + kA[3]);
}

}  // namespace
