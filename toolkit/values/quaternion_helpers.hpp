#pragma once
// Q: the identity, Euler factories (degrees, applied about z, then x, then y) and short names of
// the quaternion operations.
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace Velmor::Q {

inline constexpr eng::Quaternion O{0, 0, 0, 1};

inline eng::Quaternion E(float x, float y, float z) noexcept { return eng::Quaternion::Euler(x, y, z); }
inline eng::Quaternion E(eng::Vector3 e) noexcept { return eng::Quaternion::Euler(e); }
inline eng::Quaternion X(float x) noexcept { return E(x, 0, 0); }
inline eng::Quaternion Y(float y) noexcept { return E(0, y, 0); }
inline eng::Quaternion Z(float z) noexcept { return E(0, 0, z); }
inline eng::Quaternion Xy(float x, float y) noexcept { return E(x, y, 0); }
inline eng::Quaternion Xz(float x, float z) noexcept { return E(x, 0, z); }
inline eng::Quaternion Yz(float y, float z) noexcept { return E(0, y, z); }
inline eng::Quaternion AngAxis(float ang, eng::Vector3 axis) noexcept { return eng::Quaternion::AngleAxis(ang, axis); }
// The rotation turning direction aDir into direction bDir.
inline eng::Quaternion Rot(eng::Vector3 aDir, eng::Vector3 bDir) noexcept {
  return eng::Quaternion::FromToRotation(aDir, bDir);
}
inline eng::Quaternion LookRot(eng::Vector3 f, eng::Vector3 up) noexcept {
  return eng::Quaternion::LookRotation(f, up);
}
inline eng::Quaternion LookRot(eng::Vector3 f) noexcept { return eng::Quaternion::LookRotation(f, eng::Vector3::up); }
inline eng::Quaternion Inv(eng::Quaternion r) noexcept { return eng::Quaternion::Inverse(r); }
inline eng::Quaternion Nor(eng::Quaternion q) noexcept { return q.normalized(); }
inline float Dot(eng::Quaternion a, eng::Quaternion b) noexcept { return eng::Quaternion::Dot(a, b); }
// Degrees between two rotations; a quaternion and its negation are at 0.
inline float Ang(eng::Quaternion a, eng::Quaternion b) noexcept { return eng::Quaternion::Angle(a, b); }
inline eng::Quaternion Slerp(eng::Quaternion a, eng::Quaternion b, float t) noexcept {
  return eng::Quaternion::Slerp(a, b, t);
}
inline eng::Quaternion SlerpUnc(eng::Quaternion a, eng::Quaternion b, float t) noexcept {
  return eng::Quaternion::SlerpUnclamped(a, b, t);
}
inline eng::Quaternion Lerp(eng::Quaternion a, eng::Quaternion b, float t) noexcept {
  return eng::Quaternion::Lerp(a, b, t);
}
inline eng::Quaternion LerpUnc(eng::Quaternion a, eng::Quaternion b, float t) noexcept {
  return eng::Quaternion::LerpUnclamped(a, b, t);
}
// a turned toward b by at most maxDegD degrees.
inline eng::Quaternion Rot(eng::Quaternion a, eng::Quaternion b, float maxDegD) noexcept {
  return eng::Quaternion::RotateTowards(a, b, maxDegD);
}

}  // namespace Velmor::Q
