/*
 * Lays out text in steps shared by drawing and measuring: Shape parses the colours, looks up the
 * advance of each character and has BreakLines cut the list into lines, then SizeOf takes the
 * widest line and the total height. MeasureText stops there, while LayoutText goes on to align
 * each line and place the glyph quads.
 */
#include "engine/ui/text_layout.hpp"

#include <algorithm>

#include "engine/ui/rich_text.hpp"

namespace eng {
namespace {

struct Line {
  std::size_t begin;
  std::size_t end;
  float width;  // without trailing spaces
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

struct Shaped {
  Ref<Font> font;
  std::vector<RichChar> chars;
  // One per entry of chars, at the same index; lines hold half-open index ranges into both.
  std::vector<float> advances;
  std::vector<Line> lines;
  float lineHeight = 0.0f;
};

float Width(const Shaped& s, std::size_t begin, std::size_t end) {
  while (end > begin && IsSpace(s.chars[end - 1].codePoint)) --end;
  float w = 0.0f;
  for (std::size_t k = begin; k < end; ++k) w += s.advances[k];
  return w;
}

void BreakLines(Shaped& s, float wrapWidth) {
  const auto& chars = s.chars;
  std::size_t lineStart = 0;
  std::size_t lastBreak = 0;  // a break may come before this index; 0 = none yet
  float x = 0.0f;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    const char32_t c = chars[k].codePoint;
    if (c == U'\n') {
      s.lines.push_back({lineStart, k, Width(s, lineStart, k)});
      lineStart = k + 1;
      lastBreak = 0;
      x = 0.0f;
      continue;
    }
    // A space does not trigger a wrap; it may run past the width, since Width leaves out spaces at
    // a line's end.
    if (wrapWidth > 0.0f && k > lineStart && !IsSpace(c)) {
      const char32_t prev = chars[k - 1].codePoint;
      if (IsSpace(prev) || IsCjk(c) || IsCjk(prev)) lastBreak = k;
      if (x + s.advances[k] > wrapWidth) {
        // Without an earlier break the word is cut at k. With advances of 10 and a width of 50,
        // "aaa bbb" overflows at index 5 and breaks at 4, the first b.
        const std::size_t end = lastBreak > lineStart ? lastBreak : k;
        s.lines.push_back({lineStart, end, Width(s, lineStart, end)});
        lineStart = end;
        lastBreak = 0;
        x = 0.0f;
        // Characters between the break and k move to the new line, so their advances count towards
        // its width.
        for (std::size_t j = lineStart; j < k; ++j) x += s.advances[j];
      }
    }
    x += s.advances[k];
  }
  // The last line has no newline to close it; empty text also ends up here and gets one line of
  // zero width.
  s.lines.push_back({lineStart, chars.size(), Width(s, lineStart, chars.size())});
}

Shaped Shape(std::u16string_view text, const TextSettings& settings, float wrapWidth) {
  Shaped s;
  s.font = settings.font.IsNull() ? Font::Default() : settings.font;
  s.chars = ParseRichText(text, settings.color, settings.richText);
  s.advances.reserve(s.chars.size());
  for (const RichChar& c : s.chars)
    s.advances.push_back(c.codePoint == U'\n' ? 0.0f : s.font->GetGlyph(c.codePoint, settings.fontSize).advance);
  s.lineHeight = s.font->LineHeight(settings.fontSize);
  BreakLines(s, settings.wordWrap ? wrapWidth : 0.0f);
  return s;
}

Vector2 SizeOf(const Shaped& s) {
  float w = 0.0f;
  for (const Line& line : s.lines) w = std::max(w, line.width);
  return {w, s.lineHeight * static_cast<float>(s.lines.size())};
}

}  // namespace

TextLayout LayoutText(std::u16string_view text, const TextSettings& settings, Vector2 boxSize) {
  Shaped s = Shape(text, settings, boxSize.x);
  TextLayout layout;
  layout.font = s.font;
  layout.size = SizeOf(s);
  layout.lineCount = static_cast<int>(s.lines.size());
  const float ascent = s.font->Ascent(settings.fontSize);
  // Top edge of the whole block: with 40 of text in a box of 100, upper gives 100, middle 70 and
  // lower 40.
  const float blockTop = layout.size.y + (boxSize.y - layout.size.y) * AnchorY(settings.alignment);
  for (std::size_t i = 0; i < s.lines.size(); ++i) {
    const Line& line = s.lines[i];
    float pen = (boxSize.x - line.width) * AnchorX(settings.alignment);
    const float baseline = blockTop - ascent - s.lineHeight * static_cast<float>(i);
    for (std::size_t k = line.begin; k < line.end; ++k) {
      const Glyph& glyph = s.font->GetGlyph(s.chars[k].codePoint, settings.fontSize);
      // A negative page gives no quad, yet the pen still advances below.
      if (glyph.page >= 0)
        layout.quads.push_back({glyph.page,
                                Rect(pen + glyph.offset.x, baseline + glyph.offset.y, glyph.size.x, glyph.size.y),
                                glyph.uv, s.chars[k].color});
      pen += s.advances[k];
    }
  }
  return layout;
}

Vector2 MeasureText(std::u16string_view text, const TextSettings& settings, float wrapWidth) {
  return SizeOf(Shape(text, settings, wrapWidth));
}

}  // namespace eng
