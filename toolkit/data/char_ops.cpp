/*
 * Classifies and converts single UTF-16 units through ICU. The tests match one exact category, so
 * a titlecase letter is neither upper nor lower case.
 */
#include "toolkit/data/char_ops.hpp"

#include <unicode/uchar.h>

#include "toolkit/data/string_ops.hpp"

namespace Velmor::ExtChar {

namespace {

// ICU maps to 32-bit code points; a result that doesn't fit one unit gives the fallback.
char16_t Unit(UChar32 c, char16_t fallback) noexcept { return c >= 0 && c <= 0xFFFF ? static_cast<char16_t>(c) : fallback; }

}  // namespace

bool IsU(char16_t a) noexcept { return u_charType(a) == U_UPPERCASE_LETTER; }
bool IsL(char16_t a) noexcept { return u_charType(a) == U_LOWERCASE_LETTER; }
char16_t U(char16_t a) noexcept { return Unit(u_toupper(a), a); }
char16_t L(char16_t a) noexcept { return Unit(u_tolower(a), a); }
eng::String S(char16_t a) { return eng::String(1, a); }
eng::String N(char16_t a, int n) { return ExtStr::N(S(a), n); }

}  // namespace Velmor::ExtChar
