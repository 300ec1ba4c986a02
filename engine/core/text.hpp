#pragma once
// The system's text type: 16-bit units. Positions and lengths count units. UTF-8 only at the edges.
#include <string>
#include <string_view>

namespace eng {

using String = std::u16string;

// Invalid sequences become U+FFFD; never throws.
std::string ToUtf8(std::u16string_view text);
String FromUtf8(std::string_view text);

}  // namespace eng
