/*
 * Implements the 3D vector operations that are not inline in the header. Simple ones forward to
 * the detail functions shared with the other vector types. Slerp and RotateTowards split each
 * input into length and direction, turn the direction with a Quaternion and then apply a
 * separately computed length. Projection is the base of OrthoNormalize, and AnyPerpendicular
 * supplies an axis or tangent where the inputs do not determine one.
 */
#include "engine/math/vector3.hpp"

#include <cmath>

#include "engine/math/indexed_members.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/scalar.hpp"
#include "engine/math/vector_algorithms.hpp"

namespace eng {

namespace {
constexpr detail::IndexedMembers<Vector3, float, 3> components{{&Vector3::x, &Vector3::y, &Vector3::z},
                                                               "Vector3 index must be 0, 1 or 2"};
}  // namespace

float Vector3::operator[](int i) const { return components.Of(*this, i); }
float& Vector3::operator[](int i) { return components.Of(*this, i); }

float Vector3::magnitude() const noexcept { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const noexcept { return detail::Normalized(*this); }

float Vector3::Distance(Vector3 a, Vector3 b) noexcept { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) noexcept { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

namespace {

// Some unit vector perpendicular to the unit vector n.
Vector3 AnyPerpendicular(Vector3 n) {
  Vector3 p = Vector3::Cross(n, Vector3::right);
  // When n is almost parallel to the x axis the first cross product vanishes; n is then far from
  // the y axis, so crossing with up works.
  if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(n, Vector3::up);
  return p.normalized();
}

}  // namespace

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) noexcept {
  const float la = a.magnitude();
  const float lb = b.magnitude();
  // Too short to have a usable direction, so the blend is a straight line.
  if (la < 1e-5f || lb < 1e-5f) return LerpUnclamped(a, b, t);
  const Vector3 na = a / la;
  const Vector3 nb = b / lb;
  // Rounding can push the dot product of unit vectors just past 1, where acos would return NaN.
  const float angle = std::acos(Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f));
  // Length is blended apart from the angle: halfway from (1, 0, 0) to (0, 3, 0) the result points
  // at 45 degrees with length 2.
  const float length = la + (lb - la) * t;
  if (angle < 1e-6f) return LerpUnclamped(na, nb, t).normalized() * length;
  Vector3 axis = Cross(na, nb);
  // Past the small-angle return above, a vanishing cross product means opposite directions; every
  // perpendicular axis then gives a valid half turn.
  if (axis.sqrMagnitude() < 1e-12f) axis = AnyPerpendicular(na);
  const Quaternion turn = Quaternion::AngleAxis(angle * t * Mathf::Rad2Deg, axis);
  // Renormalising removes rounding error from the rotation, so the result has the blended length.
  return (turn * na).normalized() * length;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) noexcept { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) noexcept {
  return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) noexcept {
  const float lc = current.magnitude();
  const float lt = target.magnitude();
  if (lc < 1e-5f || lt < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
  const Vector3 nc = current / lc;
  const Vector3 nt = target / lt;
  const float angle = std::acos(Mathf::Clamp(Dot(nc, nt), -1.0f, 1.0f));
  const float length = Mathf::MoveTowards(lc, lt, maxMagnitudeDelta);
  // Directions already match, so only the length is still limited by maxMagnitudeDelta.
  if (angle < 1e-6f) return nt * length;
  // Capping the step at the remaining angle prevents overshoot. A negative maxRadiansDelta passes
  // through and turns current away from target.
  const float step = angle < maxRadiansDelta ? angle : maxRadiansDelta;
  Vector3 axis = Cross(nc, nt);
  if (axis.sqrMagnitude() < 1e-12f) axis = AnyPerpendicular(nc);
  const Quaternion turn = Quaternion::AngleAxis(step * Mathf::Rad2Deg, axis);
  return (turn * nc).normalized() * length;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) noexcept {
  return detail::ClampMagnitude(v, maxLength);
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) noexcept {
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) noexcept {
  const float sq = onNormal.sqrMagnitude();
  if (sq < 1e-15f) return zero;
  // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) onto (0, 2,
  // 0) is (0, 2, 0) * 6 / 4 = (0, 3, 0).
  return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) noexcept {
  const float sq = planeNormal.sqrMagnitude();
  if (sq < 1e-15f) return v;
  return v - planeNormal * (Dot(v, planeNormal) / sq);
}

float Vector3::Angle(Vector3 from, Vector3 to) noexcept { return detail::Angle(from, to); }

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) noexcept {
  const float angle = Angle(from, to);
  // Only the side that axis lies on matters, not its length: forward to right about up is +90,
  // right to forward -90.
  return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) noexcept {
  return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) noexcept {
  normal = normal.normalized();
  // The normal is settled first because the tangent is fitted to it, and AnyPerpendicular needs a
  // unit vector.
  if (normal.sqrMagnitude() == 0.0f) normal = forward;
  // Removes the part along normal: with normal up, a tangent of (1, 1, 0) becomes (1, 0, 0).
  tangent = (tangent - Project(tangent, normal)).normalized();
  if (tangent.sqrMagnitude() == 0.0f) tangent = AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) noexcept {
  // Must run first: subtracting the two projections separately is right only when normal and
  // tangent are perpendicular.
  OrthoNormalize(normal, tangent);
  binormal = (binormal - Project(binormal, normal) - Project(binormal, tangent)).normalized();
  // Reached when binormal lies in the plane of the other two. Otherwise it keeps its own side, so
  // the frame can have either handedness.
  if (binormal.sqrMagnitude() == 0.0f) binormal = Cross(normal, tangent).normalized();
}

}  // namespace eng
