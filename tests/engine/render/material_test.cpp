/*
 * Checks when a renderer works with a shared material and when it makes a private copy, and what a
 * material itself stores. Asking a renderer for its material swaps the shared one in that slot for
 * an instance, which later calls return again, while the shared accessors read the slots without
 * copying. The last two tests use bare materials to check render modes, named properties and
 * copying.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace eng {
namespace {

TEST_F(RenderTest, InstancedMaterialsAreCopiedOnceAndOnlyForThatRenderer) {
  auto shared = MakeRef<Material>(u"Wall");
  auto second = MakeRef<Material>(u"Floor");
  auto a = SceneObject::Create()->AddComponent<MeshRenderer>();
  auto b = SceneObject::Create()->AddComponent<MeshRenderer>();
  a->SetSharedMaterials({shared, second});
  b->SetSharedMaterial(shared);

  // From here on slot 0 of this renderer holds the copy, which is why SharedMaterials() reports
  // the instance further down, while the other renderer still holds the original.
  auto instance = a->GetMaterial();
  EXPECT_NE(instance, shared);
  EXPECT_EQ(instance->Name(), u"Wall (Instance)");
  EXPECT_EQ(a->GetMaterial(), instance);  // copied once
  instance->SetColor(Color::red);
  EXPECT_EQ(shared->GetColor(), Color::white);
  EXPECT_EQ(b->SharedMaterial(), shared);
  EXPECT_EQ(a->SharedMaterials()[0], instance);
  // Materials() replaces the slots it finds shared, so this call must come before the next line,
  // where SharedMaterials() shows the same copy.
  EXPECT_NE(a->Materials()[1], second);  // every slot gets its copy
  EXPECT_EQ(a->Materials()[1], a->SharedMaterials()[1]);
}

TEST_F(RenderTest, AMaterialSetAsInstanceIsKeptAndSharedSlotsAreCopiedAgain) {
  auto own = MakeRef<Material>(u"Own");
  auto renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
  // A material given this way counts as the renderer's own instance already, so reading it makes
  // no copy.
  renderer->SetMaterial(own);
  EXPECT_EQ(renderer->GetMaterial(), own);
  // The same object now counts as shared again, so the next read copies it. What matters is how
  // the slot was set, not which material is in it.
  renderer->SetSharedMaterial(own);
  EXPECT_NE(renderer->GetMaterial(), own);
}

TEST_F(RenderTest, ACopiedRendererMakesItsOwnInstances) {
  auto shared = MakeRef<Material>();
  auto object = SceneObject::Create();
  auto renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(shared);
  auto instance = renderer->GetMaterial();
  const std::unique_ptr<Component> clone = renderer->Clone();
  // A borrowed pointer, valid only as long as clone lives.
  auto* copy = static_cast<MeshRenderer*>(clone.get());
  // The clone starts out pointing at the source's instance but treats it as shared. Otherwise a
  // colour change on one renderer would show on both.
  EXPECT_EQ(copy->SharedMaterial(), instance);
  EXPECT_NE(copy->GetMaterial(), instance);
}

TEST(Material, RenderModesSetBlendKeywordsAndQueue) {
  struct Row {
    RenderMode mode;
    int src, dst, zWrite;
    bool test, blend, premultiply;
    int queue;
  };
  for (const Row& row : {Row{RenderMode::Opaque, 1, 0, 1, false, false, false, -1},
                         Row{RenderMode::Cutout, 1, 0, 1, true, false, false, 2450},
                         Row{RenderMode::Fade, 5, 10, 0, false, true, false, 3000},
                         Row{RenderMode::Transparent, 1, 10, 0, false, false, true, 3000}}) {
    Material material;
    // Going through Fade first means that each row starts from changed settings. The Opaque row
    // then proves that a mode undoes the earlier one: depth writing back to 1, the blend keyword
    // off and the queue from 3000 to -1.
    material.SetRenderMode(RenderMode::Fade);
    material.SetRenderMode(row.mode);
    EXPECT_EQ(material.GetInt("_SrcBlend"), row.src);
    EXPECT_EQ(material.GetInt("_DstBlend"), row.dst);
    EXPECT_EQ(material.GetInt("_ZWrite"), row.zWrite);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHATEST_ON"), row.test);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHABLEND_ON"), row.blend);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), row.premultiply);
    EXPECT_EQ(material.RenderQueue(), row.queue);
  }
}

TEST(Material, NamedPropertiesAndCopies) {
  Material material(u"M");
  // A colour that was never set reads as clear instead of failing.
  EXPECT_EQ(material.GetColor("_Emission"), Color::clear);
  material.SetColor("_Emission", Color::blue);
  material.SetFloat("_Glossiness", 0.5f);
  Material copy(material);
  // Changing the copy must not reach the original, while values set before the copy, such as the
  // 0.5, carry over. The identity does not: each material has its own InstanceId.
  copy.SetColor("_Emission", Color::green);
  EXPECT_EQ(material.GetColor("_Emission"), Color::blue);
  EXPECT_EQ(copy.GetFloat("_Glossiness"), 0.5f);
  EXPECT_NE(copy.InstanceId(), material.InstanceId());
}

}  // namespace
}  // namespace eng
