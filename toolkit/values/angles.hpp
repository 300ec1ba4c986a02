#pragma once
// Ang: angle operations in degrees. cw true measures upward from a start angle a ([a, a + 360)),
// false downward ((a - 360, a]). delta(a, b) is the shortest signed difference, in (-180, 180].
// A mathematical heading runs counter-clockwise from +X in the XZ plane, the engine's yaw
// clockwise from +Z.
#include "engine/math/vector3.hpp"
#include "toolkit/values/angle_constants.hpp"

namespace Velmor::Ang {

// f wrapped into the cw range of a.
float Rep(float f, float a = 0, bool cw = true) noexcept;
// f wrapped into [-180, 180).
float Rep180(float f) noexcept;
// delta(a, b).
float Dis(float a, float b) noexcept;
// b lies less than 180 degrees from a in the direction cw.
bool IsNear(float a, float b, bool cw = true) noexcept;
// f on the shorter arc between a and b; cw decides at exactly 180 degrees and whether the ends
// belong (they do on the arc reached from a in the direction cw).
bool IsBet(float f, float a, float b, bool cw) noexcept;
// f on the arc reached from a toward b the short way, ends included (cw taken from the sign of
// delta(a, b)).
bool IsBet(float f, float a, float b) noexcept;
// f clamped onto the arc between a and b, at most 180 degrees running upward from its start s and
// expressed in [s, s + 360); every f off the arc gives the upper end.
float C(float f, float a, float b) noexcept;
// a + delta(a, b) * clamp(t, 0, 1), not wrapped.
float Lerp(float a, float b, float t) noexcept;
// From a to b going in the direction cw, t clamped.
float Lerp(float a, float b, float t, bool cw) noexcept;
// The short way with smoothstep easing.
float Smt(float a, float b, float t) noexcept;
// Euler angles blended through rotations (normalised linear, t clamped), each in [0, 360).
eng::Vector3 Lerp(eng::Vector3 a, eng::Vector3 b, float t) noexcept;
// A step of at most d degrees toward b the short way; b itself once within d.
float Move(float a, float b, float d) noexcept;
float Move(float a, float b, float d, bool cw) noexcept;
// Critically damped smoothing the short way; vel is updated in place. The short forms take no
// speed limit and the frame time.
float SmtDamp(float a, float b, float& vel, float smtTm, float maxSpd, float dt) noexcept;
float SmtDamp(float a, float b, float& vel, float smtTm, float maxSpd);
float SmtDamp(float a, float b, float& vel, float smtTm);
// The mathematical heading ang as the engine's yaw, in [0, 360).
float EngineYaw(float ang) noexcept;
// The heading from a to b in the XZ plane (LookD) or the XY plane (LookF), in (-180, 180], or as
// the engine's yaw.
float LookD(eng::Vector3 a, eng::Vector3 b, bool isEngineYaw = true) noexcept;
float LookF(eng::Vector3 a, eng::Vector3 b, bool isEngineYaw = true) noexcept;
// (cos ang * r, 0, sin ang * r).
eng::Vector3 Xz(float ang, float r = 1) noexcept;

}  // namespace Velmor::Ang
