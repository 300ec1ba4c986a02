/*
 * Implements the 2D vector operations that are not inline in the header. Normalising, stepping,
 * length clamping, angles and damping forward to detail functions that Vector3 calls too, so a
 * change there affects both types.
 */
#include "engine/math/vector2.hpp"

#include <cmath>

#include "engine/math/indexed_members.hpp"
#include "engine/math/scalar.hpp"
#include "engine/math/vector_algorithms.hpp"

namespace eng {

namespace {
// The order of the member pointers defines the index: 0 is x, 1 is y. Both operator[] overloads go
// through this table.
constexpr detail::IndexedMembers<Vector2, float, 2> components{{&Vector2::x, &Vector2::y},
                                                               "Vector2 index must be 0 or 1"};
}  // namespace

float Vector2::operator[](int i) const { return components.Of(*this, i); }
float& Vector2::operator[](int i) { return components.Of(*this, i); }

float Vector2::magnitude() const noexcept { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const noexcept { return detail::Normalized(*this); }

float Vector2::Distance(Vector2 a, Vector2 b) noexcept { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) noexcept { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) noexcept {
  return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) noexcept {
  return detail::ClampMagnitude(v, maxLength);
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) noexcept {
  // Expects a unit inNormal, whose sign does not matter: (1, -1) against (0, 1) has dot -1 and
  // gives (1, 1).
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

float Vector2::Angle(Vector2 from, Vector2 to) noexcept { return detail::Angle(from, to); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) noexcept {
  const float angle = Angle(from, to);
  // The sign is that of the 2D cross product: right to up gives +90, up to right -90. Exactly
  // opposite vectors have cross 0 and stay positive.
  return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) noexcept {
  return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace eng
