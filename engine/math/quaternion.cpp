/*
 * Builds rotations from angles, axes and directions, reads angles back out of them, and blends
 * between them. Euler multiplies three AngleAxis turns and eulerAngles undoes that product through
 * matrix elements. LookRotation goes through a basis matrix, or through FromToRotation when the
 * basis cannot be formed. Slerp and RotateTowards only choose t and leave the blending to
 * SlerpUnclamped. The trigonometry here is largely done in double and narrowed to float at the
 * end, with normalized() removing leftover length error.
 */
#include "engine/math/quaternion.hpp"

#include <cmath>

#include "engine/math/indexed_members.hpp"
#include "engine/math/scalar.hpp"

namespace eng {

namespace {
constexpr detail::IndexedMembers<Quaternion, float, 4> components{{&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w},
                                                                  "Quaternion index must be 0 to 3"};
}  // namespace

float Quaternion::operator[](int i) const { return components.Of(*this, i); }
float& Quaternion::operator[](int i) { return components.Of(*this, i); }

// Two cross products replace the full product q * v * conjugate(q). For 90 degrees about y and v =
// (0, 0, 1), t is (1.414, 0, 0), t * w gives (1, 0, 0), the last cross gives (0, 0, -1), and the
// sum is (1, 0, 0).
Vector3 operator*(Quaternion q, Vector3 v) noexcept {
  // v + 2 w (u x v) + 2 u x (u x v), u = (x, y, z).
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const noexcept {
  const float mag = std::sqrt(Dot(*this, *this));
  // Written as a negated test so that a NaN length also ends in the identity.
  if (!(mag > 1e-20f)) return identity;
  return {x / mag, y / mag, z / mag, w / mag};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) noexcept {
  const float len = axis.magnitude();
  if (len < 1e-20f) return identity;
  // Dividing by 360 rather than 180 converts to radians and halves at once, since a quaternion
  // stores the half angle.
  const double half = static_cast<double>(angle) * (3.14159265358979323846 / 360.0);
  // Dividing the sine by len normalises the axis in the same step, so (0, 2, 0) acts like (0, 1,
  // 0).
  const double s = std::sin(half) / len;
  return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
          static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) noexcept {
  // q = qy * qx * qz: z first, then x, then y, about the fixed axes.
  return AngleAxis(ey, Vector3::up) * AngleAxis(ex, Vector3::right) * AngleAxis(ez, Vector3::forward);
}

namespace {

constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Brings an angle into [0, 360). fmod keeps the sign, so -90 becomes 270. A tiny negative such as
// -1e-10 becomes just under 360 in double but rounds to 360 as a float, which is why the range is
// tested again after narrowing.
float WrapDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0.0) d += 360.0;
  float f = static_cast<float>(d);
  if (f >= 360.0f || f == 0.0f) f = 0.0f;  // also turns -0 into 0
  return f;
}

// A quaternion from the rotation matrix with unit columns c0, c1, c2 (Shepperd's method).
Quaternion FromBasis(Vector3 c0, Vector3 c1, Vector3 c2) {
  const double m00 = c0.x, m10 = c0.y, m20 = c0.z;
  const double m01 = c1.x, m11 = c1.y, m21 = c1.z;
  const double m02 = c2.x, m12 = c2.y, m22 = c2.z;
  const double trace = m00 + m11 + m22;
  double qx, qy, qz, qw;
  // Each branch divides by four times one component, and the tests choose a component that is
  // large enough to divide by. The identity has trace 3, so s = 4 and qw = 1; a half turn about x
  // has trace -1 and takes the next branch with qx = 1.
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    qw = 0.25 * s;
    qx = (m21 - m12) / s;
    qy = (m02 - m20) / s;
    qz = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    qw = (m21 - m12) / s;
    qx = 0.25 * s;
    qy = (m01 + m10) / s;
    qz = (m02 + m20) / s;
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    qw = (m02 - m20) / s;
    qx = (m01 + m10) / s;
    qy = 0.25 * s;
    qz = (m12 + m21) / s;
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    qw = (m10 - m01) / s;
    qx = (m02 + m20) / s;
    qy = (m12 + m21) / s;
    qz = 0.25 * s;
  }
  return Quaternion{static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)}
      .normalized();
}

}  // namespace

Vector3 Quaternion::eulerAngles() const noexcept {
  const Quaternion q = normalized();
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  // The needed elements of R = Ry * Rx * Rz.
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double sx = -m12;  // sin(x)
  double ex, ey, ez;
  // The limit is about 0.06 degrees from vertical; there m02, m22, m10 and m11 are all near zero
  // and their atan2 would be mostly rounding noise.
  if (sx > 0.9999995 || sx < -0.9999995) {
    // Gimbal lock: cos(x) = 0; put the whole turn about the vertical into y.
    ex = (sx > 0.0 ? 90.0 : -90.0);
    // Looking straight down or up, y and z turn about the same line and only their combination
    // survives: Euler(90, 30, 10) reads back as (90, 20, 0).
    ey = std::atan2(-m20, m00) * kRad2Deg;
    ez = 0.0;
  } else {
    ex = std::asin(sx) * kRad2Deg;
    ey = std::atan2(m02, m22) * kRad2Deg;
    ez = std::atan2(m10, m11) * kRad2Deg;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const noexcept {
  Quaternion q = normalized();
  // q and -q are the same rotation; choosing w >= 0 keeps the angle within 0 to 180. A 270 degree
  // turn about y is reported as 90 degrees about -y.
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  // s is the sine of the half angle, the length of (x, y, z) in a unit quaternion; fmax stops
  // rounding from putting a negative under the root.
  const double s = std::sqrt(std::fmax(0.0, 1.0 - static_cast<double>(q.w) * q.w));
  angle = static_cast<float>(2.0 * std::acos(std::fmin(1.0, static_cast<double>(q.w))) * kRad2Deg);
  if (s < 1e-7) {
    axis = Vector3::right;
  } else {
    axis = Vector3{static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
  }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) noexcept {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity;
  Vector3 r = Vector3::Cross(upwards, f);
  // The cross product vanishes when upwards is parallel to f or zero, leaving no right axis to
  // build on.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
  r = r.normalized();
  // f and r are perpendicular unit vectors, so u is already unit length. It is upwards tilted to
  // be square with f.
  const Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) noexcept {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
  const float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-7f) return identity;
  // For opposite directions both the cross product and 1 + d approach zero, so the general formula
  // has no usable axis. Crossing with right gives a perpendicular one, or with up when a itself
  // lies along x.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(a, Vector3::right);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  // With t the angle between them, c has length sin t and w is 1 + cos t, whose ratio is tan(t /
  // 2); normalising yields the half-angle form without trigonometry.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) noexcept {
  double d = Dot(a, b);
  if (d < 0.0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  double wa, wb;
  // Close to 1 the sine below nears zero and the division turns unstable, so linear weights take
  // over; they differ negligibly over so small an arc.
  if (d > 0.9995) {
    wa = 1.0 - t;
    wb = t;
  } else {
    const double theta = std::acos(std::fmin(d, 1.0));
    const double s = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quaternion{static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                    static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)}
      .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) noexcept {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) noexcept {
  // Same sign flip as in SlerpUnclamped. The straight-line blend avoids trigonometry, but its
  // turning speed is uneven over wide angles.
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) noexcept {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Quaternion::Angle(Quaternion a, Quaternion b) noexcept {
  const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  // acos is very steep near 1, so rounding alone would report an angle between equal rotations;
  // differences below about 0.16 degrees read as 0.
  if (d > 1.0f - 1e-6f) return 0.0f;
  return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) noexcept {
  const float angle = Angle(from, to);
  // Also keeps the division below from dividing by zero. With 90 degrees to go and a step of 30, t
  // is 1/3; a negative step gives a negative t and turns away from to.
  if (angle == 0.0f) return to;
  const float t = maxDegreesDelta / angle;
  if (t >= 1.0f) return to;
  return SlerpUnclamped(from, to, t);
}

}  // namespace eng
