/*
 * Builds, combines, inverts and applies 4x4 matrices stored by columns in one flat array. Indexed
 * access checks its arguments and throws, while the arithmetic works on the array directly and is
 * noexcept. The inverse and the determinant share one cofactor routine, and TRS builds on Rotate,
 * as LookAt builds on TRS. Every formula here depends on the column-major layout, so changing it
 * would mean rewriting them all.
 */
#include "engine/math/matrix4x4.hpp"

#include <cmath>

#include "engine/math/indexed_members.hpp"
#include "engine/math/scalar.hpp"

namespace eng {

using detail::CheckIndex;

float Matrix4x4::operator()(int row, int col) const {
  CheckIndex(row, 4, "Matrix4x4 row must be 0 to 3");
  CheckIndex(col, 4, "Matrix4x4 column must be 0 to 3");
  // Row 1 of column 3 is m[13], the y translation. Each index is checked separately because a bad
  // row with a good column could still land inside the array.
  return m[col * 4 + row];
}

float& Matrix4x4::operator()(int row, int col) {
  CheckIndex(row, 4, "Matrix4x4 row must be 0 to 3");
  CheckIndex(col, 4, "Matrix4x4 column must be 0 to 3");
  return m[col * 4 + row];
}

float Matrix4x4::operator[](int index) const {
  CheckIndex(index, 16, "Matrix4x4 index must be 0 to 15");
  return m[index];
}

float& Matrix4x4::operator[](int index) {
  CheckIndex(index, 16, "Matrix4x4 index must be 0 to 15");
  return m[index];
}

Vector4 Matrix4x4::GetColumn(int col) const {
  CheckIndex(col, 4, "Matrix4x4 column must be 0 to 3");
  return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int row) const {
  CheckIndex(row, 4, "Matrix4x4 row must be 0 to 3");
  // Neighbours in a row lie 4 apart, while a column is 4 consecutive elements.
  return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

void Matrix4x4::SetColumn(int col, Vector4 v) {
  CheckIndex(col, 4, "Matrix4x4 column must be 0 to 3");
  m[col * 4] = v.x, m[col * 4 + 1] = v.y, m[col * 4 + 2] = v.z, m[col * 4 + 3] = v.w;
}

void Matrix4x4::SetRow(int row, Vector4 v) {
  CheckIndex(row, 4, "Matrix4x4 row must be 0 to 3");
  m[row] = v.x, m[4 + row] = v.y, m[8 + row] = v.z, m[12 + row] = v.w;
}

Matrix4x4 Matrix4x4::transpose() const noexcept {
  // Writes to a separate matrix, since swapping through m itself would need care not to overwrite
  // elements still to be read.
  Matrix4x4 t;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) t.m[c * 4 + r] = m[r * 4 + c];
  return t;
}

namespace {

// Cofactor expansion in double; returns the determinant and fills inv with the adjugate.
double Adjugate(const float* a, double* inv) {
  // The cofactors are stored already transposed and in m's own layout, so dividing inv by the
  // determinant gives the inverse directly. This first group of four, inv[0], inv[4], inv[8] and
  // inv[12], is the adjugate's top row. Signs alternate like a chessboard; an edit to one term
  // must keep that pattern.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // The adjugate's top row times the matrix's first column is the determinant. For Scale(2, 3, 4),
  // inv[0] is 3 * 4 * 1 = 12 and the result 2 * 12 = 24.
  return static_cast<double>(a[0]) * inv[0] + static_cast<double>(a[1]) * inv[4] +
         static_cast<double>(a[2]) * inv[8] + static_cast<double>(a[3]) * inv[12];
}

}  // namespace

float Matrix4x4::determinant() const noexcept {
  // The adjugate is needed only as a by-product here, so calling determinant before inverse does
  // the cofactor work twice.
  double adj[16];
  return static_cast<float>(Adjugate(m, adj));
}

Matrix4x4 Matrix4x4::inverse() const noexcept {
  double adj[16];
  const double det = Adjugate(m, adj);
  // Only an exact zero counts as singular, so a nearly singular matrix still yields an inverse,
  // with very large elements. The finite check catches overflow and NaN input. Callers that must
  // tell failure apart can compare the result with zero.
  if (det == 0.0 || !std::isfinite(det)) return zero;
  Matrix4x4 r;
  // Dividing before narrowing to float keeps the quotient in double: for Scale(2, 3, 4) the first
  // element is 12 / 24 = 0.5.
  for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(adj[i] / det);
  return r;
}

// The comparison has no tolerance, so a matrix times its inverse may fail this test through
// rounding alone.
bool Matrix4x4::isIdentity() const noexcept { return *this == identity; }

Quaternion Matrix4x4::rotation() const noexcept {
  // The second and third columns are where the matrix sends the y and z axes. The first column is
  // never read, so a mirrored x axis doesn't show in the result.
  const Vector3 up{m[4], m[5], m[6]};
  const Vector3 forward{m[8], m[9], m[10]};
  return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const noexcept {
  // Lengths carry no sign, so Scale(-2, 1, 1) reports 2 for x and a mirrored matrix can't be
  // rebuilt from this and rotation() alone.
  return {Vector3{m[0], m[1], m[2]}.magnitude(), Vector3{m[4], m[5], m[6]}.magnitude(),
          Vector3{m[8], m[9], m[10]}.magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const noexcept {
  const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  const float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
  const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // With a matrix from Perspective, w is -p.z, so it is 0 for points in the camera's own plane;
  // the undivided values are returned there instead of infinities.
  if (w == 0.0f) return {x, y, z};
  return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const noexcept {
  // Matches MultiplyPoint when the bottom row is (0, 0, 0, 1), as TRS makes it, and saves the
  // divide. A projection matrix needs MultiplyPoint.
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const noexcept {
  // Leaving out m[12] to m[14] keeps translation from affecting a direction. Scale still applies,
  // so a unit vector may not stay one.
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) noexcept {
  Matrix4x4 r = identity;
  r.m[12] = t.x, r.m[13] = t.y, r.m[14] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) noexcept {
  // The formula assumes a unit quaternion and doesn't normalise q. For a quarter turn about z, z =
  // w = 0.7071, so zz and wz are both 1: m[0] is 0 and m[1] is 1, which sends the x axis to y.
  const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 r;
  r.m[0] = 1.0f - (yy + zz), r.m[1] = xy + wz, r.m[2] = xz - wy;
  r.m[4] = xy - wz, r.m[5] = 1.0f - (xx + zz), r.m[6] = yz + wx;
  r.m[8] = xz + wy, r.m[9] = yz - wx, r.m[10] = 1.0f - (xx + yy);
  // The other elements of the last row and column are already zero from the default constructor.
  r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) noexcept {
  Matrix4x4 r;
  r.m[0] = s.x, r.m[5] = s.y, r.m[10] = s.z, r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) noexcept {
  Matrix4x4 r = Rotate(rotation);
  // Multiplying whole columns equals Rotate * Scale without a matrix product, so scale acts along
  // the object's own axes before the rotation.
  for (int i = 0; i < 3; ++i) r.m[i] *= scale.x, r.m[4 + i] *= scale.y, r.m[8 + i] *= scale.z;
  r.m[12] = translation.x, r.m[13] = translation.y, r.m[14] = translation.z;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) noexcept {
  // The half angle sets the zoom: a fov of 90 gives tan 45 = 1, so f = 1.
  const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  const float depth = zNear - zFar;
  Matrix4x4 r;
  r.m[0] = f / aspect;
  r.m[5] = f;
  // With near 1 and far 3, m[10] is -2 and m[14] is -3. A point at z = -1 gets depth 2 - 3 = -1
  // over w = 1, and one at z = -3 gets 6 - 3 = 3 over w = 3, so they land on -1 and 1.
  r.m[10] = (zFar + zNear) / depth;
  r.m[11] = -1.0f;
  r.m[14] = 2.0f * zFar * zNear / depth;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) noexcept {
  Matrix4x4 r = identity;
  // Each axis is scaled to a width of 2 and then shifted to centre on 0. With left 0 and right 10,
  // x = 5 becomes 5 * 0.2 - 1 = 0. Opposite planes must differ, or the division is by zero.
  r.m[0] = 2.0f / (right - left);
  r.m[5] = 2.0f / (top - bottom);
  r.m[10] = -2.0f / (zFar - zNear);
  r.m[12] = -(right + left) / (right - left);
  r.m[13] = -(top + bottom) / (top - bottom);
  r.m[14] = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) noexcept {
  Matrix4x4 r;
  r.m[0] = 2.0f * zNear / (right - left);
  r.m[5] = 2.0f * zNear / (top - bottom);
  // These two terms skew an off-centre view and vanish when the bounds are symmetric, leaving the
  // same form as Perspective.
  r.m[8] = (right + left) / (right - left);
  r.m[9] = (top + bottom) / (top - bottom);
  r.m[10] = -(zFar + zNear) / (zFar - zNear);
  r.m[11] = -1.0f;
  r.m[14] = -2.0f * zFar * zNear / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) noexcept {
  // The offset to - from becomes the z axis, so equal points pass LookRotation a zero direction.
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

bool Matrix4x4::ExactlyEqual(const Matrix4x4& a, const Matrix4x4& b) noexcept { return a == b; }

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) noexcept {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0.0f;
      // Row of a times column of b, so in a * b the matrix b acts on a vector first. The sums go
      // into a local matrix, which lets m = m * n read its operands unchanged.
      for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
      r.m[c * 4 + row] = s;
    }
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) noexcept {
  // Unlike MultiplyPoint this keeps w and doesn't divide by it. A v.w of 1 applies the translation
  // column and 0 ignores it.
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
          a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
          a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) noexcept {
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}

}  // namespace eng
