#pragma once
// Colour tags in text: <color=#rgb>, <color=#rgba>, <color=#rrggbb>, <color=#rrggbbaa> or <color=name>, closed
// by </color>; tags nest. A tag with an unknown name or a malformed value is removed and keeps the enclosing
// colour. A '<' that starts no tag is text.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"

namespace eng {

struct RichChar {
  char32_t codePoint;
  Color color;
};

// The code points of text with their colours; base is the colour outside any tag. A tag colour replaces the
// base's red, green and blue, and its alpha is multiplied by the base's. Without rich, every code point is text.
std::vector<RichChar> ParseRichText(std::u16string_view text, Color base, bool rich = true);

// A colour name of the tags ("red", "orange", ...) or a hex form ("#ff0000"); nothing when unknown.
std::optional<Color> ParseTagColor(std::u16string_view value);

}  // namespace eng
