#include "engine/math/vector4.hpp"

#include <cmath>

#include "engine/core/errors.hpp"
#include "engine/math/scalar.hpp"
#include "engine/math/vector_algorithms.hpp"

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

Vector4 Vector4::normalized() const noexcept { return detail::Normalized(*this); }

float Vector4::Distance(Vector4 a, Vector4 b) noexcept { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) noexcept { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) noexcept {
  return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::ClampMagnitude(Vector4 v, float maxLength) noexcept {
  return detail::ClampMagnitude(v, maxLength);
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) noexcept { return b * (Dot(a, b) / Dot(b, b)); }

}  // namespace eng
