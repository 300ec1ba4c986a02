#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mesh/msh.hpp"
#include "tests/mesh/mesh_checks.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using mesh_checks::ExpectExtents;
using mesh_checks::SignedVolume;
using Velmor::Msh;

Msh::MeshRef NewMesh() { return eng::MakeRef<eng::Mesh>(); }

void ExpectUvInside(const eng::Mesh& mesh) {
  ASSERT_EQ(mesh.Uv().size(), static_cast<std::size_t>(mesh.VertexCount()));
  for (const Vector2& uv : mesh.Uv()) {
    EXPECT_GE(uv.x, -1e-6f);
    EXPECT_LE(uv.x, 1 + 1e-6f);
    EXPECT_GE(uv.y, -1e-6f);
    EXPECT_LE(uv.y, 1 + 1e-6f);
  }
}

TEST(MshBoxesTest, BoxHoleIsAClosedSlabAroundItsHole) {
  auto mesh = NewMesh();
  Msh::BoxHole(mesh, {2, 1, 2}, {0.5f, 0.5f}, {0.25f, -0.25f});
  EXPECT_EQ(mesh->VertexCount(), 16 * 6);
  ExpectExtents(*mesh, {-1, -0.5f, -1}, {1, 0.5f, 1});
  EXPECT_NEAR(SignedVolume(*mesh), 2 * 1 * 2 - 0.5 * 1 * 0.5, 1e-5);
  ExpectUvInside(*mesh);
  // The outer -x side in the upper row, column 0; the first hole wall in the lower row.
  const auto& uv = mesh->Uv();
  EXPECT_EQ(std::vector<Vector2>(uv.begin(), uv.begin() + 6),
            (std::vector<Vector2>{{0, 0.5f}, {0, 1}, {1 / 6.0f, 1}, {0, 0.5f}, {1 / 6.0f, 1}, {1 / 6.0f, 0.5f}}));
  EXPECT_EQ(uv[24], Vector2(0, 0));
  // The top beside the hole toward -x: its inner edge at the hole's x fraction 0.5 (cell 4.5).
  EXPECT_EQ(uv[48 + 2], Vector2(4.5f / 6, (1 + 0.5f) / 2));
}

TEST(MshBoxesTest, BoxHolePastTheOuterBoxClampsOnlyTheTexture) {
  auto mesh = NewMesh();
  Msh::BoxHole(mesh, {1, 1, 1}, {2, 0.5f}, {0, 0});
  ExpectExtents(*mesh, {-1, -0.5f, -0.5f}, {1, 0.5f, 0.5f});
  ExpectUvInside(*mesh);
}

TEST(MshBoxesTest, BoxInSinksAPocketIntoTheTop) {
  auto mesh = NewMesh();
  Msh::BoxIn(mesh, {2, 2, 2}, {1, 0.5f, 1}, {0.25f, 0});
  EXPECT_EQ(mesh->VertexCount(), 14 * 6);
  ExpectExtents(*mesh, {-1, -1, -1}, {1, 1, 1});
  EXPECT_NEAR(SignedVolume(*mesh), 8 - 0.5, 1e-5);
  ExpectUvInside(*mesh);
  // The pocket floor is the last quad, flush at 1 - 0.5.
  EXPECT_NEAR(mesh->Vertices().back().y, 0.5f, 1e-6f);
}

struct BoxHolesCase {
  Vector3 sz, szI, pos;
  double volume;
};

TEST(MshBoxesTest, BoxHolesIsAFrameAtTwiceTheSize) {
  // Outer cube 2 sz minus three crossing tunnels of side 2 szI.
  const BoxHolesCase cases[] = {
      {{1, 1, 1}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, 8 - (3 * 2.0 - 3 * 1.0 + 1.0)},
      {{1, 1, 1}, {0.2f, 0.2f, 0.2f}, {0.1f, 0, -0.1f}, 8 - (3 * 0.32 - 3 * 0.064 + 0.064)},
  };
  for (const BoxHolesCase& c : cases) {
    auto mesh = NewMesh();
    Msh::BoxHoles(mesh, c.sz, c.szI, c.pos);
    EXPECT_EQ(mesh->VertexCount(), 48 * 6);
    ExpectExtents(*mesh, c.sz * -1, c.sz);
    EXPECT_NEAR(SignedVolume(*mesh), c.volume, 1e-4);
    ExpectUvInside(*mesh);

    // Every triangle lies in the atlas cell of its outward normal, outer faces in the upper row.
    const auto& v = mesh->Vertices();
    const auto& uv = mesh->Uv();
    for (int t = 0; t < mesh->VertexCount(); t += 3) {
      const Vector3 n = Vector3::Cross(v[t + 1] - v[t], v[t + 2] - v[t]).normalized();
      const int axis = std::fabs(n.x) > 0.5f ? 0 : std::fabs(n.y) > 0.5f ? 1 : 2;
      const bool positive = n[axis] > 0;
      const int columns[2][3] = {{0, 4, 1}, {2, 5, 3}};
      const int column = columns[positive ? 1 : 0][axis];
      const bool outer = std::fabs(std::fabs(v[t][axis]) - c.sz[axis]) < 1e-5f;
      for (int k = 0; k < 3; ++k) {
        EXPECT_GE(uv[t + k].x * 6, column - 1e-4f) << "triangle " << t / 3;
        EXPECT_LE(uv[t + k].x * 6, column + 1 + 1e-4f) << "triangle " << t / 3;
        EXPECT_GE(uv[t + k].y * 2, (outer ? 1 : 0) - 1e-4f) << "triangle " << t / 3;
        EXPECT_LE(uv[t + k].y * 2, (outer ? 2 : 1) + 1e-4f) << "triangle " << t / 3;
      }
    }
  }
}

}  // namespace

namespace {

TEST(MshBoxesTest, BoxIsAFlatUnitCube) {
  auto mesh = NewMesh();
  Msh::Box(mesh, {1, 1, 1}, {}, {}, {});
  EXPECT_EQ(mesh->VertexCount(), 36);
  ExpectExtents(*mesh, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
  EXPECT_NEAR(SignedVolume(*mesh), 1.0, 1e-5);
  ExpectUvInside(*mesh);
}

TEST(MshBoxesTest, BoxRoundWithoutRoundingHasTheBoxLayout) {
  auto box = NewMesh(), round = NewMesh();
  Msh::Box(box, {2, 1, 3}, {}, {}, {});
  Msh::BoxRound(round, 0, 0, 0, {2, 1, 3}, false, {}, {}, {});
  EXPECT_EQ(round->Vertices(), box->Vertices());
  EXPECT_EQ(round->Uv(), box->Uv());
  Msh::BoxRound(round, 0, 0, 0, {2, 1, 3}, true, {}, {}, {});
  // Smooth: 2 rows of 5 around and 4 corners per cap.
  EXPECT_EQ(round->VertexCount(), 18);
}

TEST(MshBoxesTest, RoundedBoxesKeepTheirExtents) {
  auto mesh = NewMesh();
  Msh::BoxRound(mesh, 3, 3, 0.2f, {2, 1, 2}, true, {}, {}, {});
  ExpectExtents(*mesh, {-1, -0.5f, -1}, {1, 0.5f, 1});
  EXPECT_LT(SignedVolume(*mesh), 4.0);
  EXPECT_GT(SignedVolume(*mesh), 3.8);
  ExpectUvInside(*mesh);

  // A tube with walls of 2 * 0.1 + 0.1 around a square hole, open at both ends.
  Msh::BoxHoleRound(mesh, 2, 2, 0.1f, 0.1f, {2, 1, 2}, true, {}, {}, {});
  ExpectExtents(*mesh, {-1, -0.5f, -1}, {1, 0.5f, 1});
  EXPECT_LT(SignedVolume(*mesh), 4.0 - 1.4 * 1.4);
  EXPECT_GT(SignedVolume(*mesh), (4.0 - 1.4 * 1.4) * 0.9);

  // A cup with a pocket 0.6 deep inside a rim of 2 * 0.1 + 0.1.
  Msh::BoxCupRound(mesh, 2, 2, 2, 2, 0.1f, 0.1f, 0.1f, 0.1f, 0.6f, {2, 1, 2}, true, {}, {}, {});
  ExpectExtents(*mesh, {-1, -0.5f, -1}, {1, 0.5f, 1});
  EXPECT_LT(SignedVolume(*mesh), 4.0 - 1.4 * 1.4 * 0.6);
  EXPECT_GT(SignedVolume(*mesh), (4.0 - 1.4 * 1.4 * 0.6) * 0.9);
}

}  // namespace
