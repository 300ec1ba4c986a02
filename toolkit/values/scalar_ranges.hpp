/*
 * Folds values into ranges by clamping, wrapping or bouncing. Wraps and bounces shift the value so
 * the range starts at zero, run a float primitive from detail, then shift back; reversed ranges
 * measure downward from a instead. Macros then generate the forms that choose a family by flag or
 * RepTp, and they must follow the plain families because their bodies call those by name.
 */
#pragma once
// M's range families: clamp (C), wrap (Rep) and bounce (PingPong) in every shape, and their
// switchable forms. Integer ranges include both ends, float ranges are half-open; the suffix Idx
// means 0 .. n - 1, 01 the range [0, 1], a one-argument form [-1, 1], a trailing _ a range whose
// ends may come in either order.
#include "engine/math/numeric.hpp"
#include "engine/math/scalar.hpp"
#include "toolkit/values/number_forms.hpp"
#include "toolkit/values/scalar_modes.hpp"

namespace Velmor::M {

namespace detail {

// The three primitives every range shape is built from.
inline float Clamp(float v, float lo, float hi) noexcept { return eng::Mathf::Clamp(v, lo, hi); }
// Negative t wraps up from the top: Wrap(-1, 4) is 3, and Wrap(4, 4) is 0.
inline float Wrap(float t, float length) noexcept { return eng::Mathf::Repeat(t, length); }
// Rises to length and falls back, repeating every 2 * length: Bounce(5, 4) is 3.
inline float Bounce(float t, float length) noexcept { return eng::Mathf::PingPong(t, length); }

// Integer shapes: the float primitive on converted differences, truncated back (NaN gives 0).
inline int WrapI(int t, int length) noexcept {
  // Float holds integers exactly only up to 16777216 in magnitude, so larger differences can land
  // on a neighbouring result.
  return eng::ToInt(Wrap(static_cast<float>(t), static_cast<float>(length)));
}
inline int BounceI(int t, int length) noexcept {
  return eng::ToInt(Bounce(static_cast<float>(t), static_cast<float>(length)));
}

}  // namespace detail

// Clamp family.
inline int C(int i, int a, int b) noexcept { return eng::Mathf::Clamp(i, a, b); }
// The end n is itself allowed, unlike in CIdx, which stops at n - 1.
inline int C(int i, int n) noexcept { return C(i, 0, n); }
inline int CIdx(int idx, int n) noexcept { return C(idx, 0, eng::WrapSub(n, 1)); }
// Ordering the ends first means the clamp gets its lower bound first whichever way they come.
inline int C_(int i, int a, int b) noexcept { return a < b ? C(i, a, b) : C(i, b, a); }
inline int C_(int i, int n) noexcept { return C_(i, 0, n); }
inline float C(float f, float a, float b) noexcept { return detail::Clamp(f, a, b); }
inline float C(float f, float n) noexcept { return detail::Clamp(f, 0.0f, n); }
inline float C_(float f, float a, float b) noexcept { return a < b ? C(f, a, b) : C(f, b, a); }
inline float C_(float f, float n) noexcept { return C_(f, 0.0f, n); }
inline float C(float f) noexcept { return detail::Clamp(f, -1.0f, 1.0f); }
inline float C01(float f) noexcept { return detail::Clamp(f, 0.0f, 1.0f); }

// Wrap family.
inline int Rep(int i, int n) noexcept { return detail::WrapI(i, eng::WrapAdd(n, 1)); }
inline int Rep(int i, int a, int b) noexcept {
  // The length is b - a + 1 because both ends count: for 2 to 5 it is 4, so i 6 becomes offset 4,
  // wraps to 0 and gives 2.
  return eng::WrapAdd(a, detail::WrapI(eng::WrapSub(i, a), eng::WrapAdd(eng::WrapSub(b, a), 1)));
}
// Here n is the count itself, with no 1 added: RepIdx(-1, 5) is 4, whereas Rep(-1, 5) is 5.
inline int RepIdx(int i, int n) noexcept { return detail::WrapI(i, n); }
inline int Rep_(int i, int a, int b) noexcept {
  // With a above b, the offset is measured down from a: i 6, a 5, b 2 has offset -1, wraps to 3 in
  // length 4 and gives 2, the same as Rep(6, 2, 5).
  return eng::WrapSub(b, a) >= 0
             ? Rep(i, a, b)
             : eng::WrapSub(a, detail::WrapI(eng::WrapSub(a, i), eng::WrapAdd(eng::WrapSub(a, b), 1)));
}
inline int Rep_(int i, int n) noexcept { return Rep_(i, 0, n); }
inline float Rep(float f, float n) noexcept { return detail::Wrap(f, n); }
inline float Rep(float f, float a, float b) noexcept { return a + detail::Wrap(f - a, b - a); }
inline float Rep_(float f, float a, float b) noexcept {
  // Reversal moves the open end: the descending form includes a and excludes b, so f 2 with a 5
  // and b 2 gives 5, while Rep(2, 2, 5) gives 2.
  return b - a >= 0.0f ? Rep(f, a, b) : a - detail::Wrap(a - f, a - b);
}
inline float Rep_(float f, float n) noexcept { return Rep_(f, 0.0f, n); }
// Shifting by 1 maps [-1, 1) onto [0, 2) and back: 1.5 becomes 2.5, wraps to 0.5 and gives -0.5.
// An input of exactly 1 gives -1.
inline float Rep(float f) noexcept { return detail::Wrap(f + 1.0f, 2.0f) - 1.0f; }
inline float Rep01(float f) noexcept { return detail::Wrap(f, 1.0f); }

// Ping-pong family: both ends included.
inline int PingPong(int i, int n) noexcept { return detail::BounceI(i, n); }
inline int PingPong(int i, int a, int b) noexcept {
  // No 1 is added to the length here, since a bounce reaches its far end: for 2 to 5 the length is
  // 3, and i 6 has offset 4, bounces to 2 and gives 4.
  return eng::WrapAdd(a, detail::BounceI(eng::WrapSub(i, a), eng::WrapSub(b, a)));
}
// The end indices are not repeated at the turn: n 4 runs 0, 1, 2, 3, 2, 1, 0.
inline int PingPongIdx(int i, int n) noexcept { return detail::BounceI(i, eng::WrapSub(n, 1)); }
inline int PingPong_(int i, int a, int b) noexcept {
  // Bouncing is symmetric, so measuring from the upper end gives the same integers as the
  // ascending form: i 6 between 5 and 2 is again 4.
  return eng::WrapSub(b, a) >= 0 ? PingPong(i, a, b)
                                 : eng::WrapSub(a, detail::BounceI(eng::WrapSub(a, i), eng::WrapSub(a, b)));
}
inline int PingPong_(int i, int n) noexcept { return PingPong_(i, 0, n); }
inline float PingPong(float f, float n) noexcept { return detail::Bounce(f, n); }
inline float PingPong(float f, float a, float b) noexcept { return a + detail::Bounce(f - a, b - a); }
inline float PingPong_(float f, float a, float b) noexcept {
  return b - a >= 0.0f ? PingPong(f, a, b) : a - detail::Bounce(a - f, a - b);
}
inline float PingPong_(float f, float n) noexcept { return PingPong_(f, 0.0f, n); }
// Both -1 and 1 are reached: 1.5 becomes 2.5, bounces to 1.5 and gives 0.5.
inline float PingPong(float f) noexcept { return detail::Bounce(f + 1.0f, 2.0f) - 1.0f; }
inline float PingPong01(float f) noexcept { return detail::Bounce(f, 1.0f); }

// The eleven shapes shared by every family: X(result, suffix, parameters, arguments).
#define VELMOR_RANGE_SHAPES(X)                        \
  X(int, Idx, (int i, int n), (i, n))                 \
  X(int, , (int i, int n), (i, n))                    \
  X(int, , (int i, int a, int b), (i, a, b))          \
  X(int, _, (int i, int a, int b), (i, a, b))         \
  X(int, _, (int i, int n), (i, n))                   \
  X(float, , (float f, float n), (f, n))              \
  X(float, , (float f, float a, float b), (f, a, b))  \
  X(float, _, (float f, float a, float b), (f, a, b)) \
  X(float, _, (float f, float n), (f, n))             \
  X(float, , (float f), (f))                          \
  X(float, 01, (float f), (f))
// Placed before a parenthesised parameter list, this strips the parentheses so that a flag can be
// appended as the last parameter.
#define VELMOR_RANGE_PARAMS(...) __VA_ARGS__

// Switchable forms: Name##shape(shape..., flag) picks one family by a flag.
#define VELMOR_RANGE_FLAG_FORM(Name, Flag, OnTrue, OnFalse, Result, Suffix, Params, Args)         \
  inline Result Name##Suffix(VELMOR_RANGE_PARAMS Params, bool Flag) noexcept {                    \
    return Flag ? OnTrue##Suffix Args : OnFalse##Suffix Args;                                     \
  }
// A true flag wraps and a false one clamps; the Idx shape, for example, becomes RepCIdx(i, n,
// isRep).
#define VELMOR_RANGE_REP_C(Result, Suffix, Params, Args) \
  VELMOR_RANGE_FLAG_FORM(RepC, isRep, Rep, C, Result, Suffix, Params, Args)
#define VELMOR_RANGE_REP_PINGPONG(Result, Suffix, Params, Args) \
  VELMOR_RANGE_FLAG_FORM(RepPingPong, isRep, Rep, PingPong, Result, Suffix, Params, Args)
#define VELMOR_RANGE_PINGPONG_C(Result, Suffix, Params, Args) \
  VELMOR_RANGE_FLAG_FORM(PingPongC, isPingPong, PingPong, C, Result, Suffix, Params, Args)
// These are further overloads of Rep, told apart by the trailing RepTp, a scoped enum that does
// not convert to a number. A value other than C or Rep bounces: Rep(5, 4, RepTp::PingPong) is 3.
#define VELMOR_RANGE_MODE(Result, Suffix, Params, Args)                                            \
  inline Result Rep##Suffix(VELMOR_RANGE_PARAMS Params, RepTp rt) noexcept {                      \
    return rt == RepTp::C ? C##Suffix Args : rt == RepTp::Rep ? Rep##Suffix Args : PingPong##Suffix Args; \
  }

// Four generators over eleven shapes define 44 functions. A shape added to the list needs a
// matching C, Rep and PingPong function above, or the expansion will not compile.
VELMOR_RANGE_SHAPES(VELMOR_RANGE_REP_C)
VELMOR_RANGE_SHAPES(VELMOR_RANGE_REP_PINGPONG)
VELMOR_RANGE_SHAPES(VELMOR_RANGE_PINGPONG_C)
VELMOR_RANGE_SHAPES(VELMOR_RANGE_MODE)

#undef VELMOR_RANGE_MODE
#undef VELMOR_RANGE_PINGPONG_C
#undef VELMOR_RANGE_REP_PINGPONG
#undef VELMOR_RANGE_REP_C
#undef VELMOR_RANGE_FLAG_FORM
#undef VELMOR_RANGE_PARAMS
#undef VELMOR_RANGE_SHAPES

VELMOR_NUMBER_FORMS(C)
VELMOR_NUMBER_FORMS(C_)
VELMOR_NUMBER_FORMS(Rep)
VELMOR_NUMBER_FORMS(Rep_)
VELMOR_NUMBER_FORMS(PingPong)
VELMOR_NUMBER_FORMS(PingPong_)
VELMOR_NUMBER_FORMS(RepC)
VELMOR_NUMBER_FORMS(RepC_)
VELMOR_NUMBER_FORMS(RepPingPong)
VELMOR_NUMBER_FORMS(RepPingPong_)
VELMOR_NUMBER_FORMS(PingPongC)
VELMOR_NUMBER_FORMS(PingPongC_)

}  // namespace Velmor::M
