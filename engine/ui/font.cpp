/*
 * Loads a face with stb_truetype and draws its glyphs on demand into square atlas pages. GetGlyph
 * looks in a cache first; on a miss it measures the glyph, draws a bitmap, asks Place for room and
 * copies the coverage into the page's alpha. Pages fill shelf by shelf, and a placed glyph is not
 * moved, so texture coordinates already handed out stay right. The measuring methods use the same
 * scale as the drawing, which keeps text lines and glyphs in step.
 */
#include "engine/ui/font.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/assets.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/ui/ui_state.hpp"

namespace eng {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;

std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ArgumentError("Font: cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A page lives as long as its font.
Ref<Texture2D> NewPage(Font& font) {
  const detail::AssetLifeScope life(detail::LifeOf(Ref<Object>::FromThis(&font)));
  auto page = MakeRef<Texture2D>(kPageSize, kPageSize);
  auto bytes = page->RawRgba();
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    // White everywhere with only the alpha written later, so filtering at a glyph's edge does not
    // mix in a dark colour.
    bytes[i] = bytes[i + 1] = bytes[i + 2] = 255;
    bytes[i + 3] = 0;
  }
  page->Apply();
  return page;
}

}  // namespace

struct Font::Face {
  // stbtt_fontinfo points into these bytes instead of copying them, so they must stay unchanged
  // for as long as info is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
};

Font::Font(String name) : Object(std::move(name)) {}
Font::~Font() = default;

Ref<Font> Font::Load(const std::filesystem::path& file, int faceIndex) {
  auto face = std::make_unique<Face>();
  face->data = ReadFile(file);
  // Picks a face within a collection; in a file with a single font only index 0 gives a valid
  // offset.
  const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), faceIndex);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset))
    throw ArgumentError("Font: no face " + std::to_string(faceIndex) + " in " + file.string());
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
  auto font = MakeRef<Font>(FromUtf8(file.stem().string()));
  font->face_ = std::move(face);
  return font;
}

const std::vector<std::filesystem::path>& Font::SystemFontFiles() {
  static const std::vector<std::filesystem::path> files = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  return files;
}

// Takes the first listed file that exists and keeps it for later calls. If that file cannot be
// loaded, the error goes to the caller and the next file is not tried.
Ref<Font> Font::Default() {
  Ref<Font>& font = detail::ModuleState<detail::UiState>().defaultFont;
  if (!font.IsNull()) return font;
  std::string tried;
  for (const auto& file : SystemFontFiles()) {
    if (std::filesystem::exists(file)) {
      const detail::AssetLifeScope life(detail::AssetLife::Engine);  // kept across scene loads
      font = Load(file);
      return font;
    }
    tried += (tried.empty() ? "" : ", ") + file.string();
  }
  throw InvalidOperation("Font: no system font found (tried " + tried +
                         "); install fonts-wqy-microhei or fonts-dejavu-core");
}

// Pixels per font unit, with pixelSize as the height of the em square and sizes below 1 taken as
// 1. In a 2048-unit em at size 16, an ascent of 1536 units becomes 12 pixels.
float Font::Scale(int pixelSize) const {
  return stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(std::max(pixelSize, 1)));
}

float Font::Ascent(int pixelSize) const { return face_->ascent * Scale(pixelSize); }
float Font::Descent(int pixelSize) const { return face_->descent * Scale(pixelSize); }
// The descent is negative below the baseline, so subtracting it adds its depth: 1536 - (-512) with
// no gap is 2048 units.
float Font::LineHeight(int pixelSize) const {
  return (face_->ascent - face_->descent + face_->lineGap) * Scale(pixelSize);
}

// Index 0 is the font's missing-glyph shape, which GetGlyph draws for such a code point.
bool Font::HasGlyph(char32_t codePoint) const {
  return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint)) != 0;
}

// Gives the glyph's lower left texel in x and y and returns its page. On a new page a 10 by 12
// glyph lands at (1, 1) and moves shelfX_ to 11, so the next one starts at 12 with one clear texel
// between them.
int Font::Place(int w, int h, int& x, int& y) {
  // Checked before anything changes; a glyph over 1022 texels either way would not fit even an
  // empty page.
  if (w + 2 * kPadding > kPageSize || h + 2 * kPadding > kPageSize)
    throw ArgumentError("Font: glyph larger than an atlas page");
  if (pages_.empty()) pages_.push_back(NewPage(*this));
  // Comes before the page test, because starting a new shelf raises the shelfY_ that test reads.
  if (shelfX_ + w + kPadding > kPageSize) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  // Also reached without a new shelf, when a taller glyph would pass the top of the page. Room
  // left on older pages is not used again.
  if (shelfY_ + h + 2 * kPadding > kPageSize) {
    pages_.push_back(NewPage(*this));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + kPadding);
  return static_cast<int>(pages_.size()) - 1;
}

const Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  // Size in the high half, code point in the low: size 16 and "A" give 0x1000000041. The clamp
  // above keeps a negative size from reaching the key.
  const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  const float scale = Scale(pixelSize);
  const int index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint));
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, index, &advance, &bearing);
  Glyph glyph;
  glyph.advance = advance * scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face_->info, index, scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0;
  const int h = y1 - y0;
  // A glyph without a box, such as a space, keeps just its advance and takes no room in the atlas.
  if (w > 0 && h > 0) {
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    stbtt_MakeGlyphBitmap(&face_->info, bitmap.data(), w, h, w, scale, scale, index);
    int px = 0, py = 0;
    glyph.page = Place(w, h, px, py);
    Texture2D& page = *pages_[static_cast<std::size_t>(glyph.page)];
    auto bytes = page.RawRgba();
    // Bitmap rows run top down, texture rows bottom up.
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col)
        bytes[(static_cast<std::size_t>(py + h - 1 - row) * kPageSize + static_cast<std::size_t>(px + col)) * 4 + 3] =
            bitmap[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col)];
    page.Apply();
    constexpr float inv = 1.0f / kPageSize;
    // The page size is a power of two, so these divisions are exact in a float.
    glyph.uv = Rect(px * inv, py * inv, w * inv, h * inv);
    glyph.size = Vector2(static_cast<float>(w), static_cast<float>(h));
    // Font bitmaps count y downwards from the baseline, so the sign turns: a "g" reaching 3 pixels
    // below it has y1 = 3 and an offset of -3, the bottom edge of its quad.
    glyph.offset = Vector2(static_cast<float>(x0), static_cast<float>(-y1));
  }
  return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace eng
