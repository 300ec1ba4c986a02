#pragma once
// Places the glyphs of a text in a box: lines broken at '\n' and, with word wrap, at spaces and between CJK
// characters (a word wider than the box breaks between letters); lines aligned in the box by the anchor.
// Coordinates are pixels, y up, origin at the box's lower-left corner.
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text_anchor.hpp"

namespace eng {

struct TextSettings {
  Ref<Font> font;  // null: Font::Default()
  int fontSize = 14;
  Color color = Color::white;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  bool richText = true;
};

struct GlyphQuad {
  int page;
  Rect rect;
  Rect uv;
  Color color;
};

struct TextLayout {
  Ref<Font> font;
  std::vector<GlyphQuad> quads;
  Vector2 size;  // widest line, and line count times line height
  int lineCount = 0;
};

// boxSize.x is the wrap width (word wrap only when it is above 0).
TextLayout LayoutText(std::u16string_view text, const TextSettings& settings, Vector2 boxSize);
// The size LayoutText gives the text, wrapped at wrapWidth when word wrap is set and wrapWidth is above 0.
Vector2 MeasureText(std::u16string_view text, const TextSettings& settings, float wrapWidth = 0.0f);

}  // namespace eng
