/*
 * Pins down the conventions of Matrix4x4: its memory layout, the order in which TRS applies its
 * parts, inversion, and the projection and look-at builders. Expected values come from
 * hand-computed points or from the same result built another way, such as a product of
 * single-purpose matrices.
 */
#include "engine/math/matrix4x4.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/errors/error_kinds.hpp"
#include "math_test_util.hpp"

namespace {

using namespace eng;
using mathtest::Near;
using mathtest::SameRotation;

bool MatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
  for (int i = 0; i < 16; ++i)
    if (std::fabs(a.m[i] - b.m[i]) > tol) return false;
  return true;
}

TEST(Matrix4x4, ColumnMajorLayout) {
  const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
  // An element sits at row + 4 * column, so the translation in column 3 fills 12, 13 and 14. The
  // two-argument access takes the row first.
  EXPECT_EQ(t.m[12], 1.0f);
  EXPECT_EQ(t.m[13], 2.0f);
  EXPECT_EQ(t.m[14], 3.0f);
  EXPECT_EQ(t(0, 3), 1.0f);
  EXPECT_TRUE(Vector4::ExactlyEqual(t.GetColumn(3), {1, 2, 3, 1}));
  EXPECT_TRUE(Vector4::ExactlyEqual(t.GetRow(0), {1, 0, 0, 1}));
  // Transposing only moves values, so a tolerance of zero is enough.
  EXPECT_TRUE(MatrixNear(t.transpose().transpose(), t, 0.0f));
  EXPECT_EQ(t.transpose()(3, 0), 1.0f);
  EXPECT_THROW(t(4, 0), ArgumentOutOfRange);
  EXPECT_THROW(t[16], ArgumentOutOfRange);
  EXPECT_TRUE(Matrix4x4::identity.isIdentity());
}

TEST(Matrix4x4, TrsMatchesTransformOrder) {
  const Vector3 pos{1, -2, 3};
  const Quaternion rot = Quaternion::Euler(10, 70, -30);
  const Vector3 scale{2, 3, 0.5f};
  const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
  const Vector3 p{0.3f, 0.7f, -1.1f};
  // A point is scaled, then rotated, then translated. MultiplyPoint also divides by w, which is 1
  // for such a matrix, so both agree; MultiplyVector leaves out the translation.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p)));
  EXPECT_TRUE(Near(m.MultiplyPoint(p), pos + rot * Vector3::Scale(scale, p)));
  EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(scale, p)));
  EXPECT_TRUE(MatrixNear(m, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale)));
  EXPECT_TRUE(Near(m.GetPosition(), pos));
  EXPECT_TRUE(Near(m.lossyScale(), scale));
  EXPECT_TRUE(SameRotation(m.rotation(), rot));
}

TEST(Matrix4x4, InverseRoundTrips) {
  const Matrix4x4 m = Matrix4x4::TRS({4, 5, -6}, Quaternion::Euler(30, -60, 15), {1.5f, 0.25f, 2});
  const Matrix4x4 inv = m.inverse();
  EXPECT_TRUE(MatrixNear(m * inv, Matrix4x4::identity));
  EXPECT_TRUE(MatrixNear(inv * m, Matrix4x4::identity));
  const Vector3 p{1, 2, 3};
  EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
  EXPECT_TRUE(MatrixNear(inv.inverse(), m, 1e-3f));
  // A rotation has determinant 1 and a translation does not contribute, which leaves the product
  // of the scales, 0.75.
  EXPECT_NEAR(m.determinant(), 1.5f * 0.25f * 2.0f, 1e-4f);
  const Matrix4x4 proj = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
  EXPECT_TRUE(MatrixNear(proj * proj.inverse(), Matrix4x4::identity, 1e-3f));
  // A flattened axis makes the determinant 0. There is no inverse, and the result is the zero
  // matrix, not an exception.
  EXPECT_TRUE(Matrix4x4::ExactlyEqual(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero));
}

TEST(Matrix4x4, PerspectiveProjectsKnownPoints) {
  const float n = 0.5f, f = 50.0f;
  const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, n, f);
  // tan(45) = 1: a point at depth d on the top edge of the view maps to y = 1.
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 5, -5}), {0, 1, p.MultiplyPoint({0, 0, -5}).z}));
  // The aspect of 2 doubles the half-width: at depth 5 the right edge lies at 5 * 1 * 2 = 10.
  EXPECT_TRUE(Near(p.MultiplyPoint({10, 0, -5}), {1, 0, p.MultiplyPoint({0, 0, -5}).z}));
  // The view looks along -z, and depth runs from -1 at the near plane to 1 at the far plane.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -n}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -f}).z, 1.0f, 1e-4f);
  const Vector4 clip = p * Vector4{1, 1, -2, 1};
  // Before the divide, w holds the distance in front of the eye, here 2 for z = -2.
  EXPECT_NEAR(clip.w, 2.0f, 1e-6f);
  // 60 degrees, aspect 1: (0, tan 30 * d, -d) on the top edge.
  const Matrix4x4 q = Matrix4x4::Perspective(60.0f, 1.0f, 0.3f, 1000.0f);
  EXPECT_NEAR(q.MultiplyPoint({0, std::tan(30.0f * 3.14159265f / 180.0f) * 7.0f, -7.0f}).y, 1.0f, 1e-4f);
}

TEST(Matrix4x4, OrthoAndFrustum) {
  const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
  EXPECT_TRUE(Near(o.MultiplyPoint({2, 1, -0.1f}), {1, 1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({-2, -1, -10}), {-1, -1, 1}));
  const Matrix4x4 fr = Matrix4x4::Frustum(-1, 1, -1, 1, 1, 10);
  // Half-extents of 1 at near distance 1 give a half-angle of 45 degrees, which is a 90 degree
  // view with aspect 1.
  EXPECT_TRUE(MatrixNear(fr, Matrix4x4::Perspective(90, 1, 1, 10)));
}

TEST(Matrix4x4, LookAt) {
  const Matrix4x4 m = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::up);
  // The matrix turns local forward toward the target, so it orients an object and is not a
  // world-to-view matrix.
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3::right));
}

}  // namespace
