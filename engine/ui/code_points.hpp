#pragma once
// Code points of 16-bit text: surrogate pairs join, a lone surrogate reads as U+FFFD.
#include <cstddef>
#include <string_view>

namespace eng {

// The code point at index; index moves past it (two units for a pair).
char32_t NextCodePoint(std::u16string_view text, std::size_t& index) noexcept;

}  // namespace eng
