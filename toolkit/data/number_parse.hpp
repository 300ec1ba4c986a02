#pragma once
// Reading integer and float texts in a culture. Integer text: blanks, an optional leading sign,
// digits 0-9, blanks. Float text: blanks, an optional leading sign, digits with an optional decimal
// mark (group separators allowed among the digits before it), an optional exponent ("e" or "E",
// an optional sign, digits), blanks; or the culture's NaN or (signed) infinity symbol. Floats
// beyond the float range read as infinities. Never throws; any input is safe.
#include <string_view>

#include "toolkit/values/culture.hpp"

namespace Velmor {

enum class ParseStatus { Ok, Format, Overflow };

ParseStatus ParseIntText(std::u16string_view text, int& out, const Culture& culture = Culture::Invariant());
ParseStatus ParseFloatText(std::u16string_view text, float& out, const Culture& culture = Culture::Invariant());

// The culture's group separator ("," for the invariant culture).
eng::String GroupSeparator(const Culture& culture);

}  // namespace Velmor
