#pragma once
// V4: constants, factories, range tests, folds and short names of the arithmetic of 4D vectors.
#include <span>

#include "engine/math/vector4.hpp"
#include "toolkit/values/sign_letters.hpp"

namespace Velmor::V4 {

inline constexpr eng::Vector4 O{0, 0, 0, 0};
inline constexpr eng::Vector4 I{1, 1, 1, 1};
inline constexpr eng::Vector4 negInf = eng::Vector4::negativeInfinity;
inline constexpr eng::Vector4 posInf = eng::Vector4::positiveInfinity;
#define VELMOR_V4_PATTERN(L1, L2, L3, L4) \
  inline constexpr eng::Vector4 L1##L2##L3##L4{VELMOR_SIGN_##L1, VELMOR_SIGN_##L2, VELMOR_SIGN_##L3, VELMOR_SIGN_##L4};
VELMOR_SIGN_PATTERNS4(VELMOR_V4_PATTERN)
#undef VELMOR_V4_PATTERN

constexpr eng::Vector4 X(float x) noexcept { return {x, 0, 0, 0}; }
constexpr eng::Vector4 Y(float y) noexcept { return {0, y, 0, 0}; }
constexpr eng::Vector4 Z(float z) noexcept { return {0, 0, z, 0}; }
constexpr eng::Vector4 W(float w) noexcept { return {0, 0, 0, w}; }
constexpr eng::Vector4 Xy(float x, float y) noexcept { return {x, y, 0, 0}; }
constexpr eng::Vector4 Xz(float x, float z) noexcept { return {x, 0, z, 0}; }
constexpr eng::Vector4 Xw(float x, float w) noexcept { return {x, 0, 0, w}; }
constexpr eng::Vector4 Yz(float y, float z) noexcept { return {0, y, z, 0}; }
constexpr eng::Vector4 Yw(float y, float w) noexcept { return {0, y, 0, w}; }
constexpr eng::Vector4 Zw(float z, float w) noexcept { return {0, 0, z, w}; }
constexpr eng::Vector4 Xyz(float x, float y, float z) noexcept { return {x, y, z, 0}; }
constexpr eng::Vector4 Xyw(float x, float y, float w) noexcept { return {x, y, 0, w}; }
constexpr eng::Vector4 Xzw(float x, float z, float w) noexcept { return {x, 0, z, w}; }
constexpr eng::Vector4 Yzw(float y, float z, float w) noexcept { return {0, y, z, w}; }
constexpr eng::Vector4 V(float x, float y, float z, float w) noexcept { return {x, y, z, w}; }
constexpr eng::Vector4 V(float v) noexcept { return {v, v, v, v}; }

eng::Vector4 C(eng::Vector4 v, eng::Vector4 a, eng::Vector4 b) noexcept;
bool IsBet(eng::Vector4 v, eng::Vector4 a, eng::Vector4 b) noexcept;

eng::Vector4 Scl(std::span<const eng::Vector4> arr);
eng::Vector4 Div(std::span<const eng::Vector4> arr);
eng::Vector4 Min(std::span<const eng::Vector4> arr);
eng::Vector4 Max(std::span<const eng::Vector4> arr);
float Dis(std::span<const eng::Vector4> arr);
eng::Vector4 Lerp(float t, std::span<const eng::Vector4> arr);

inline eng::Vector4 Nor(eng::Vector4 v) noexcept { return v.normalized(); }
inline float Mag(eng::Vector4 v) noexcept { return v.magnitude(); }
inline float SqrMag(eng::Vector4 a) noexcept { return a.sqrMagnitude(); }
// v when shorter than maxLen, else Nor(v) * maxLen.
inline eng::Vector4 MagC(eng::Vector4 v, float maxLen) noexcept { return Mag(v) < maxLen ? v : Nor(v) * maxLen; }
inline float Dot(eng::Vector4 a, eng::Vector4 b) noexcept { return eng::Vector4::Dot(a, b); }
inline eng::Vector4 Lerp(eng::Vector4 a, eng::Vector4 b, float t) noexcept { return eng::Vector4::Lerp(a, b, t); }
inline eng::Vector4 LerpUnc(eng::Vector4 a, eng::Vector4 b, float t) noexcept {
  return eng::Vector4::LerpUnclamped(a, b, t);
}
inline eng::Vector4 Move(eng::Vector4 a, eng::Vector4 b, float d) noexcept {
  return eng::Vector4::MoveTowards(a, b, d);
}
inline eng::Vector4 MoveUnc(eng::Vector4 a, eng::Vector4 b, float d) noexcept { return a + Nor(b - a) * d; }
// b * (Dot(a, b) / Dot(b, b)).
inline eng::Vector4 Prj(eng::Vector4 a, eng::Vector4 b) noexcept { return eng::Vector4::Project(a, b); }

}  // namespace Velmor::V4
