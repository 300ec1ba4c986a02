/*
 * Gives 2D vectors a short-named set of operations. The inline functions forward to eng::Vector2,
 * except MoveUnc, which is built on Nor; the rest are defined in the source file. The full SmtDamp
 * takes its time step as an argument, and the shorter ones supply it from the frame time.
 */
#pragma once
// V2: constants, factories, range tests, folds and short names of the arithmetic of 2D vectors.
#include <span>

#include "engine/math/vector2.hpp"
#include "toolkit/values/vector_builders.hpp"

namespace Velmor::V2 {

VELMOR_VECTOR2_BUILDERS(eng::Vector2, float)
inline constexpr eng::Vector2 negInf = eng::Vector2::negativeInfinity;
inline constexpr eng::Vector2 posInf = eng::Vector2::positiveInfinity;

// Each component clamped between the same components of a and b, in either order.
eng::Vector2 C(eng::Vector2 v, eng::Vector2 a, eng::Vector2 b) noexcept;
// Both components must pass, ends included and a, b in either order: (1, 5) fails for (0, 0) and
// (2, 2) because of its y.
bool IsBet(eng::Vector2 v, eng::Vector2 a, eng::Vector2 b) noexcept;

// The folds start from the first element, so order matters to Div; an empty span gives the zero
// vector.
eng::Vector2 Scl(std::span<const eng::Vector2> arr);
// (12, 12), (3, 2), (2, 3) gives (2, 2).
eng::Vector2 Div(std::span<const eng::Vector2> arr);
eng::Vector2 Min(std::span<const eng::Vector2> arr);
eng::Vector2 Max(std::span<const eng::Vector2> arr);
// Adds up the distances between neighbours: (0, 0), (3, 4), (3, 5) gives 5 + 1 = 6; an empty span
// gives 0.
float Dis(std::span<const eng::Vector2> arr);
// Bezier point with t clamped: control points (0, 0), (1, 2), (2, 0) at t = 0.5 give (1, 1).
eng::Vector2 Lerp(float t, std::span<const eng::Vector2> arr);

inline eng::Vector2 Nor(eng::Vector2 v) noexcept { return v.normalized(); }
inline float Mag(eng::Vector2 v) noexcept { return v.magnitude(); }
inline float SqrMag(eng::Vector2 a) noexcept { return a.sqrMagnitude(); }
inline eng::Vector2 MagC(eng::Vector2 v, float maxLen) noexcept { return eng::Vector2::ClampMagnitude(v, maxLen); }
inline float Dot(eng::Vector2 a, eng::Vector2 b) noexcept { return eng::Vector2::Dot(a, b); }
inline eng::Vector2 Lerp(eng::Vector2 a, eng::Vector2 b, float t) noexcept { return eng::Vector2::Lerp(a, b, t); }
inline eng::Vector2 LerpUnc(eng::Vector2 a, eng::Vector2 b, float t) noexcept {
  return eng::Vector2::LerpUnclamped(a, b, t);
}
inline eng::Vector2 Move(eng::Vector2 a, eng::Vector2 b, float d) noexcept {
  return eng::Vector2::MoveTowards(a, b, d);
}
// Does not stop at b, unlike Move: from (0, 0) towards (3, 0) with d = 5 it reaches (5, 0).
inline eng::Vector2 MoveUnc(eng::Vector2 a, eng::Vector2 b, float d) noexcept { return a + Nor(b - a) * d; }
inline eng::Vector2 SmtDamp(eng::Vector2 a, eng::Vector2 b, eng::Vector2& curVel, float smtTm, float maxSpd,
                            float dt) noexcept {
  return eng::Vector2::SmoothDamp(a, b, curVel, smtTm, maxSpd, dt);
}
eng::Vector2 SmtDamp(eng::Vector2 a, eng::Vector2 b, eng::Vector2& curVel, float smtTm, float maxSpd);
eng::Vector2 SmtDamp(eng::Vector2 a, eng::Vector2 b, eng::Vector2& curVel, float smtTm);
inline eng::Vector2 Ref(eng::Vector2 inDir, eng::Vector2 inNor) noexcept {
  return eng::Vector2::Reflect(inDir, inNor);
}
// (-y, x): turned 90 degrees counter-clockwise.
inline eng::Vector2 Per(eng::Vector2 inDir) noexcept { return eng::Vector2::Perpendicular(inDir); }
inline float Ang(eng::Vector2 a, eng::Vector2 b) noexcept { return eng::Vector2::Angle(a, b); }
inline float SignAng(eng::Vector2 a, eng::Vector2 b) noexcept { return eng::Vector2::SignedAngle(a, b); }

}  // namespace Velmor::V2
