#pragma once
// Shared checks on built meshes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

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

// Whether the surface is closed and consistently wound: vertices welded by position within tol, triangles
// that collapse under the weld left out, every remaining edge used exactly once in each direction.
inline ::testing::AssertionResult IsWatertight(const eng::Mesh& mesh, float tol = 1e-4f) {
  const auto& v = mesh.Vertices();
  // Weld through a grid of cells of size tol, looking into the neighbouring cells.
  using Cell = std::tuple<long, long, long>;
  std::map<Cell, std::vector<int>> grid;
  std::vector<int> weld(v.size());
  const auto cellOf = [tol](float f) { return static_cast<long>(std::floor(f / tol)); };
  for (std::size_t i = 0; i < v.size(); ++i) {
    const long cx = cellOf(v[i].x), cy = cellOf(v[i].y), cz = cellOf(v[i].z);
    int found = -1;
    for (long dx = -1; dx <= 1 && found < 0; ++dx)
      for (long dy = -1; dy <= 1 && found < 0; ++dy)
        for (long dz = -1; dz <= 1 && found < 0; ++dz) {
          const auto it = grid.find({cx + dx, cy + dy, cz + dz});
          if (it == grid.end()) continue;
          for (const int k : it->second)
            if ((v[static_cast<std::size_t>(k)] - v[i]).magnitude() <= tol) found = k;
        }
    weld[i] = found >= 0 ? weld[static_cast<std::size_t>(found)] : static_cast<int>(i);
    if (found < 0) grid[{cx, cy, cz}].push_back(static_cast<int>(i));
  }
  std::map<std::pair<int, int>, int> edges;
  const auto t = mesh.Triangles();
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const int a = weld[static_cast<std::size_t>(t[i])], b = weld[static_cast<std::size_t>(t[i + 1])],
              c = weld[static_cast<std::size_t>(t[i + 2])];
    if (a == b || b == c || c == a) continue;
    ++edges[{a, b}];
    ++edges[{b, c}];
    ++edges[{c, a}];
  }
  if (edges.empty()) return ::testing::AssertionFailure() << "no triangles";
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    const int reverse = back == edges.end() ? 0 : back->second;
    if (count != 1 || reverse != 1) {
      const eng::Vector3 p = v[static_cast<std::size_t>(edge.first)], q = v[static_cast<std::size_t>(edge.second)];
      return ::testing::AssertionFailure() << "edge (" << p.x << ", " << p.y << ", " << p.z << ") - (" << q.x << ", "
                                           << q.y << ", " << q.z << ") used " << count << " times, reversed "
                                           << reverse << " times";
    }
  }
  return ::testing::AssertionSuccess();
}

// Closed, consistently wound and facing outward.
inline void ExpectClosedOutward(const eng::Mesh& mesh, float tol = 1e-4f) {
  EXPECT_TRUE(IsWatertight(mesh, tol));
  EXPECT_GT(SignedVolume(mesh), 0.0);
}

}  // namespace mesh_checks
