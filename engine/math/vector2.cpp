#include "engine/math/vector2.hpp"

#include <cmath>

#include "engine/math/errors.hpp"
#include "engine/math/scalar.hpp"

namespace eng {

float Vector2::operator[](int i) const {
  switch (i) {
    case 0: return x;
    case 1: return y;
    default: throw ArgumentOutOfRange("Vector2 index must be 0 or 1");
  }
}

float& Vector2::operator[](int i) {
  switch (i) {
    case 0: return x;
    case 1: return y;
    default: throw ArgumentOutOfRange("Vector2 index must be 0 or 1");
  }
}

float Vector2::magnitude() const noexcept { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const noexcept {
  const float mag = magnitude();
  return mag > 1e-5f ? *this / mag : zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) noexcept { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) noexcept { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) noexcept {
  const Vector2 to = target - current;
  const float sqDist = to.sqrMagnitude();
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) noexcept {
  const float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) noexcept {
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

float Vector2::Angle(Vector2 from, Vector2 to) noexcept {
  const float den = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (den < 1e-15f) return 0.0f;
  return std::acos(Mathf::Clamp(Dot(from, to) / den, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) noexcept {
  const float angle = Angle(from, to);
  return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) noexcept {
  smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector2 change = current - target;
  const Vector2 originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  const float sq = change.sqrMagnitude();
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  target = current - change;
  const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * k;
  Vector2 output = target + (change + temp) * k;
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = zero;
  }
  return output;
}

}  // namespace eng
