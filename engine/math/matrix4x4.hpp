#pragma once
// 4x4 float matrix, column-major storage: element (row, col) lives at m[col * 4 + row].
// Points and vectors are columns (M * v); TRS(t, r, s) = Translate(t) * Rotate(r) * Scale(s).
// Projections follow the OpenGL convention the engine uses: the camera looks along -z in view
// space and clip-space depth runs from -1 (near) to +1 (far).
#include "engine/math/quaternion.hpp"
#include "engine/math/vector4.hpp"

namespace eng {

struct Matrix4x4 {
  float m[16] = {};  // column-major

  constexpr Matrix4x4() = default;  // all zero
  // Four columns.
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static const Matrix4x4 identity, zero;

  // Element by row and column 0..3; other indices raise eng::ArgumentOutOfRange.
  float operator()(int row, int col) const;
  float& operator()(int row, int col);
  // Element by column-major index 0..15; other indices raise eng::ArgumentOutOfRange.
  float operator[](int index) const;
  float& operator[](int index);

  Vector4 GetColumn(int col) const;
  Vector4 GetRow(int row) const;
  void SetColumn(int col, Vector4 v);
  void SetRow(int row, Vector4 v);

  Matrix4x4 transpose() const noexcept;
  // The inverse; the zero matrix when the matrix is singular.
  Matrix4x4 inverse() const noexcept;
  float determinant() const noexcept;
  bool isIdentity() const noexcept;
  // The translation column, the rotation of the upper 3x3 (columns normalised) and the column lengths.
  Vector3 GetPosition() const noexcept { return {m[12], m[13], m[14]}; }
  Quaternion rotation() const noexcept;
  Vector3 lossyScale() const noexcept;

  // Full transform with the perspective divide by w (no divide when w is 0).
  Vector3 MultiplyPoint(Vector3 p) const noexcept;
  // Affine transform: the upper 3x4 only.
  Vector3 MultiplyPoint3x4(Vector3 p) const noexcept;
  // Direction: the upper 3x3 only.
  Vector3 MultiplyVector(Vector3 v) const noexcept;

  static Matrix4x4 Translate(Vector3 t) noexcept;
  static Matrix4x4 Rotate(Quaternion q) noexcept;
  static Matrix4x4 Scale(Vector3 s) noexcept;
  static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale) noexcept;
  // Vertical field of view fov in degrees, aspect = width / height, near and far distances.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar) noexcept;
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) noexcept;
  // Frustum(left, right, bottom, top, near, far) as glFrustum.
  static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar) noexcept;
  // The object-to-world matrix of an object at from whose forward points at to.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up) noexcept;
  static bool ExactlyEqual(const Matrix4x4& a, const Matrix4x4& b) noexcept;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) noexcept;
Vector4 operator*(const Matrix4x4& a, Vector4 v) noexcept;
// Exact element-wise comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) noexcept;

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4{1, 0, 0, 0}, Vector4{0, 1, 0, 0}, Vector4{0, 0, 1, 0},
                                               Vector4{0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace eng
