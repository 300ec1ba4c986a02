/*
 * Checks how the lists held in an Msh reach an engine mesh through Upd, and how the static helpers
 * rework, join or create meshes. Several upload tests start from one small square with an unused
 * vertex, so dropped vertices and shifted indices show up in exact list comparisons. Smooth
 * uploads share vertices between triangles, while flat ones give each triangle corner its own. The
 * tests that need scene objects run on a fixture holding an engine harness.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/harness.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/render/mesh_holder.hpp"
#include "mesh/msh.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using Velmor::Msh;
using V3s = std::vector<Vector3>;

using testsupport::ExpectNear;

constexpr float kTol = 1e-5f;

// A square in the XZ plane and one stray vertex (index 2) no triangle uses.
Msh SquareWithStray(bool isVerNor) {
  // There are five vertices but only four texture coordinates, so index 4 has none of its own.
  // Corners 0, 1 and 3 give the edge product (0, 0, 1) x (1, 0, 1) = (0, 1, 0), so the square
  // faces up.
  return Msh({{0, 0, 0}, {0, 0, 1}, {5, 5, 5}, {1, 0, 1}, {1, 0, 0}}, {0, 1, 3, 0, 3, 4},
             {{0, 0}, {0, 1}, {9, 9}, {1, 1}}, isVerNor);
}

TEST(MshBufferTest, ConstructorsCopyTheCallersLists) {
  V3s vs{{1, 2, 3}};
  std::vector<int> ts{0, 0, 0};
  Msh buffer(vs, ts, true);
  vs.clear();
  ts.clear();
  EXPECT_EQ(buffer.vsN(), 1);
  EXPECT_EQ(buffer.ts.size(), 3u);
  EXPECT_TRUE(buffer.uv.empty());
  EXPECT_TRUE(buffer.isVerNor);
  EXPECT_FALSE(Msh().isVerNor);
}

TEST(MshBufferTest, SmoothUploadDropsUnusedVertexAndPadsTextureCoordinates) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  Msh buffer = SquareWithStray(true);
  buffer.Upd(mesh, std::nullopt, true, false);
  EXPECT_EQ(mesh->Vertices(), (V3s{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}));
  // With vertex 2 gone, old indices 3 and 4 become 2 and 3.
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  // The fifth coordinate was missing and became (0, 0).
  EXPECT_EQ(mesh->Uv(), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {0, 0}}));
  ASSERT_EQ(mesh->Normals().size(), 4u);
  for (const Vector3& n : mesh->Normals()) ExpectNear(n, {0, 1, 0}, kTol);
}

TEST(MshBufferTest, FlatUploadGivesEveryCornerItsOwnVertex) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  Msh buffer = SquareWithStray(false);
  buffer.Upd(mesh, std::nullopt, true, false);
  // Corners are written in triangle order, so vertices 0 and 3, used by both triangles, appear
  // twice.
  EXPECT_EQ(mesh->Vertices(), (V3s{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 0}}));
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(mesh->Uv(), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {0, 0}}));
}

TEST(MshBufferTest, GivenNormalsFollowTheirVerticesWithoutRecompute) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  Msh buffer = SquareWithStray(true);
  // Each normal's x is its vertex index plus one, so the absent 3 below proves that the stray
  // vertex took its normal with it. The lengths also differ from 1, which would reveal a
  // recompute.
  const V3s ns{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
  buffer.Upd(mesh, ns, false, false);
  EXPECT_EQ(mesh->Normals(), (V3s{{1, 0, 0}, {2, 0, 0}, {4, 0, 0}, {5, 0, 0}}));

  Msh flat = SquareWithStray(false);
  flat.Upd(mesh, ns, false, false);
  EXPECT_EQ(mesh->Normals(), (V3s{{1, 0, 0}, {2, 0, 0}, {4, 0, 0}, {1, 0, 0}, {4, 0, 0}, {5, 0, 0}}));
}

TEST(MshBufferTest, SmoothingPrePassSplitsFlatButKeepsSharedNormals) {
  // Two triangles folded along the edge 0-1.
  auto mesh = eng::MakeRef<eng::Mesh>();
  Msh buffer({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, -1}}, {0, 2, 1, 0, 1, 3}, true);
  buffer.Upd(mesh, std::nullopt, true, true);
  // The pre-pass changes the buffer itself: it was built smooth and is flat after the upload.
  EXPECT_FALSE(buffer.isVerNor);
  ASSERT_EQ(mesh->VertexCount(), 6);
  const V3s& n = mesh->Normals();
  // Vertex 0 of the buffer is corner 0 of both triangles, vertex 1 corners 2 and 4.
  ExpectNear(n[0], n[3], kTol);
  ExpectNear(n[2], n[4], kTol);
  // Corners 1 and 5 are vertices 2 and 3, each used by one triangle. The face normals (0, 1, 0)
  // and (0, 1, -1) lie 45 degrees apart, so unshared corners must stay well above 30.
  EXPECT_GT(Vector3::Angle(n[1], n[5]), 30.0f);
}

TEST(MshBufferTest, UploadReplacesEarlierContentAndEmptyBufferGivesEmptyMesh) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  SquareWithStray(true).Upd(mesh, std::nullopt, true, false);
  Msh().Upd(mesh, std::nullopt, true, false);
  EXPECT_EQ(mesh->VertexCount(), 0);
  EXPECT_TRUE(mesh->Triangles().empty());
  EXPECT_TRUE(mesh->Uv().empty());
}

TEST(MshBufferTest, UploadToAbsentMeshFails) {
  Msh::MeshRef none;
  EXPECT_THROW(SquareWithStray(true).Upd(none, std::nullopt, true, false), eng::NullReference);
}

TEST(MshBufferTest, DelVerKeepsOrderAndWorksWithoutNormals) {
  // Unused vertices 0, 2, 3 and 6 around used ones; the mesh carries no normals.
  auto mesh = eng::MakeRef<eng::Mesh>();
  // Each x equals the vertex's old index, so the surviving positions read as the old indices 1, 4
  // and 5. These become 0, 1 and 2, which turns the triangle corner 5 into 2.
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  mesh->SetUv({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
  mesh->SetTriangles({5, 1, 4, 4, 1, 5});
  Msh::DelVer(mesh);
  EXPECT_EQ(mesh->Vertices(), (V3s{{1, 0, 0}, {4, 0, 0}, {5, 0, 0}}));
  EXPECT_EQ(mesh->Uv(), (std::vector<Vector2>{{1, 0}, {4, 0}, {5, 0}}));
  EXPECT_TRUE(mesh->Normals().empty());
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{2, 0, 1, 1, 0, 2}));
}

TEST(MshBufferTest, UpdTfScalesTurnsAndMovesVerticesAndTurnsNormals) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  mesh->SetVertices({{1, 0, 0}});
  mesh->SetNormals({{1, 0, 0}});
  // Scale comes first, then the turn, then the move: (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2),
  // then (0, 1, -2). The normal is only turned, so it keeps length 1.
  Msh::UpdTf(mesh, Velmor::Tf::PRS({0, 1, 0}, Vector3(0, 90, 0), Vector3(2, 1, 1)));
  ExpectNear(mesh->Vertices()[0], {0, 1, -2}, kTol);
  ExpectNear(mesh->Normals()[0], {0, 0, -1}, kTol);
}

TEST(MshBufferTest, AddOffsetsEachMeshByTheVerticesBeforeIt) {
  auto a = eng::MakeRef<eng::Mesh>(), b = eng::MakeRef<eng::Mesh>(), sum = eng::MakeRef<eng::Mesh>();
  a->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  a->SetTriangles({0, 1, 2});
  b->SetVertices({{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}});
  b->SetTriangles({0, 1, 2, 0, 2, 3});
  const std::vector<Msh::MeshRef> parts{a, b};
  Msh::Add(sum, parts);
  EXPECT_EQ(sum->VertexCount(), 7);
  // The first mesh has three vertices, so the second one's indices all rise by 3. Normals exist
  // for all seven vertices although neither part was given any.
  EXPECT_EQ(sum->Triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5, 3, 5, 6}));
  EXPECT_EQ(sum->Normals().size(), 7u);
  EXPECT_TRUE(sum->Uv().empty());
}

class MshInitTest : public ::testing::Test {
 protected:
  // A member, so the harness is set up before each test body and outlives the objects created in
  // it.
  eng::Harness harness;
};

TEST_F(MshInitTest, CreatesTheHolderMeshOnlyWhenAbsent) {
  auto go = eng::SceneObject::Create();
  auto holder = go->AddComponent<eng::MeshHolder>();
  Msh::MeshRef mesh;
  Msh::Init(mesh, go);
  ASSERT_TRUE(mesh.Present());
  EXPECT_EQ(holder->SharedMesh(), mesh);

  auto other = eng::MakeRef<eng::Mesh>();
  Msh::MeshRef kept = other;
  // A filled slot is left alone, and the holder keeps the mesh from the first call instead of
  // taking this one.
  Msh::Init(kept, go);
  EXPECT_EQ(kept, other);
  EXPECT_EQ(holder->SharedMesh(), mesh);
}

TEST_F(MshInitTest, ObjectWithoutHolderFailsAndLeavesTheSlot) {
  auto go = eng::SceneObject::Create();
  Msh::MeshRef mesh;
  EXPECT_THROW(Msh::Init(mesh, go), eng::NullReference);
  EXPECT_TRUE(mesh.IsNull());
}

}  // namespace
