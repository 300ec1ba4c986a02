/*
 * Implements the 4D vector operations that are not inline in the header, treating w like the other
 * components throughout. Normalising, stepping and length clamping forward to the same detail
 * functions as the 2D and 3D vectors.
 */
#include "engine/math/vector4.hpp"

#include <cmath>

#include "engine/math/indexed_members.hpp"
#include "engine/math/scalar.hpp"
#include "engine/math/vector_algorithms.hpp"

namespace eng {

namespace {
// Pointer order defines the index, with w last at 3.
constexpr detail::IndexedMembers<Vector4, float, 4> components{{&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w},
                                                               "Vector4 index must be 0 to 3"};
}  // namespace

float Vector4::operator[](int i) const { return components.Of(*this, i); }
float& Vector4::operator[](int i) { return components.Of(*this, i); }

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

// Dividing by Dot(b, b) cancels the length of b: (2, 0, 0, 4) onto (0, 0, 0, 2) scales b by 8 / 4
// and gives (0, 0, 0, 4).
Vector4 Vector4::Project(Vector4 a, Vector4 b) noexcept { return b * (Dot(a, b) / Dot(b, b)); }

}  // namespace eng
