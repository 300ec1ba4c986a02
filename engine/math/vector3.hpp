#pragma once
// 3D float vector; left-handed, y up, z forward. `==` is approximate (as engines do): equal when
// the squared difference is below 1e-10 (distance below 1e-5). ExactlyEqual compares exactly.
// Vector2 converts implicitly (z = 0); the conversion back to Vector2 drops z and is explicit.
#include <limits>

#include "engine/math/vector2.hpp"

namespace eng {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit by design
  explicit constexpr operator Vector2() const noexcept { return {x, y}; }

  static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity, negativeInfinity;

  // Component by index 0..2; any other index raises eng::ArgumentOutOfRange.
  float operator[](int i) const;
  float& operator[](int i);

  float magnitude() const noexcept;
  constexpr float sqrMagnitude() const noexcept { return x * x + y * y + z * z; }
  // This vector scaled to length 1; the zero vector when the length is 1e-5 or less.
  Vector3 normalized() const noexcept;
  void Normalize() noexcept { *this = normalized(); }

  static constexpr float Dot(Vector3 a, Vector3 b) noexcept { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) noexcept {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Magnitude(Vector3 v) noexcept { return v.magnitude(); }
  static constexpr float SqrMagnitude(Vector3 v) noexcept { return v.sqrMagnitude(); }
  static Vector3 Normalize(Vector3 v) noexcept { return v.normalized(); }
  static float Distance(Vector3 a, Vector3 b) noexcept;
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) noexcept { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) noexcept {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) noexcept {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) noexcept;  // t clamped to [0, 1]
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) noexcept {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Spherical interpolation of two directions: the angle and the length are interpolated.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t) noexcept;  // t clamped to [0, 1]
  static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) noexcept;
  // A step of at most maxDistanceDelta toward target; target itself once within reach.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) noexcept;
  // current turned toward target by at most maxRadiansDelta (radians), its length moved toward
  // target's by at most maxMagnitudeDelta. A (nearly) zero vector moves like MoveTowards.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) noexcept;
  // v / |v| * maxLength when sqrMagnitude > maxLength^2, else v.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) noexcept;
  // inDirection - 2 * Dot(inNormal, inDirection) * inNormal.
  static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) noexcept;
  // v projected onto the direction onNormal; zero when onNormal is (nearly) zero.
  static Vector3 Project(Vector3 v, Vector3 onNormal) noexcept;
  // v projected onto the plane through the origin with normal planeNormal.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) noexcept;
  // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to) noexcept;
  // Angle(from, to), negative when Dot(axis, Cross(from, to)) < 0.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) noexcept;
  // Critically damped smoothing toward target; maxSpeed limits the vector's speed
  // (pass Mathf::Infinity for none). Updates currentVelocity in place.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) noexcept;
  // Gram-Schmidt in place: normal normalised, tangent made perpendicular and normalised
  // (a degenerate tangent is replaced by some perpendicular), binormal perpendicular to both.
  static void OrthoNormalize(Vector3& normal, Vector3& tangent) noexcept;
  static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) noexcept;
  static constexpr bool ExactlyEqual(Vector3 a, Vector3 b) noexcept {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }

  constexpr Vector3& operator+=(Vector3 o) noexcept { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) noexcept { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) noexcept { x *= s; y *= s; z *= s; return *this; }
  constexpr Vector3& operator/=(float s) noexcept { x /= s; y /= s; z /= s; return *this; }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector3 Vector3::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

constexpr Vector3 operator+(Vector3 a, Vector3 b) noexcept { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) noexcept { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) noexcept { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float s) noexcept { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) noexcept { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator/(Vector3 a, float s) noexcept { return {a.x / s, a.y / s, a.z / s}; }
// Approximate: squared distance below 1e-10.
constexpr bool operator==(Vector3 a, Vector3 b) noexcept { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace eng
