#pragma once
// 2D float vector. `==` is approximate (as engines do): equal when the distance is below 1e-5,
// i.e. the squared difference below 1e-10. Use ExactlyEqual for a bit-for-bit comparison.
// Conversions: Vector2 -> Vector3 is implicit (z = 0); Vector3 -> Vector2 is explicit.
#include <limits>

namespace eng {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

  // Component by index 0..1; any other index raises eng::ArgumentOutOfRange.
  float operator[](int i) const;
  float& operator[](int i);

  float magnitude() const noexcept;
  constexpr float sqrMagnitude() const noexcept { return x * x + y * y; }
  // This vector scaled to length 1; the zero vector when the length is 1e-5 or less.
  Vector2 normalized() const noexcept;
  void Normalize() noexcept { *this = normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) noexcept { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) noexcept;
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) noexcept { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) noexcept {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) noexcept {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) noexcept;  // t clamped to [0, 1]
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) noexcept {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // A step of at most maxDistanceDelta toward target; target itself once within reach.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) noexcept;
  // v / |v| * maxLength when sqrMagnitude > maxLength^2, else v.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) noexcept;
  // inDirection - 2 * Dot(inNormal, inDirection) * inNormal.
  static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) noexcept;
  // (-y, x): turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) noexcept { return {-v.y, v.x}; }
  // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to) noexcept;
  // Angle(from, to), negative when from.x * to.y - from.y * to.x < 0.
  static float SignedAngle(Vector2 from, Vector2 to) noexcept;
  // Critically damped smoothing toward target; updates currentVelocity in place.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) noexcept;
  static constexpr bool ExactlyEqual(Vector2 a, Vector2 b) noexcept { return a.x == b.x && a.y == b.y; }

  constexpr Vector2& operator+=(Vector2 o) noexcept { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) noexcept { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) noexcept { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(float s) noexcept { x /= s; y /= s; return *this; }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

constexpr Vector2 operator+(Vector2 a, Vector2 b) noexcept { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) noexcept { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) noexcept { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) noexcept { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) noexcept { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(Vector2 a, float s) noexcept { return {a.x / s, a.y / s}; }
// Component-wise, as the engine's 2D vector offers.
constexpr Vector2 operator*(Vector2 a, Vector2 b) noexcept { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) noexcept { return {a.x / b.x, a.y / b.y}; }
// Approximate: squared distance below 1e-10.
constexpr bool operator==(Vector2 a, Vector2 b) noexcept { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace eng
