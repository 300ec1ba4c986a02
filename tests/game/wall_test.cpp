#include <gtest/gtest.h>

#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "game/level_builder.hpp"
#include "game/toolkit_host.hpp"
#include "mesh/wall.hpp"

namespace {

eng::AnimationCurve Bump() { return eng::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}); }

class WallTest : public ::testing::Test {
 protected:
  WallTest() {
    InstallToolkitHost();  // the wall's tuning comes from the level builder, as the content installs it
    auto ls = eng::SceneObject::Create(u"Ls")->AddComponent<Ls>();
    ls->wallHorAc = Bump();
    ls->wallVerAc = Bump();
    wall = MakeWall({4.5f, 4, 0.5f});
  }
  static eng::Ref<Wall> MakeWall(eng::Vector3 scale) {
    auto object = eng::SceneObject::Create(u"Wall");
    object->GetTransform()->SetLocalScale(scale);
    auto body = eng::SceneObject::Create(u"Body");
    body->GetTransform()->SetParent(object->GetTransform(), false);
    body->AddComponent<eng::MeshHolder>();
    body->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(eng::Primitives::DefaultMaterial());
    return object->AddComponent<Wall>();
  }
  eng::Harness harness;
  eng::Ref<Wall> wall;
};

TEST_F(WallTest, TwentyByTwentyByOneHas1050VerticesAnd1760Triangles) {
  wall->Upd(0, eng::Color(0, 0, 0, 0));
  EXPECT_EQ(wall->mesh->VertexCount(), 1050);
  EXPECT_EQ(wall->mesh->Triangles().size(), 1760u * 3);
  for (const auto& v : wall->mesh->Vertices()) {
    EXPECT_LE(std::abs(v.x), 0.5f);
    EXPECT_LE(std::abs(v.y), 0.5f);
    EXPECT_LE(std::abs(v.z), 0.5f);
  }
}

TEST_F(WallTest, TheBulgeIsAlwaysTakenFromTheRestShape) {
  wall->Upd(0, eng::Color(0, 0, 0, 0));
  const std::vector<eng::Vector3> rest = wall->mesh->Vertices();
  wall->Upd(0.8f, eng::Color(0, 0, 0, 0));
  const std::vector<eng::Vector3> once = wall->mesh->Vertices();
  wall->Upd(0.8f, eng::Color(0, 0, 0, 0));
  EXPECT_EQ(wall->mesh->Vertices(), once);
  float most = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) most = std::max(most, once[i].z - rest[i].z);
  EXPECT_NEAR(most, 0.8f / 0.5f, 1e-4f) << "the middle moves by t times the power over the z scale";
  wall->Upd(0, eng::Color(0, 0, 0, 0));
  EXPECT_EQ(wall->mesh->Vertices(), rest);
}

TEST_F(WallTest, HalfTheThicknessDoublesTheBulgeInMeshUnits) {
  auto thin = MakeWall({4.5f, 4, 0.25f});
  wall->Upd(1, eng::Color(0, 0, 0, 0));
  thin->Upd(1, eng::Color(0, 0, 0, 0));
  float thick = 0;
  float half = 0;
  for (const auto& v : wall->mesh->Vertices()) thick = std::max(thick, v.z);
  for (const auto& v : thin->mesh->Vertices()) half = std::max(half, v.z);
  EXPECT_NEAR(half - 0.5f, 2 * (thick - 0.5f), 1e-4f);
}

TEST_F(WallTest, AZeroColourKeepsTheTintOfThisWallOnly) {
  auto other = MakeWall({4.5f, 4, 0.5f});
  other->Upd(0, eng::Color(0, 0, 1, 1));
  const auto material = [](const eng::Ref<Wall>& w) {
    return w->cGo->GetComponent<eng::MeshRenderer>()->GetMaterial()->GetColor();
  };
  wall->Upd(0, eng::Color(1, 0, 0, 1));
  wall->Upd(0.5f, eng::Color(0, 0, 0, 0));
  EXPECT_EQ(material(wall), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(material(other), eng::Color(0, 0, 1, 1));
  wall->Upd(0.5f, eng::Color(0, 0.5f, 0, 0));
  EXPECT_EQ(material(wall), eng::Color(0, 0.5f, 0, 0));
}

}  // namespace
