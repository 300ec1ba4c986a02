#pragma once
// M's powers, roots, logarithms and power-of-two queries. The int powers are the float power of
// the converted arguments rounded half to even (saturating).
#include <cmath>

#include "engine/math/numeric.hpp"
#include "toolkit/values/number_forms.hpp"

namespace Velmor::M {

inline float Pow(float b, float n) noexcept { return std::pow(b, n); }
inline float Pow10(float n) noexcept { return std::pow(10.0f, n); }
inline float Pow2(float n) noexcept { return std::exp2(n); }
// NaN for a non-integer n.
inline float PowNeg1(float n) noexcept { return std::pow(-1.0f, n); }
inline int Pow(int b, int n) noexcept {
  return eng::RoundToIntHalfEven(Pow(static_cast<float>(b), static_cast<float>(n)));
}
inline int Pow10(int n) noexcept { return eng::RoundToIntHalfEven(Pow10(static_cast<float>(n))); }
inline int Pow2(int n) noexcept { return eng::RoundToIntHalfEven(Pow2(static_cast<float>(n))); }
inline int PowNeg1(int n) noexcept { return eng::RoundToIntHalfEven(PowNeg1(static_cast<float>(n))); }
VELMOR_NUMBER_FORMS(Pow)
VELMOR_NUMBER_FORMS(Pow10)
VELMOR_NUMBER_FORMS(Pow2)
VELMOR_NUMBER_FORMS(PowNeg1)

inline float Exp(float n) noexcept { return std::exp(n); }
inline float Sqrt(float x) noexcept { return std::sqrt(x); }
inline float Cbrt(float x) noexcept { return x < 0.0f ? -std::pow(-x, 0.33333334f) : std::pow(x, 0.33333334f); }
inline float NthRoot(float x, float n) noexcept {
  return x < 0.0f ? -std::pow(-x, 1.0f / n) : std::pow(x, 1.0f / n);
}
// ln x / ln b in double precision, rounded to float.
inline float Log(float x, float b) noexcept {
  return static_cast<float>(std::log(static_cast<double>(x)) / std::log(static_cast<double>(b)));
}
inline float Lb(float x) noexcept { return Log(x, 2.0f); }
inline float Ln(float x) noexcept { return std::log(x); }
inline float Lg(float x) noexcept { return std::log10(x); }

// v truncated to int, then the engine's power-of-two queries.
bool IsPow2(float v) noexcept;
int CloPow2(float v) noexcept;
int NxtPow2(float v) noexcept;

}  // namespace Velmor::M
