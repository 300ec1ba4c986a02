#pragma once
// Custom numeric formats ("0.00", "#,##0", "0.0%", "0.###E+00", "0;(0);zero") in the invariant
// culture, as composite formatting reads every format that is not a standard one.
//   0 and #   digit placeholders: 0 shows a digit or a zero, # only a significant digit
//   .         the decimal point (the first one; later ones are dropped)
//   ,         between digit placeholders: "," between groups of three digits; right before the
//             decimal point or at the end of the digits: the value divided by 1000 per comma
//   % and ‰   the value times 100 or 1000, the symbol written where it stands
//   E+0 E-0 e+0 e-0 (and E0)  scientific notation, the exponent with at least as many digits as
//             zeros, "+" written only for the "+" forms
//   ;         sections: positive;negative;zero. A missing or empty section takes the first; a
//             value that rounds to zero takes the zero section; the minus sign is written only in
//             the first section
//   '...' "..." \c   literal text; every other character is copied
// Digits dropped by rounding round half away from zero. A float is taken at its 7 significant
// digits (so 1.005f with "0.00" is "1.01"); a value that rounds to zero has no sign, as in the
// standard formats; NaN and the infinities are their symbols whatever the format.
#include <string_view>

#include "engine/core/text.hpp"

namespace Velmor {

// False for the empty format and for a standard format: an ASCII letter followed by digits only.
bool IsCustomNumberFormat(std::u16string_view format) noexcept;

eng::String CustomNumberText(int value, std::u16string_view format);
eng::String CustomNumberText(float value, std::u16string_view format);

}  // namespace Velmor
