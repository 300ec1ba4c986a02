/*
 * Gives the shared vector algorithms their single implementation, each instantiated for a vector
 * type and working by value. Lengths are compared squared where possible, so the root is taken
 * only when a direction is needed. SmoothDamp alone carries state between calls, through the
 * velocity reference that the caller keeps and passes back each step.
 */
#pragma once
// Internal to engine/math: the bodies that Vector2, Vector3 and Vector4 share, written once over the vector
// type V (its operators, Dot, sqrMagnitude(), magnitude() and zero).
#include <cmath>

#include "engine/math/scalar.hpp"

namespace eng::detail {

template <class V>
V Normalized(V v) noexcept {
  const float mag = v.magnitude();
  // A vector of length 1e-5 or less has no reliable direction, so zero is returned instead of
  // dividing by it.
  return mag > 1e-5f ? v / mag : V::zero;
}

template <class V>
V MoveTowards(V current, V target, float maxDistanceDelta) noexcept {
  const V to = target - current;
  const float sqDist = to.sqrMagnitude();
  // The zero test comes first because the step below divides by the distance. A negative delta
  // skips the arrival test and moves away from the target.
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  // From 0 towards 10 with a delta of 4, this gives 0 + 10 / 10 * 4 = 4.
  return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

template <class V>
V ClampMagnitude(V v, float maxLength) noexcept {
  const float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

template <class V>
float Angle(V from, V to) noexcept {
  const float den = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (den < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN.
  return std::acos(Mathf::Clamp(V::Dot(from, to) / den, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <class V>
V SmoothDamp(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) noexcept {
  smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) with a rational polynomial; a deltaTime of 0 gives x = 0 and k = 1.
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  const V originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  const float sq = change.sqrMagnitude();
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  // When change was shortened, the working target moves closer to current; originalTo keeps the
  // real one for the overshoot test.
  target = current - change;
  const V temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * k;
  V output = target + (change + temp) * k;
  // A positive dot product means output has passed the real target, so it snaps there and the
  // velocity is dropped to prevent oscillation.
  if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = V::zero;
  }
  return output;
}

}  // namespace eng::detail
