#pragma once
// M's rounding in six modes, with grid forms (x to the grid c + k * b). Nearest rounding sends an
// exact half to the even neighbour; the int results saturate at the int limits, NaN gives 0.
#include <cmath>

#include "engine/math/numeric.hpp"
#include "toolkit/values/scalar_modes.hpp"

namespace Velmor::M {

inline float Round(float x) noexcept { return eng::RoundHalfEven(x); }
inline int RoundI(float x) noexcept { return eng::RoundToIntHalfEven(x); }
inline float Floor(float x) noexcept { return std::floor(x); }
inline int FloorI(float x) noexcept { return eng::FloorToIntSaturated(x); }
inline float Ceil(float x) noexcept { return std::ceil(x); }
inline int CeilI(float x) noexcept { return eng::CeilToIntSaturated(x); }
// Toward zero.
inline float Round0(float x) noexcept { return x >= 0.0f ? std::floor(x) : std::ceil(x); }
inline int Round0I(float x) noexcept { return eng::ToInt(Round0(x)); }
// Away from zero.
inline float RoundN(float x) noexcept { return x >= 0.0f ? std::ceil(x) : std::floor(x); }
inline int RoundNI(float x) noexcept { return eng::ToInt(RoundN(x)); }
inline float RoundDir(float x, bool isCeil) noexcept { return isCeil ? std::ceil(x) : std::floor(x); }
inline int RoundDirI(float x, bool isCeil) noexcept { return eng::ToInt(RoundDir(x, isCeil)); }

inline float RoundBase(float x, float b, float c = 0.0f) noexcept { return Round((x - c) / b) * b + c; }
inline float FloorBase(float x, float b, float c = 0.0f) noexcept { return std::floor((x - c) / b) * b + c; }
inline float CeilBase(float x, float b, float c = 0.0f) noexcept { return std::ceil((x - c) / b) * b + c; }
inline float Round0Base(float x, float b, float c = 0.0f) noexcept {
  float q = (x - c) / b;
  return (x >= c ? std::floor(q) : std::ceil(q)) * b + c;
}
inline float RoundNBase(float x, float b, float c = 0.0f) noexcept {
  float q = (x - c) / b;
  return (x >= c ? std::ceil(q) : std::floor(q)) * b + c;
}
inline float RoundDirBase(float x, float b, bool isCeil, float c = 0.0f) noexcept {
  return RoundDir((x - c) / b, isCeil) * b + c;
}

// By mode, tested in the order Round, Floor, Ceil, O, N; Dir and any other value use isCeil.
inline float Round(float x, RoundTp rt, bool isCeil = false) noexcept {
  if (rt == RoundTp::Round) return Round(x);
  if (rt == RoundTp::Floor) return Floor(x);
  if (rt == RoundTp::Ceil) return Ceil(x);
  if (rt == RoundTp::O) return Round0(x);
  if (rt == RoundTp::N) return RoundN(x);
  return RoundDir(x, isCeil);
}
inline int RoundI(float x, RoundTp rt, bool isCeil = false) noexcept { return eng::ToInt(Round(x, rt, isCeil)); }
// The mode applied to q = (x - c) / b; O and N decide by x >= c.
inline float RoundBase(float x, float b, RoundTp rt, bool isCeil = false, float c = 0.0f) noexcept {
  float q = (x - c) / b;
  if (rt == RoundTp::O) return (x >= c ? std::floor(q) : std::ceil(q)) * b + c;
  if (rt == RoundTp::N) return (x >= c ? std::ceil(q) : std::floor(q)) * b + c;
  return Round(q, rt, isCeil) * b + c;
}

}  // namespace Velmor::M
