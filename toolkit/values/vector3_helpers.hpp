#pragma once
// V3: constants, factories, range tests, folds and short names of the arithmetic of 3D vectors.
#include <span>

#include "engine/math/scalar.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/values/vector_builders.hpp"

namespace Velmor::V3 {

VELMOR_VECTOR3_BUILDERS(eng::Vector3, float)
inline constexpr eng::Vector3 negInf = eng::Vector3::negativeInfinity;
inline constexpr eng::Vector3 posInf = eng::Vector3::positiveInfinity;

// Each component clamped between the same components of a and b, in either order.
eng::Vector3 C(eng::Vector3 v, eng::Vector3 a, eng::Vector3 b) noexcept;
// Every component between the same components of a and b, ends included, either order.
bool IsBet(eng::Vector3 v, eng::Vector3 a, eng::Vector3 b) noexcept;

// Folds from the first element (empty gives the zero vector, Dis 0); lists pass as spans.
eng::Vector3 Scl(std::span<const eng::Vector3> arr);
eng::Vector3 Div(std::span<const eng::Vector3> arr);
eng::Vector3 Min(std::span<const eng::Vector3> arr);
eng::Vector3 Max(std::span<const eng::Vector3> arr);
// Length of the polyline through the elements.
float Dis(std::span<const eng::Vector3> arr);
// The point at t of the Bezier curve through these control points (t clamped).
eng::Vector3 Lerp(float t, std::span<const eng::Vector3> arr);

inline eng::Vector3 Nor(eng::Vector3 v) noexcept { return v.normalized(); }
inline float Mag(eng::Vector3 v) noexcept { return v.magnitude(); }
inline float SqrMag(eng::Vector3 v) noexcept { return v.sqrMagnitude(); }
inline eng::Vector3 MagC(eng::Vector3 v, float maxLen) noexcept { return eng::Vector3::ClampMagnitude(v, maxLen); }
inline float Dot(eng::Vector3 a, eng::Vector3 b) noexcept { return eng::Vector3::Dot(a, b); }
inline eng::Vector3 Cross(eng::Vector3 a, eng::Vector3 b) noexcept { return eng::Vector3::Cross(a, b); }
inline eng::Vector3 Lerp(eng::Vector3 a, eng::Vector3 b, float t) noexcept { return eng::Vector3::Lerp(a, b, t); }
inline eng::Vector3 LerpUnc(eng::Vector3 a, eng::Vector3 b, float t) noexcept {
  return eng::Vector3::LerpUnclamped(a, b, t);
}
inline eng::Vector3 Move(eng::Vector3 a, eng::Vector3 b, float d) noexcept {
  return eng::Vector3::MoveTowards(a, b, d);
}
// a + Nor(b - a) * d: may pass b.
inline eng::Vector3 MoveUnc(eng::Vector3 a, eng::Vector3 b, float d) noexcept { return a + Nor(b - a) * d; }
inline eng::Vector3 Slerp(eng::Vector3 a, eng::Vector3 b, float t) noexcept { return eng::Vector3::Slerp(a, b, t); }
inline eng::Vector3 SlerpUnc(eng::Vector3 a, eng::Vector3 b, float t) noexcept {
  return eng::Vector3::SlerpUnclamped(a, b, t);
}
inline eng::Vector3 Rot(eng::Vector3 a, eng::Vector3 b, float maxRadD, float maxMagD) noexcept {
  return eng::Vector3::RotateTowards(a, b, maxRadD, maxMagD);
}
inline eng::Vector3 SmtDamp(eng::Vector3 a, eng::Vector3 b, eng::Vector3& curVel, float smtTm, float maxSpd,
                            float dt) noexcept {
  return eng::Vector3::SmoothDamp(a, b, curVel, smtTm, maxSpd, dt);
}
// No speed limit when not given, the frame time when dt is not given.
eng::Vector3 SmtDamp(eng::Vector3 a, eng::Vector3 b, eng::Vector3& curVel, float smtTm, float maxSpd);
eng::Vector3 SmtDamp(eng::Vector3 a, eng::Vector3 b, eng::Vector3& curVel, float smtTm);
inline eng::Vector3 Ref(eng::Vector3 inDir, eng::Vector3 inNor) noexcept {
  return eng::Vector3::Reflect(inDir, inNor);
}
inline float Ang(eng::Vector3 a, eng::Vector3 b) noexcept { return eng::Vector3::Angle(a, b); }
inline float SignAng(eng::Vector3 a, eng::Vector3 b, eng::Vector3 axis) noexcept {
  return eng::Vector3::SignedAngle(a, b, axis);
}
inline eng::Vector3 Prj(eng::Vector3 v, eng::Vector3 onNor) noexcept { return eng::Vector3::Project(v, onNor); }
inline eng::Vector3 PrjOnPln(eng::Vector3 v, eng::Vector3 plnNor) noexcept {
  return eng::Vector3::ProjectOnPlane(v, plnNor);
}
inline void OrthoNor(eng::Vector3& nor, eng::Vector3& tan) noexcept { eng::Vector3::OrthoNormalize(nor, tan); }
inline void OrthoNor(eng::Vector3& nor, eng::Vector3& tan, eng::Vector3& biNor) noexcept {
  eng::Vector3::OrthoNormalize(nor, tan, biNor);
}

}  // namespace Velmor::V3
