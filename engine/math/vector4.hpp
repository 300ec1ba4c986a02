#pragma once
// 4D float vector. `==` is approximate (as engines do): squared difference below 1e-10.
// Conversions to and from Vector2 / Vector3 are explicit (missing components 0) so that mixed
// expressions never become ambiguous.
#include <limits>

#include "engine/math/vector3.hpp"

namespace eng {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
  explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
  explicit constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  explicit constexpr operator Vector2() const noexcept { return {x, y}; }
  explicit constexpr operator Vector3() const noexcept { return {x, y, z}; }

  static const Vector4 zero, one, positiveInfinity, negativeInfinity;

  // Component by index 0..3; any other index raises eng::ArgumentOutOfRange.
  float operator[](int i) const;
  float& operator[](int i);

  float magnitude() const noexcept;
  constexpr float sqrMagnitude() const noexcept { return x * x + y * y + z * z + w * w; }
  // This vector scaled to length 1; the zero vector when the length is 1e-5 or less.
  Vector4 normalized() const noexcept;
  void Normalize() noexcept { *this = normalized(); }

  static constexpr float Dot(Vector4 a, Vector4 b) noexcept {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(Vector4 a, Vector4 b) noexcept;
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) noexcept {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) noexcept {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) noexcept {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
  }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) noexcept;  // t clamped to [0, 1]
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) noexcept {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) noexcept;
  // v / |v| * maxLength when sqrMagnitude > maxLength^2, else v.
  static Vector4 ClampMagnitude(Vector4 v, float maxLength) noexcept;
  // b * (Dot(a, b) / Dot(b, b)); NaN components when b is zero.
  static Vector4 Project(Vector4 a, Vector4 b) noexcept;
  static constexpr bool ExactlyEqual(Vector4 a, Vector4 b) noexcept {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }

  constexpr Vector4& operator+=(Vector4 o) noexcept { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(Vector4 o) noexcept { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float s) noexcept { x *= s; y *= s; z *= s; w *= s; return *this; }
  constexpr Vector4& operator/=(float s) noexcept { x /= s; y /= s; z /= s; w /= s; return *this; }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
inline constexpr Vector4 Vector4::negativeInfinity{
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

constexpr Vector4 operator+(Vector4 a, Vector4 b) noexcept { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) noexcept { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) noexcept { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float s) noexcept { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, Vector4 a) noexcept { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator/(Vector4 a, float s) noexcept { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// Approximate: squared distance below 1e-10.
constexpr bool operator==(Vector4 a, Vector4 b) noexcept { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace eng
