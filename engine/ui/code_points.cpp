/*
 * Decodes UTF-16 one code point per call, moving the caller's index along.
 */
#include "engine/ui/code_points.hpp"

namespace eng {

char32_t NextCodePoint(std::u16string_view text, std::size_t& index) noexcept {
  // Unchecked, so index must be below text.size().
  const char32_t unit = text[index++];
  // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  if (unit >= 0xD800 && unit <= 0xDBFF && index < text.size() && text[index] >= 0xDC00 && text[index] <= 0xDFFF)
    return 0x10000 + ((unit - 0xD800) << 10) + (text[index++] - 0xDC00);
  if (unit >= 0xD800 && unit <= 0xDFFF) return 0xFFFD;
  return unit;
}

}  // namespace eng
