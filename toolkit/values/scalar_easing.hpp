#pragma once
// M's interpolation and easing curves, steps and critically damped smoothing.
#include <span>

#include "engine/math/scalar.hpp"
#include "engine/math/vector2.hpp"

namespace Velmor::M {

// t < 0 gives a, t > 1 gives b, otherwise (b - a) * t + a.
inline float Lerp(float a, float b, float t) noexcept { return t < 0.0f ? a : t > 1.0f ? b : (b - a) * t + a; }
inline float LerpUnc(float a, float b, float t) noexcept { return (b - a) * t + a; }
// The parameter of t between a and b, clamped to [0, 1] (either order of a and b).
float LerpInv(float a, float b, float t) noexcept;
inline float LerpInvUnc(float a, float b, float t) noexcept { return (t - a) / (b - a); }
// Smoothstep t * t * (3 - 2t); t < 0 gives a, t > 1 gives b.
inline float SmtUnc(float a, float b, float t) noexcept { return (b - a) * (t * t * (3.0f - 2.0f * t)) + a; }
inline float Smt(float a, float b, float t) noexcept { return t < 0.0f ? a : t > 1.0f ? b : SmtUnc(a, b, t); }
// t clamped between a2 and b2 (either order), then mapped from [a2, b2] onto [a, b].
float LerpSuper(float a, float b, float a2, float b2, float t) noexcept;
inline float LerpSuperUnc(float a, float b, float a2, float b2, float t) noexcept {
  return (b - a) * ((t - a2) / (b2 - a2)) + a;
}
// f mapped from [a, b] onto [a2, b2]; Remap clamps to the target range in either order.
float Remap(float f, float a, float b, float a2, float b2) noexcept;
inline float RemapUnc(float f, float a, float b, float a2, float b2) noexcept {
  return (f - a) / (b - a) * (b2 - a2) + a2;
}
int RemapI(float f, float a, float b, float a2, float b2) noexcept;
int RemapUncI(float f, float a, float b, float a2, float b2) noexcept;

float Sinerp(float a, float b, float t) noexcept;   // eases out
float Coserp(float a, float b, float t) noexcept;   // eases in
float LerpSin(float a, float b, float t) noexcept;  // a, up to b at t = 0.5, back to a
float LerpCos(float a, float b, float t) noexcept;  // a, b at t = 0.5, 2b - a at t = 1
// Overshooting ease; t > 1 gives b.
float Berp(float a, float b, float t) noexcept;
// Decaying bounce.
float Bounce(float a, float b, float t) noexcept;

// The point at t of the Bezier curve with these control values; empty gives 0.
float Lerp(float t, std::span<const float> arr);
// A point of one of ten preset easing curves in the unit square, shaped by t2.
eng::Vector2 Lerps(int type, float t, float t2);

// A step of at most d toward b; b once within d.
inline float Move(float a, float b, float d) noexcept { return eng::Mathf::MoveTowards(a, b, d); }
// A step of d toward b that never stops at b.
inline float MoveUnc(float a, float b, float d) noexcept { return a < b ? a + d : a - d; }

// Critically damped smoothing from a toward b; vel is updated in place. The short forms take no
// speed limit and the frame time.
float SmtDamp(float a, float b, float& vel, float smtTm, float maxSpd, float dt) noexcept;
float SmtDamp(float a, float b, float& vel, float smtTm, float maxSpd);
float SmtDamp(float a, float b, float& vel, float smtTm);

}  // namespace Velmor::M
