#pragma once
// The one set of number helpers of the whole tree (ARCHITECTURE "Numbers"):
// float->int conversions that saturate and map NaN to 0, rounding half to even,
// wrapping 32/64-bit integer arithmetic without undefined behaviour, and checked
// division that raises eng::DivideByZero / eng::Overflow instead of trapping.
#include <cstdint>

namespace eng {

// Truncates toward zero; values beyond the range give INT_MIN / INT_MAX; NaN gives 0.
int ToInt(float value) noexcept;
int ToInt(double value) noexcept;
std::int64_t ToInt64(float value) noexcept;
std::int64_t ToInt64(double value) noexcept;
// Saturates a 64-bit integer into the 32-bit range.
int SaturateToInt(std::int64_t value) noexcept;

// Nearest integer with an exact half going to the even neighbour (2.5 -> 2, -3.5 -> -4).
// NaN and infinities pass through; every float of magnitude >= 2^23 is returned unchanged.
float RoundHalfEven(float value) noexcept;
double RoundHalfEven(double value) noexcept;

// Saturating conversions after rounding (NaN gives 0).
int RoundToIntHalfEven(float value) noexcept;
int FloorToIntSaturated(float value) noexcept;
int CeilToIntSaturated(float value) noexcept;

// Two's-complement wrapping arithmetic (never undefined behaviour).
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapNeg(std::int32_t a) noexcept {
  return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}
// Absolute value; INT_MIN is returned unchanged.
constexpr std::int32_t WrapAbs(std::int32_t a) noexcept { return a < 0 ? WrapNeg(a) : a; }

constexpr std::int64_t WrapAdd(std::int64_t a, std::int64_t b) noexcept {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapSub(std::int64_t a, std::int64_t b) noexcept {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapMul(std::int64_t a, std::int64_t b) noexcept {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapNeg(std::int64_t a) noexcept {
  return static_cast<std::int64_t>(std::uint64_t{0} - static_cast<std::uint64_t>(a));
}
constexpr std::int64_t WrapAbs(std::int64_t a) noexcept { return a < 0 ? WrapNeg(a) : a; }

// Checked integer division, truncating toward zero.
// b == 0 raises eng::DivideByZero; INT_MIN / -1 raises eng::Overflow.
std::int32_t CheckedDiv(std::int32_t a, std::int32_t b);
std::int64_t CheckedDiv(std::int64_t a, std::int64_t b);
// Checked remainder with the sign of a. b == 0 raises eng::DivideByZero;
// a % -1 is 0 for every a, INT_MIN included (no trap, no error).
std::int32_t CheckedRem(std::int32_t a, std::int32_t b);
std::int64_t CheckedRem(std::int64_t a, std::int64_t b);

}  // namespace eng
