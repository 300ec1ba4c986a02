#pragma once
// The toolkit's number texts. Floats: at most 7 significant digits, trailing zeros dropped;
// fixed-point while the decimal exponent of the rounded value lies in -4 .. 6, else scientific
// ("1.234568E+07", "1E-05"); negative zero is "0". Integers: plain digits. Symbols come from the
// culture, the invariant one by default.
#include <initializer_list>
#include <string_view>

#include "engine/core/text.hpp"
#include "toolkit/values/culture.hpp"

namespace Velmor {

eng::String FloatText(float value, const Culture& culture = Culture::Invariant());
eng::String IntText(int value, const Culture& culture = Culture::Invariant());

// "(" + the parts joined by ", " + ")": the text form of vectors and quaternions.
eng::String TupleText(std::initializer_list<float> parts, const Culture& culture = Culture::Invariant());
eng::String TupleText(std::initializer_list<int> parts, const Culture& culture = Culture::Invariant());

// A standard numeric format in the invariant culture: a letter of either case and an optional
// precision of one or two digits. F fixed-point and N with "," between groups of three (2 decimals
// by default), E scientific ("1.500000E+003": 6 decimals by default, at least 3 exponent digits),
// G general (the shorter of fixed-point and "1.23E+04"; the default is the plain text), P percent
// (value x 100 as N, then " %"), and for integers alone D (at least precision digits) and X
// (hexadecimal of the 32 bits, at least precision digits; "x" for lower-case digits). The case of
// E and G is that of the exponent letter. A float is formatted from its 7 significant digits, NaN
// and the infinities as their symbols; dropped digits of a half or more round away from zero, and
// a result that rounds to zero has no sign. The empty format gives FloatText or IntText. Any other
// format, and D or X for a float, raise eng::FormatError.
eng::String FormatNumber(int value, std::u16string_view format);
eng::String FormatNumber(float value, std::u16string_view format);

}  // namespace Velmor
