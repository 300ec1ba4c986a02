/*
 * Converts floating-point values to integers with defined results for every input, and divides
 * integers with errors raised as exceptions. The conversions to int and int64 share one saturating
 * truncation, and the rounding variants first round in floating point and then pass through it.
 * Division and remainder check the divisor before the built-in operator runs, because the language
 * leaves those cases undefined.
 */
#include "engine/math/numeric.hpp"

#include <cmath>
#include <limits>

#include "engine/errors/error_kinds.hpp"

namespace eng {

namespace {

template <typename Int, typename Float>
Int SaturatingTrunc(Float value) noexcept {
  if (std::isnan(value)) return 0;
  // -2^(n-1) and 2^(n-1) are exact in every float type.
  constexpr Float lower = static_cast<Float>(std::numeric_limits<Int>::min());
  // The largest int isn't exact in float, so the bound is the negated minimum and is itself
  // excluded. An input of 3e9 therefore gives 2147483647.
  constexpr Float upper = -lower;
  // Both range checks, which also take the infinities, must come before the cast, which is
  // undefined for values that don't fit.
  if (value <= lower) return std::numeric_limits<Int>::min();
  if (value >= upper) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);  // truncates toward zero
}

template <typename Float>
Float RoundHalfEvenImpl(Float value) noexcept {
  constexpr Float integral = Float(1) / std::numeric_limits<Float>::epsilon();  // 2^23 or 2^52
  // The negated comparison is deliberate: every comparison with NaN is false, so value >= integral
  // would let NaN through.
  if (!(std::fabs(value) < integral)) return value;  // NaN, infinities, already integers
  const Float k = std::trunc(value);
  const Float frac = value - k;  // exact
  if (frac == Float(0.5) || frac == Float(-0.5)) {
    // Ties go to the even neighbour: 2.5 has k = 2 and stays 2, while -1.5 has k = -1, whose
    // remainder is -1, and moves away from zero to -2.
    const bool even = std::fmod(k, Float(2)) == 0;
    return even ? k : k + (value > 0 ? Float(1) : Float(-1));
  }
  if (frac > Float(0.5)) return k + 1;
  if (frac < Float(-0.5)) return k - 1;
  return k;
}

}  // namespace

int ToInt(float value) noexcept { return SaturatingTrunc<int>(value); }
int ToInt(double value) noexcept { return SaturatingTrunc<int>(value); }
std::int64_t ToInt64(float value) noexcept { return SaturatingTrunc<std::int64_t>(value); }
std::int64_t ToInt64(double value) noexcept { return SaturatingTrunc<std::int64_t>(value); }

int SaturateToInt(std::int64_t value) noexcept {
  // Comparing in 64 bits before narrowing keeps large values from wrapping.
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

float RoundHalfEven(float value) noexcept { return RoundHalfEvenImpl(value); }
double RoundHalfEven(double value) noexcept { return RoundHalfEvenImpl(value); }

int RoundToIntHalfEven(float value) noexcept { return ToInt(RoundHalfEven(value)); }
// Flooring first matters for negatives: -1.5 becomes -2, where truncation alone would give -1.
int FloorToIntSaturated(float value) noexcept { return ToInt(std::floor(value)); }
int CeilToIntSaturated(float value) noexcept { return ToInt(std::ceil(value)); }

namespace {

template <typename Int>
Int DivImpl(Int a, Int b) {
  if (b == 0) throw DivideByZero("integer division by zero");
  // Negating the minimum has no representation: -2147483648 / -1 would be 2147483648, one above
  // the largest int.
  if (b == -1 && a == std::numeric_limits<Int>::min()) throw Overflow("integer division overflows: MIN / -1");
  return a / b;
}

template <typename Int>
Int RemImpl(Int a, Int b) {
  if (b == 0) throw DivideByZero("integer remainder by zero");
  if (b == -1) return 0;  // MIN % -1 would trap on some machines; the result is 0 for every a
  // The remainder takes the sign of a, so -7 % 2 is -1.
  return a % b;
}

}  // namespace

std::int32_t CheckedDiv(std::int32_t a, std::int32_t b) { return DivImpl(a, b); }
std::int64_t CheckedDiv(std::int64_t a, std::int64_t b) { return DivImpl(a, b); }
std::int32_t CheckedRem(std::int32_t a, std::int32_t b) { return RemImpl(a, b); }
std::int64_t CheckedRem(std::int64_t a, std::int64_t b) { return RemImpl(a, b); }

}  // namespace eng
