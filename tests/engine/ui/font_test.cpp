/*
 * Looks up glyphs in the default font and checks their metrics, the pixels drawn for them and
 * their place in the texture pages. Tests that need a real font skip themselves on machines where
 * none of the known font files exist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/errors/error_kinds.hpp"
#include "engine/ui/font.hpp"

namespace eng {
namespace {

bool AnySystemFont() {
  for (const auto& file : Font::SystemFontFiles())
    if (std::filesystem::exists(file)) return true;
  return false;
}

// Coverage summed over the glyph's place in its page.
int Coverage(const Font& font, const Glyph& glyph) {
  // The page has to be 0 or more; a glyph without pixels has page -1, which would index far
  // outside the list.
  const Ref<Texture2D>& page = font.Pages()[static_cast<std::size_t>(glyph.page)];
  // The uv values are fractions of the page, so they are scaled back to pixels. The sum takes the
  // fourth byte of each pixel, its alpha.
  const int x0 = static_cast<int>(glyph.uv.x * static_cast<float>(page->Width()));
  const int y0 = static_cast<int>(glyph.uv.y * static_cast<float>(page->Height()));
  int sum = 0;
  for (int y = y0; y < y0 + static_cast<int>(glyph.size.y); ++y)
    for (int x = x0; x < x0 + static_cast<int>(glyph.size.x); ++x) sum += page->RawRgba()[(y * page->Width() + x) * 4 + 3];
  return sum;
}

TEST(FontTest, LatinAndChineseGlyphsRasterise) {
  if (!AnySystemFont()) GTEST_SKIP() << "no system font file installed (fonts-wqy-microhei or fonts-dejavu-core)";
  auto font = Font::Default();
  const bool cjk = font->HasGlyph(U'过');
  for (char32_t c : std::u32string(U"Ag过关成功")) {
    if (c > 0x7F && !cjk) continue;
    const Glyph& glyph = font->GetGlyph(c, 30);
    ASSERT_GE(glyph.page, 0) << static_cast<unsigned>(c);
    EXPECT_GT(glyph.advance, 0.0f);
    EXPECT_GT(Coverage(*font, glyph), 0) << static_cast<unsigned>(c);
  }
  // The Latin letters have been checked by now; the skip records that the Chinese ones were not.
  if (!cjk) GTEST_SKIP() << "the font found has no CJK glyphs";
}

TEST(FontTest, SpaceHasAdvanceButNoPixels) {
  if (!AnySystemFont()) GTEST_SKIP() << "no system font file installed";
  const Glyph& space = Font::Default()->GetGlyph(U' ', 20);
  EXPECT_EQ(space.page, -1);
  EXPECT_GT(space.advance, 0.0f);
}

TEST(FontTest, GlyphsKeepTheirPlaceAndSizesAreSeparate) {
  if (!AnySystemFont()) GTEST_SKIP() << "no system font file installed";
  auto font = Font::Default();
  // Copies, not references, so the first results stay fixed while later lookups are compared with
  // them.
  const Glyph small = font->GetGlyph(U'W', 12);
  const Glyph large = font->GetGlyph(U'W', 48);
  EXPECT_GT(large.size.y, small.size.y);
  EXPECT_EQ(font->GetGlyph(U'W', 12).uv, small.uv);
  EXPECT_NE(large.uv, small.uv);
}

TEST(FontTest, MissingFileIsAnArgumentError) {
  EXPECT_THROW(Font::Load("/nonexistent/font.ttf"), ArgumentError);
}

}  // namespace
}  // namespace eng
