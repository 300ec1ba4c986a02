#pragma once
// Generators of the letter-named families: the sign-pattern constants (one lower-case letter per
// component, n = -1, z = 0, p = +1, first letter changing fastest) and the sign masks (first letter
// upper-case; N negates, Z zeroes, P keeps; last letter changing fastest; neither all-Z nor all-P).
// Each list calls X once per name with its letters as separate arguments.

#define VELMOR_SIGN_n -1
#define VELMOR_SIGN_z 0
#define VELMOR_SIGN_p 1

// Patterns: the first letter changes fastest.
#define VELMOR_PATTERNS_1(X, ...) X(n, __VA_ARGS__) X(z, __VA_ARGS__) X(p, __VA_ARGS__)
#define VELMOR_PATTERNS_2(X, ...) \
  VELMOR_PATTERNS_1(X, n, __VA_ARGS__) VELMOR_PATTERNS_1(X, z, __VA_ARGS__) VELMOR_PATTERNS_1(X, p, __VA_ARGS__)
#define VELMOR_PATTERNS_3(X, ...) \
  VELMOR_PATTERNS_2(X, n, __VA_ARGS__) VELMOR_PATTERNS_2(X, z, __VA_ARGS__) VELMOR_PATTERNS_2(X, p, __VA_ARGS__)
#define VELMOR_SIGN_PATTERNS2(X) VELMOR_PATTERNS_1(X, n) VELMOR_PATTERNS_1(X, z) VELMOR_PATTERNS_1(X, p)
#define VELMOR_SIGN_PATTERNS3(X) VELMOR_PATTERNS_2(X, n) VELMOR_PATTERNS_2(X, z) VELMOR_PATTERNS_2(X, p)
#define VELMOR_SIGN_PATTERNS4(X) VELMOR_PATTERNS_3(X, n) VELMOR_PATTERNS_3(X, z) VELMOR_PATTERNS_3(X, p)

// Mask tails after a leading upper-case letter: the last letter changes fastest. The _NOZ and
// _NOP lists leave out the all-z and the all-p tail.
#define VELMOR_TAILS_1(X, ...) X(__VA_ARGS__, n) X(__VA_ARGS__, z) X(__VA_ARGS__, p)
#define VELMOR_TAILS_1_NOZ(X, ...) X(__VA_ARGS__, n) X(__VA_ARGS__, p)
#define VELMOR_TAILS_1_NOP(X, ...) X(__VA_ARGS__, n) X(__VA_ARGS__, z)
#define VELMOR_TAILS_2(X, ...) \
  VELMOR_TAILS_1(X, __VA_ARGS__, n) VELMOR_TAILS_1(X, __VA_ARGS__, z) VELMOR_TAILS_1(X, __VA_ARGS__, p)
#define VELMOR_TAILS_2_NOZ(X, ...) \
  VELMOR_TAILS_1(X, __VA_ARGS__, n) VELMOR_TAILS_1_NOZ(X, __VA_ARGS__, z) VELMOR_TAILS_1(X, __VA_ARGS__, p)
#define VELMOR_TAILS_2_NOP(X, ...) \
  VELMOR_TAILS_1(X, __VA_ARGS__, n) VELMOR_TAILS_1(X, __VA_ARGS__, z) VELMOR_TAILS_1_NOP(X, __VA_ARGS__, p)
#define VELMOR_TAILS_3(X, ...) \
  VELMOR_TAILS_2(X, __VA_ARGS__, n) VELMOR_TAILS_2(X, __VA_ARGS__, z) VELMOR_TAILS_2(X, __VA_ARGS__, p)
#define VELMOR_TAILS_3_NOZ(X, ...) \
  VELMOR_TAILS_2(X, __VA_ARGS__, n) VELMOR_TAILS_2_NOZ(X, __VA_ARGS__, z) VELMOR_TAILS_2(X, __VA_ARGS__, p)
#define VELMOR_TAILS_3_NOP(X, ...) \
  VELMOR_TAILS_2(X, __VA_ARGS__, n) VELMOR_TAILS_2(X, __VA_ARGS__, z) VELMOR_TAILS_2_NOP(X, __VA_ARGS__, p)
#define VELMOR_SIGN_MASKS2(X) VELMOR_TAILS_1(X, N) VELMOR_TAILS_1_NOZ(X, Z) VELMOR_TAILS_1_NOP(X, P)
#define VELMOR_SIGN_MASKS3(X) VELMOR_TAILS_2(X, N) VELMOR_TAILS_2_NOZ(X, Z) VELMOR_TAILS_2_NOP(X, P)
#define VELMOR_SIGN_MASKS4(X) VELMOR_TAILS_3(X, N) VELMOR_TAILS_3_NOZ(X, Z) VELMOR_TAILS_3_NOP(X, P)

// What a mask letter does to one component.
#define VELMOR_MASK_N(c) ::Velmor::detail::MaskNegate(c)
#define VELMOR_MASK_n(c) ::Velmor::detail::MaskNegate(c)
#define VELMOR_MASK_Z(c) 0
#define VELMOR_MASK_z(c) 0
#define VELMOR_MASK_P(c) (c)
#define VELMOR_MASK_p(c) (c)

#include "engine/math/numeric.hpp"

namespace Velmor::detail {

inline float MaskNegate(float c) noexcept { return -c; }
// The least int stays the least int.
inline int MaskNegate(int c) noexcept { return eng::WrapNeg(c); }

}  // namespace Velmor::detail
