/*
 * Evaluates the longer interpolation curves, Bezier blends and damped smoothing. The clamped
 * mappings wrap their unclamped counterparts, the curves shape t with sines in degrees, and the
 * Bezier forms repeat the clamped Lerp over control values through Gen::F2. Only the smoothing
 * carries state, in the caller's vel.
 */
#include "toolkit/values/scalar_easing.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/math/numeric.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/values/generic_folds.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/scalar_trig.hpp"

namespace Velmor::M {

float LerpInv(float a, float b, float t) noexcept {
  // The branches differ because the ends swap sides when a is above b: with a 10 and b 0, t 12
  // gives 0, t -1 gives 1, and t 4 gives -6 / -10 = 0.6.
  if (a < b) {
    if (t < a) return 0.0f;
    if (t > b) return 1.0f;
  } else {
    if (t < b) return 1.0f;
    if (t > a) return 0.0f;
  }
  return (t - a) / (b - a);
}

float LerpSuper(float a, float b, float a2, float b2, float t) noexcept {
  // Clamping happens on the input side: for a 0, b 100, a2 2, b2 4, t 5 becomes 4 and gives 100.
  return LerpSuperUnc(a, b, a2, b2, C_(t, a2, b2));
}

float Remap(float f, float a, float b, float a2, float b2) noexcept { return C_(RemapUnc(f, a, b, a2, b2), a2, b2); }
// Truncates after clamping rather than rounding: 0.5 from [0, 1] onto [0, 5] is 2.5 and gives 2.
int RemapI(float f, float a, float b, float a2, float b2) noexcept { return eng::ToInt(Remap(f, a, b, a2, b2)); }
int RemapUncI(float f, float a, float b, float a2, float b2) noexcept {
  return eng::ToInt(RemapUnc(f, a, b, a2, b2));
}

float Sinerp(float a, float b, float t) noexcept { return (b - a) * Sin(90.0f * t) + a; }
float Coserp(float a, float b, float t) noexcept { return (b - a) * (1.0f - Cos(90.0f * t)) + a; }
float LerpSin(float a, float b, float t) noexcept { return (b - a) * Sin(180.0f * t) + a; }
float LerpCos(float a, float b, float t) noexcept { return (b - a) * (1.0f - Cos(180.0f * t)) + a; }

float Berp(float a, float b, float t) noexcept {
  // Beyond 1 the power of the negative 1 - t would be NaN: the curve has ended at b.
  if (t > 1.0f) return b;
  // The sine's wobble is multiplied by a power of 1 - t, which is 0 at t = 1, so the curve lands
  // on b without a jump.
  float w = Sin(180.0f * t * (2.5f * t * t * t + 0.2f));
  return a + (b - a) * (t + w * std::pow(1.0f - t, 2.2f)) * (1.0f + 1.2f * (1.0f - t));
}

float Bounce(float a, float b, float t) noexcept {
  // Starts and ends at a; the absolute value keeps each swing on b's side for t in [0, 1]. At t =
  // 0.5 the sine is at 810 degrees, so the result is halfway to b.
  return a + (b - a) * std::fabs(Sin(360.0f * (t + 1.0f) * (t + 1.0f)) * (1.0f - t));
}

float Lerp(float t, std::span<const float> arr) {
  return Gen::F2([t](float a, float b) { return Lerp(a, b, t); }, arr);
}

eng::Vector2 Lerps(int type, float t, float t2) {
  using P = eng::Vector3;
  const float s = t2;
  std::vector<P> points;
  switch (type) {
    case 0: points = {P(0, 0), P(0, s), P(1, 1 - s), P(1, 1)}; break;
    case 1: points = {P(0, 0), P(1, 1 - s), P(0, s), P(1, 1)}; break;
    case 2: points = {P(0, 0), P(0, s), P(1, s), P(1, 1)}; break;
    case 3: points = {P(0, 0), P(s, 1 - s), P(1, 1)}; break;
    case 4: points = {P(0, 0), P(1 - s, s), P(s, 1 - s), P(1, 1)}; break;
    // A middle control point has weight one half at t = 0.5, hence the doubled s: here the curve's
    // midpoint height is s, in type 6 it is 1 - s, and in type 7 s again.
    case 5: points = {P(0, 0), P(0.5f, 2 * s), P(1, 0)}; break;
    case 6: points = {P(0, 1), P(0.5f, 1 - 2 * s), P(1, 1)}; break;
    case 7: points = {P(0, 0.5f), P(0.5f, 2 * s - 0.5f), P(1, 0.5f)}; break;
    case 8: points = {P(0, 0), P(0.25f, 3 * s), P(0.75f, 1 - 3 * s), P(1, 1)}; break;
    default:
      points = {P(0, 0.5f), P(0.5f, 0.5f + 3.45f * (s - 0.5f)), P(0.5f, 0.5f + 3.45f * (0.5f - s)), P(1, 0.5f)};
      break;
  }
  P p = Gen::F2([t](P a, P b) { return P(Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)); }, points);
  return {p.x, p.y};
}

float SmtDamp(float a, float b, float& vel, float smtTm, float maxSpd, float dt) noexcept {
  // Keep vel between calls for the same value, since each step continues from the speed the last
  // one left.
  return eng::Mathf::SmoothDamp(a, b, vel, smtTm, maxSpd, dt);
}

float SmtDamp(float a, float b, float& vel, float smtTm, float maxSpd) {
  return SmtDamp(a, b, vel, smtTm, maxSpd, eng::Time::Delta());
}

float SmtDamp(float a, float b, float& vel, float smtTm) {
  return SmtDamp(a, b, vel, smtTm, eng::Mathf::Infinity, eng::Time::Delta());
}

}  // namespace Velmor::M
