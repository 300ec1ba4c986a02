/*
 * Checks three exports of the toolkit's A: metric prefixes, the component order of a sprite border
 * and a mesh written out as text. The mesh case builds a scene object with a holder and a
 * renderer, because the text draws on the object's name, the mesh and the material names together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/harness.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "toolkit/scene/app_exports.hpp"

namespace {

using namespace Velmor;
using eng::Vector2;
using eng::Vector3;

class AppExportsTest : public ::testing::Test {
 protected:
  eng::Harness harness;
};

TEST_F(AppExportsTest, MetricPrefixes) {
  // The number counts powers of a thousand, so 2 is M for 10^6. Beyond 8 in either direction there
  // is no prefix and the exponent 3n is written instead: 9 gives e+27 and -9 gives e-27.
  const std::vector<std::pair<int, eng::String>> cases{{0, u""},   {1, u"k"},      {2, u"M"},       {5, u"P"},
                                                       {8, u"Y"},  {9, u"e+27"},   {12, u"e+36"},   {-1, u"m"},
                                                       {-2, u"\u00B5"}, {-8, u"y"}, {-9, u"e-27"}};
  for (const auto& [n, prefix] : cases) EXPECT_EQ(A::MetricPrefix(n), prefix) << n;
}

// The arguments 1, 2, 3, 4 land as x = 1, y = 4, z = 2, w = 3, so the last one moves to second
// place.
TEST_F(AppExportsTest, SpriteBorderOrder) { EXPECT_EQ(A::SprBorder(1, 2, 3, 4), eng::Vector4(1, 4, 2, 3)); }

// Builds the object that MeshStr reads. Materials go with the submeshes by position, so pass one
// name per submesh.
eng::Ref<eng::MeshHolder> Holder(const eng::Ref<eng::Mesh>& mesh, std::vector<eng::String> materials) {
  auto go = eng::SceneObject::Create(u"Tri");
  auto holder = go->AddComponent<eng::MeshHolder>();
  holder->SetSharedMesh(mesh);
  std::vector<eng::Ref<eng::Material>> shared;
  for (auto& name : materials) shared.push_back(eng::MakeRef<eng::Material>(name));
  go->AddComponent<eng::MeshRenderer>()->SetSharedMaterials(shared);
  return holder;
}

TEST_F(AppExportsTest, MeshAsText) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  mesh->SetVertices({{0, 0, 0}, {1.5f, 0, 0}, {0, -2, 0.25f}});
  mesh->SetUv({{0, 0}, {1, 0}, {0, 1}});
  mesh->SetTriangles({0, 1, 2}, 0);
  // Indices in the text start at 1, so the triangle 0, 1, 2 is written as 1/1/1 2/2/2 3/3/3.
  // Without normals their block is empty and leaves just its blank line.
  EXPECT_EQ(A::MeshStr(Holder(mesh, {u"Wall"})),
            u"g Tri\nv 0 0 0\nv 1.5 0 0\nv 0 -2 0.25\n\n\nvt 0 0\nvt 1 0\nvt 0 1\n"
            u"\nusemtl Wall\nusemap Wall\nf 1/1/1 2/2/2 3/3/3\n");
  mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
  // A second submesh with the reverse winding. It gets a block of its own with the second material
  // and keeps its vertex order.
  mesh->SetTriangles({2, 1, 0}, 1);
  EXPECT_EQ(A::MeshStr(Holder(mesh, {u"A", u"B"})),
            u"g Tri\nv 0 0 0\nv 1.5 0 0\nv 0 -2 0.25\n\nvn 0 0 1\nvn 0 0 1\nvn 0 0 1\n\nvt 0 0\nvt 1 0\nvt 0 1\n"
            u"\nusemtl A\nusemap A\nf 1/1/1 2/2/2 3/3/3\n\nusemtl B\nusemap B\nf 3/3/3 2/2/2 1/1/1\n");
}

}  // namespace
