/*
 * Gathers 4D vector operations as free functions, partly thin inline calls to eng::Vector4 and
 * partly range and span functions defined in the .cpp. MagC and MoveUnc are composed here from
 * Nor, so a change to Nor alters both. ExtV4 forwards its products, quotients and lengths to this
 * namespace and follows such changes too.
 */
#pragma once
// V4: constants, factories, range tests, folds and short names of the arithmetic of 4D vectors.
#include <span>

#include "engine/math/vector4.hpp"
#include "toolkit/values/vector_builders.hpp"

namespace Velmor::V4 {

VELMOR_VECTOR4_BUILDERS(eng::Vector4, float)
inline constexpr eng::Vector4 negInf = eng::Vector4::negativeInfinity;
inline constexpr eng::Vector4 posInf = eng::Vector4::positiveInfinity;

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
// t comes last for two vectors but first in the span overload above; the argument order selects
// the overload.
inline eng::Vector4 Lerp(eng::Vector4 a, eng::Vector4 b, float t) noexcept { return eng::Vector4::Lerp(a, b, t); }
inline eng::Vector4 LerpUnc(eng::Vector4 a, eng::Vector4 b, float t) noexcept {
  return eng::Vector4::LerpUnclamped(a, b, t);
}
inline eng::Vector4 Move(eng::Vector4 a, eng::Vector4 b, float d) noexcept {
  return eng::Vector4::MoveTowards(a, b, d);
}
// The step isn't capped at b: from the origin toward (3, 0, 0, 0) with d = 5 the result is about
// (5, 0, 0, 0), past the target. A negative d moves away from b.
inline eng::Vector4 MoveUnc(eng::Vector4 a, eng::Vector4 b, float d) noexcept { return a + Nor(b - a) * d; }
// b * (Dot(a, b) / Dot(b, b)).
inline eng::Vector4 Prj(eng::Vector4 a, eng::Vector4 b) noexcept { return eng::Vector4::Project(a, b); }

}  // namespace Velmor::V4
