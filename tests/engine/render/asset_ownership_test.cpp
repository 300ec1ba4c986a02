/*
 * Checks how long meshes and materials live, depending on who holds them: a scene, a template, the
 * resources, the engine's built-ins or an object kept across loads. The fixture registers a
 * template and a scene, and loading the scene fills the members with references to what was made.
 * The tests then reload, replace, destroy or reset, and ask whether the references still find
 * their asset and whether the total count is as expected. Holding a Ref does not keep an asset
 * alive.
 */
#include <gtest/gtest.h>

#include "engine/core/assets.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace eng {
namespace {

// The scene builds a level mesh of its own and a renderer whose material it copies; the template holds a mesh
// and a material made while it is built.
class AssetOwnershipTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Resources::AddTemplate(u"Test/Crate", [] {
      auto crate = SceneObject::Create(u"Crate");
      crate->AddComponent<MeshHolder>()->SetSharedMesh(MakeRef<Mesh>());
      crate->AddComponent<MeshRenderer>()->SetSharedMaterial(MakeRef<Material>(u"Crate"));
      return crate;
    });
    // Runs again on each load and overwrites the members, so a test that needs the earlier assets
    // must copy the references first.
    Scenes::Register(0, u"Level", [this] {
      auto floor = SceneObject::Create(u"Floor");
      levelMesh = MakeRef<Mesh>();
      floor->AddComponent<MeshHolder>()->SetSharedMesh(levelMesh);
      auto renderer = floor->AddComponent<MeshRenderer>();
      renderer->SetSharedMaterial(Primitives::DefaultMaterial());
      // Gives the renderer a material copy of its own, which belongs to this level, while the
      // shared default is left alone.
      levelMaterial = renderer->GetMaterial();
      crateMesh = Resources::Load<MeshHolder>(u"Test/Crate")->SharedMesh();
    });
  }

  Ref<Mesh> levelMesh;
  Ref<Material> levelMaterial;
  Ref<Mesh> crateMesh;
};

TEST_F(AssetOwnershipTest, WhatASceneMadeGoesWithItAndWhatATemplateHoldsStays) {
  Scenes::LoadNow(0);
  const Ref<Mesh> firstLevelMesh = levelMesh;
  const Ref<Material> firstMaterial = levelMaterial;
  // Fetched before the count is taken, so that creating the cube on demand cannot upset the later
  // comparison.
  const Ref<Mesh> cube = Primitives::GetMesh(PrimitiveType::Cube);
  ASSERT_TRUE(firstLevelMesh.Present());
  ASSERT_TRUE(firstMaterial.Present());
  const std::size_t live = Assets::LiveCount();

  Scenes::LoadNow(0);
  EXPECT_FALSE(firstLevelMesh.Present()) << "the level's own mesh goes with the level";
  EXPECT_FALSE(firstMaterial.Present()) << "so does its renderer's material copy";
  EXPECT_TRUE(levelMesh.Present());
  EXPECT_TRUE(crateMesh.Present()) << "the template's mesh lives as long as the template";
  EXPECT_TRUE(cube.Present()) << "built-ins are the engine's";
  EXPECT_TRUE(Primitives::DefaultMaterial().Present());
  // The second load makes as many assets as the first one loses, so any that stayed behind would
  // raise the count.
  EXPECT_EQ(Assets::LiveCount(), live) << "reloading leaves the asset count flat";

  // Registering the same path again replaces the template, and the new one has no mesh.
  Resources::AddTemplate(u"Test/Crate", [] { return SceneObject::Create(u"Plain crate"); });
  EXPECT_FALSE(crateMesh.Present()) << "a replaced template's assets go with it";
}

TEST_F(AssetOwnershipTest, ACopyMadeForAnObjectThatOutlivesSceneLoadsStays) {
  Scenes::LoadNow(0);
  auto keeper = SceneObject::Create(u"Keeper");
  keeper->DontDestroyOnLoad();
  auto renderer = keeper->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(Primitives::DefaultMaterial());
  // Made for a renderer on an object that survives loads, so unlike the level's copy it must still
  // be there after the next one.
  const auto copy = renderer->GetMaterial();
  auto held = MakeRef<Material>(u"Held");
  Resources::Add(u"Test/Held", held);
  Scenes::LoadNow(0);
  EXPECT_TRUE(copy.Present());
  EXPECT_TRUE(held.Present()) << "the resources hold what they were given until the engine is reset";
  Engine::Reset();
  EXPECT_FALSE(copy.Present());
  EXPECT_FALSE(held.Present());
  // After the reset not even the built-in assets remain.
  EXPECT_EQ(Assets::LiveCount(), 0u);
}

TEST_F(AssetOwnershipTest, ADestroyedAssetGoesAtTheEndOfTheFrame) {
  Scenes::LoadNow(0);
  const std::size_t live = Assets::LiveCount();
  Destroy(levelMesh);
  // Destruction is deferred to the end of the frame, so one has to run before the mesh is gone.
  Engine::Step(1.0f / 60.0f);
  EXPECT_FALSE(levelMesh.Present());
  // Exactly one fewer: the level's material and the template's assets are not drawn along.
  EXPECT_EQ(Assets::LiveCount(), live - 1);
  EXPECT_TRUE(Resources::Load<SceneObject>(u"Test/Crate")->GetComponent<MeshHolder>()->SharedMesh().Present());
}

}  // namespace
}  // namespace eng
