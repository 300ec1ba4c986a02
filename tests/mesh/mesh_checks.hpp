#pragma once
// Shared checks on built meshes.
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/render/mesh.hpp"

namespace mesh_checks {

// The enclosed volume, positive when every triangle's (b - a) x (c - a) points out of the solid.
inline double SignedVolume(const eng::Mesh& mesh) {
  const auto& v = mesh.Vertices();
  const auto t = mesh.Triangles();
  double sum = 0.0;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const eng::Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
    sum += static_cast<double>(eng::Vector3::Dot(a, eng::Vector3::Cross(b, c)));
  }
  return sum / 6.0;
}

inline void ExpectExtents(const eng::Mesh& mesh, eng::Vector3 lo, eng::Vector3 hi, float tol = 1e-5f) {
  const eng::Bounds& b = mesh.GetBounds();
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(b.min()[k], lo[k], tol) << "axis " << k;
    EXPECT_NEAR(b.max()[k], hi[k], tol) << "axis " << k;
  }
}

}  // namespace mesh_checks
