/*
 * Checks a mesh's data rules and the normals computed from its triangles, then the built-in
 * shapes. The normal tests set vertices first and triangles second, since triangle indices are
 * checked against the vertices present, and then call RecalculateNormals() before reading the
 * result. The expected normals come from cross products of the face edges, so the order of the
 * indices decides which side a face looks to.
 */
#include <gtest/gtest.h>

#include "engine/errors/error_kinds.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/primitives.hpp"
#include "tests/support/test_support.hpp"

namespace eng {
namespace {

using testsupport::ExpectNear;

constexpr float kTol = 1e-5f;

// Two triangles folded along the edge x = 0: one in the plane y = 0, one in the plane x = 0.
std::vector<Vector3> FoldVertices() { return {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}}; }

TEST(MeshNormals, SharedIndicesAverageTheFaces) {
  Mesh mesh;
  mesh.SetVertices(FoldVertices());
  // The faces share indices 0 and 1, the fold. Their edge cross products give (0, 1, 0) for the
  // first face and (1, 0, 0) for the second.
  mesh.SetTriangles({0, 1, 2, 0, 3, 1});
  mesh.RecalculateNormals();
  const Vector3 up = Vector3::Cross(Vector3(0, 0, 1), Vector3(1, 0, 0));  // first face
  const Vector3 side = Vector3::Cross(Vector3(0, 1, 0), Vector3(0, 0, 1));  // second face
  // The sum (1, 1, 0) becomes about (0.707, 0.707, 0). Both faces have the same area, so this does
  // not tell whether larger faces weigh more.
  ExpectNear(mesh.Normals()[0], (up + side).normalized(), kTol);
  ExpectNear(mesh.Normals()[1], (up + side).normalized(), kTol);
  ExpectNear(mesh.Normals()[2], up, kTol);
  ExpectNear(mesh.Normals()[3], side, kTol);
}

TEST(MeshNormals, CoincidentSeparateVerticesStaySeparate) {
  Mesh mesh;
  auto vertices = FoldVertices();
  // Indices 4 and 5 repeat the positions of 0 and 1, and the second face uses them instead.
  // Normals are gathered by index, not by position, so the fold stays a hard edge.
  vertices.push_back(vertices[0]);
  vertices.push_back(vertices[1]);
  mesh.SetVertices(vertices);
  mesh.SetTriangles({0, 1, 2, 4, 3, 5});
  mesh.RecalculateNormals();
  ExpectNear(mesh.Normals()[0], Vector3(0, 1, 0), kTol);
  ExpectNear(mesh.Normals()[4], Vector3(1, 0, 0), kTol);
}

TEST(MeshNormals, DegenerateTrianglesAddNothing) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {2, 0, 0}, {5, 5, 5}});
  // A line (0, 2, 3), a repeated index (2, 2, 0) and one real face.
  mesh.SetTriangles({0, 2, 3, 2, 2, 0, 0, 1, 2});
  mesh.RecalculateNormals();
  ExpectNear(mesh.Normals()[0], Vector3(0, 1, 0), kTol);
  // Nothing was summed for this vertex, and the result must be zero rather than the NaN that
  // dividing by a zero length would give.
  ExpectNear(mesh.Normals()[3], Vector3::zero, kTol);  // only in a degenerate triangle
  ExpectNear(mesh.Normals()[4], Vector3::zero, kTol);  // in no triangle
}

TEST(Mesh, RejectsBadTrianglesAndKeepsSubmeshes) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Two indices are not a whole triangle, and in the next line index 3 is one past the last of
  // three vertices.
  EXPECT_THROW(mesh.SetTriangles({0, 1}), ArgumentError);
  EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), ArgumentError);
  // Filling submesh 1 creates the missing submesh 0 as an empty one, and Triangles() joins the
  // indices of both.
  mesh.SetTriangles({0, 1, 2}, 1);
  EXPECT_EQ(mesh.SubMeshCount(), 2);
  EXPECT_TRUE(mesh.GetTriangles(0).empty());
  EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2}));
  // Refused because the triangle still refers to vertices 1 and 2, which a single vertex would
  // leave dangling.
  EXPECT_THROW(mesh.SetVertices({{0, 0, 0}}), ArgumentError);
  const auto before = mesh.Revision();
  mesh.Clear();
  EXPECT_GT(mesh.Revision(), before);
  EXPECT_EQ(mesh.VertexCount(), 0);
  EXPECT_EQ(mesh.SubMeshCount(), 1);
}

TEST(Mesh, BoundsHoldEveryVertex) {
  Mesh mesh;
  mesh.SetVertices({{-1, 2, 0}, {3, -2, 1}, {0, 0, 5}});
  // Each axis is taken separately, so a corner need not be a vertex: -1 comes from the first
  // vertex and -2 from the second.
  ExpectNear(mesh.GetBounds().min(), Vector3(-1, -2, 0), kTol);
  ExpectNear(mesh.GetBounds().max(), Vector3(3, 2, 5), kTol);
}

// Every built-in shape is closed or flat, with its faces turned outward: each normal points away from the
// shape's centre line.
TEST(Primitives, NormalsPointOutward) {
  for (const auto type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder, PrimitiveType::Cube}) {
    const auto mesh = Primitives::GetMesh(type);
    const auto& vertices = mesh->Vertices();
    const auto& normals = mesh->Normals();
    ASSERT_EQ(normals.size(), vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const Vector3 v = vertices[i];
      // Spheres and cubes are measured from the origin, the other two from the nearest point of
      // the segment y = -0.5 to 0.5. At y = 0.3 that leaves a purely sideways vector; at y = 1 it
      // keeps 0.5 upward, so a normal facing up also passes.
      const Vector3 fromAxis = type == PrimitiveType::Cube || type == PrimitiveType::Sphere
                                   ? v
                                   : v - Vector3(0.0f, std::clamp(v.y, -0.5f, 0.5f), 0.0f);
      // A vertex on the centre line has no outward direction and a zero normal has none to
      // compare; either would give a dot product of 0 and fail.
      if (fromAxis.sqrMagnitude() < 1e-6f || normals[i].sqrMagnitude() == 0.0f) continue;
      EXPECT_GT(Vector3::Dot(normals[i], fromAxis), 0.0f) << static_cast<int>(type) << " vertex " << i;
    }
  }
  ExpectNear(Primitives::GetMesh(PrimitiveType::Plane)->Normals()[0], Vector3::up, kTol);
  ExpectNear(Primitives::GetMesh(PrimitiveType::Quad)->Normals()[0], Vector3::back, kTol);
}

}  // namespace
}  // namespace eng
