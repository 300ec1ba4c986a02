#pragma once
// ExtChar: single 16-bit units.
#include "engine/core/text.hpp"

namespace Velmor::ExtChar {

// Upper-case letter (Lu) and lower-case letter (Ll).
bool IsU(char16_t a) noexcept;
bool IsL(char16_t a) noexcept;
// Simple case mapping; a unit without a one-unit mapping stays as it is.
char16_t U(char16_t a) noexcept;
char16_t L(char16_t a) noexcept;
eng::String S(char16_t a);
eng::String N(char16_t a, int n);

}  // namespace Velmor::ExtChar
