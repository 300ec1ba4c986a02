#pragma once
// Rgx: regular expressions over 16-bit texts through ICU, without options. "\w" and "\W" mean
// letters, marks, decimal digits and connector punctuation (or not), "\s" and "\S" Unicode white
// space (or not), "\d" and "\D" decimal digits (or not). An invalid pattern raises eng::ArgumentError.
#include <string_view>
#include <vector>

#include "engine/core/text.hpp"

namespace Velmor::Rgx {

inline constexpr std::u16string_view I = u"[-+]?[0-9]+";
inline constexpr std::u16string_view F = u"[-+]?[0-9]*\\.?[0-9]+";
inline constexpr std::u16string_view Fe = u"[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?";
inline constexpr std::u16string_view Hex = u"[0-9A-Fa-f]+";
inline constexpr std::u16string_view HexCol = u"#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))";

bool IsMatch(std::u16string_view input, std::u16string_view pattern);
// Every match, left to right, replaced; "$n" is group n's text, "$$" a single "$".
eng::String Rpl(std::u16string_view input, std::u16string_view pattern, std::u16string_view replacement);
eng::String Rmv(std::u16string_view input, std::u16string_view pattern);
// The pieces between matches (empty ones kept), each match's captured groups between them.
std::vector<eng::String> Split(std::u16string_view input, std::u16string_view pattern);

}  // namespace Velmor::Rgx
