#pragma once
// The system's text type: 16-bit units. Positions and lengths count units. UTF-8 only at the edges.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

using String = std::u16string;

// Invalid sequences become U+FFFD; never throws.
std::string ToUtf8(std::u16string_view text);
String FromUtf8(std::string_view text);

// The code point at index; index moves past it (two units for a surrogate pair). A lone surrogate reads as
// U+FFFD.
char32_t NextCodePoint(std::u16string_view text, std::size_t& index) noexcept;

}  // namespace eng
