#pragma once
// A TrueType font (or one face of a collection). Glyphs are rasterised on first use, per pixel size, into
// atlas pages: white textures whose alpha is the glyph's coverage. A glyph keeps its place once made.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/texture2d.hpp"

namespace eng {

struct Glyph {
  int page = -1;   // atlas page; -1 when the glyph has no pixels (a space)
  Rect uv;         // texture coordinates in its page
  Vector2 size;    // pixels
  Vector2 offset;  // from the pen on the baseline to the bitmap's lower-left corner, y up
  float advance = 0.0f;
};

class Font : public Object {
 public:
  // Face index of a collection (.ttc); ArgumentError when the file cannot be read or holds no such face.
  static Ref<Font> Load(const std::filesystem::path& file, int faceIndex = 0);
  // The CJK-capable system font, else a Latin fallback; InvalidOperation naming the files tried when none exists.
  static Ref<Font> Default();
  // The files Default tries, in order.
  static const std::vector<std::filesystem::path>& SystemFontFiles();

  explicit Font(String name);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Pixel size is the em size in pixels; sizes below 1 count as 1.
  const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
  bool HasGlyph(char32_t codePoint) const;
  float Ascent(int pixelSize) const;
  // Negative: below the baseline.
  float Descent(int pixelSize) const;
  // Baseline to baseline.
  float LineHeight(int pixelSize) const;
  const std::vector<Ref<Texture2D>>& Pages() const noexcept { return pages_; }

 private:
  struct Face;

  float Scale(int pixelSize) const;
  // Places a w x h bitmap; the page and its lower-left corner.
  int Place(int w, int h, int& x, int& y);

  std::unique_ptr<Face> face_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<Ref<Texture2D>> pages_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace eng
