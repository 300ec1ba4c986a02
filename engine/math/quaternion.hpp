#pragma once
// Rotation quaternion (x, y, z, w), left-handed, y up.
// Euler angles are in degrees and applied about z, then x, then y, all about the fixed axes:
// Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// A +90 degree turn about y carries +z onto +x; +90 degrees about x carries +z onto -y.
// `==` is approximate (as engines do): Dot(a, b) > 1 - 1e-6 (so q and -q compare unequal).
#include "engine/math/vector3.hpp"

namespace eng {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;  // the identity
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const Quaternion identity;

  // Component by index 0..3 (x, y, z, w); any other index raises eng::ArgumentOutOfRange.
  float operator[](int i) const;
  float& operator[](int i);

  // Euler angles in degrees in the convention above, each in [0, 360).
  Vector3 eulerAngles() const noexcept;
  // q scaled to unit length; the identity when its length is (nearly) zero.
  Quaternion normalized() const noexcept;
  void Normalize() noexcept { *this = normalized(); }
  // The rotation's angle in degrees and its unit axis.
  void ToAngleAxis(float& angle, Vector3& axis) const noexcept;

  static Quaternion Euler(float x, float y, float z) noexcept;
  static Quaternion Euler(Vector3 euler) noexcept { return Euler(euler.x, euler.y, euler.z); }
  // angle degrees about axis (normalised here); identity for a (nearly) zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis) noexcept;
  // Forward (the turned +z) along forward, up (the turned +y) toward upwards. A zero forward
  // gives the identity; a forward parallel to upwards gives FromToRotation(+z, forward).
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up) noexcept;
  // The shortest rotation turning direction from into direction to; identity for zero input;
  // opposite directions turn 180 degrees about an axis perpendicular to from.
  static Quaternion FromToRotation(Vector3 from, Vector3 to) noexcept;
  // Spherical interpolation, the shortest way (b is negated when Dot(a, b) < 0); result normalised.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) noexcept;  // t clamped
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) noexcept;
  // Normalised linear interpolation, the shortest way.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) noexcept;  // t clamped
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) noexcept;
  // The conjugate (the inverse of a unit quaternion).
  static constexpr Quaternion Inverse(Quaternion q) noexcept { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Normalize(Quaternion q) noexcept { return q.normalized(); }
  static constexpr float Dot(Quaternion a, Quaternion b) noexcept {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations: 2 acos(min(|Dot|, 1)); 0 when that exceeds 1 - 1e-6.
  static float Angle(Quaternion a, Quaternion b) noexcept;
  // from turned toward to by at most maxDegreesDelta; to itself once within reach.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) noexcept;
  static constexpr bool ExactlyEqual(Quaternion a, Quaternion b) noexcept {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) noexcept {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// The point v rotated by q (q is assumed to be of unit length).
Vector3 operator*(Quaternion q, Vector3 v) noexcept;
constexpr bool operator==(Quaternion a, Quaternion b) noexcept { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }

}  // namespace eng
