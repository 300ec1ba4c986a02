#include "engine/math/vector4.hpp"

#include <cmath>

#include "engine/math/errors.hpp"
#include "engine/math/scalar.hpp"

namespace eng {

float Vector4::operator[](int i) const {
  switch (i) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentOutOfRange("Vector4 index must be 0 to 3");
  }
}

float& Vector4::operator[](int i) {
  switch (i) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentOutOfRange("Vector4 index must be 0 to 3");
  }
}

float Vector4::magnitude() const noexcept { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const noexcept {
  const float mag = magnitude();
  return mag > 1e-5f ? *this / mag : zero;
}

float Vector4::Distance(Vector4 a, Vector4 b) noexcept { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) noexcept { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) noexcept {
  const Vector4 to = target - current;
  const float sqDist = to.sqrMagnitude();
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector4 Vector4::ClampMagnitude(Vector4 v, float maxLength) noexcept {
  const float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) noexcept { return b * (Dot(a, b) / Dot(b, b)); }

}  // namespace eng
