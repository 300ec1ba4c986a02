/*
 * Reduces angle problems to plain number problems: an angle is first wrapped into the single turn
 * that starts or ends at a reference angle, and ordinary comparing, clamping or blending then
 * works on it. Results may therefore lie outside [0, 360). The only state is the caller's vel in
 * the damping functions.
 */
#include "toolkit/values/angles.hpp"

#include "engine/core/time.hpp"
#include "engine/math/scalar.hpp"
#include "toolkit/values/quaternion_extensions.hpp"
#include "toolkit/values/quaternion_helpers.hpp"
#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/scalar_easing.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/scalar_trig.hpp"

namespace Velmor::Ang {

// Downward, the bounds are passed in reverse so that a itself stays in the range and a - 360 does
// not. Rep(30, 90, true) gives 390, Rep(30, 90, false) gives 30.
float Rep(float f, float a, bool cw) noexcept { return M::Rep_(f, a, cw ? a + 360.0f : a - 360.0f); }

float Rep180(float f) noexcept { return M::Rep_(f, -180.0f, 180.0f); }

float Dis(float a, float b) noexcept { return eng::Mathf::DeltaAngle(a, b); }

bool IsNear(float a, float b, bool cw) noexcept { return M::Abs(Rep(b, a, cw) - a) < 180.0f; }

bool IsBet(float f, float a, float b, bool cw) noexcept {
  const bool inside = M::IsBet(Rep(f, a, cw), a, Rep(b, a, cw));
  return IsNear(a, b, cw) ? inside : !inside;
}

bool IsBet(float f, float a, float b) noexcept { return IsBet(f, a, b, Dis(a, b) >= 0.0f); }

// Picks as start the end from which the other is reached by the short way upward. C(0, 10, 350)
// starts at 350, sees f as 360 and the end as 370, and returns 360; f = 90 becomes 450 and is cut
// to 370.
float C(float f, float a, float b) noexcept {
  const bool near = IsNear(a, b, true);
  const float start = near ? a : b;
  const float other = near ? b : a;
  return M::C(Rep(f, start, true), start, Rep(other, start, true));
}

float Lerp(float a, float b, float t) noexcept { return eng::Mathf::LerpAngle(a, b, t); }

// Wrapping b first fixes the direction: from 10 to 350 at t = 0.5 this gives 180 upward and 0
// downward.
float Lerp(float a, float b, float t, bool cw) noexcept { return M::Lerp(a, Rep(b, a, cw), t); }

float Smt(float a, float b, float t) noexcept { return Lerp(a, b, M::Smt(0.0f, 1.0f, t)); }

eng::Vector3 Lerp(eng::Vector3 a, eng::Vector3 b, float t) noexcept { return ExtQ::E(Q::Lerp(Q::E(a), Q::E(b), t)); }

float Move(float a, float b, float d) noexcept { return eng::Mathf::MoveTowardsAngle(a, b, d); }

float Move(float a, float b, float d, bool cw) noexcept { return M::Move(a, Rep(b, a, cw), d); }

float SmtDamp(float a, float b, float& vel, float smtTm, float maxSpd, float dt) noexcept {
  // The target is moved within half a turn of a: from 350 to 10 it is 370, so plain damping does
  // not run back through 180.
  return M::SmtDamp(a, a + Dis(a, b), vel, smtTm, maxSpd, dt);
}

float SmtDamp(float a, float b, float& vel, float smtTm, float maxSpd) {
  return SmtDamp(a, b, vel, smtTm, maxSpd, eng::Time::Delta());
}

float SmtDamp(float a, float b, float& vel, float smtTm) {
  return SmtDamp(a, b, vel, smtTm, eng::Mathf::Infinity, eng::Time::Delta());
}

// The two conventions turn in opposite senses and start a quarter turn apart, hence 90 - ang: 0
// becomes 90, and 180 becomes -90, then 270.
float EngineYaw(float ang) noexcept { return M::Rep_(90.0f - ang, 0.0f, 360.0f); }

float LookD(eng::Vector3 a, eng::Vector3 b, bool isEngineYaw) noexcept {
  const float heading = M::Atan2(b.z - a.z, b.x - a.x);
  return isEngineYaw ? EngineYaw(heading) : heading;
}

float LookF(eng::Vector3 a, eng::Vector3 b, bool isEngineYaw) noexcept {
  const float heading = M::Atan2(b.y - a.y, b.x - a.x);
  return isEngineYaw ? EngineYaw(heading) : heading;
}

eng::Vector3 Xz(float ang, float r) noexcept { return {M::Cos(ang) * r, 0.0f, M::Sin(ang) * r}; }

}  // namespace Velmor::Ang
