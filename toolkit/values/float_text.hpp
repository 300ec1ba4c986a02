#pragma once
// The toolkit's number texts. Floats: at most 7 significant digits, trailing zeros dropped;
// fixed-point while the decimal exponent of the rounded value lies in -4 .. 6, else scientific
// ("1.234568E+07", "1E-05"); negative zero is "0". Integers: plain digits. Symbols come from the
// culture, the invariant one by default.
#include <initializer_list>

#include "engine/core/text.hpp"
#include "toolkit/values/culture.hpp"

namespace Velmor {

eng::String FloatText(float value, const Culture& culture = Culture::Invariant());
eng::String IntText(int value, const Culture& culture = Culture::Invariant());

// "(" + the parts joined by ", " + ")": the text form of vectors and quaternions.
eng::String TupleText(std::initializer_list<float> parts, const Culture& culture = Culture::Invariant());
eng::String TupleText(std::initializer_list<int> parts, const Culture& culture = Culture::Invariant());

}  // namespace Velmor
