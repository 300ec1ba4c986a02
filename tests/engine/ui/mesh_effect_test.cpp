/*
 * Checks the vertices that shadow and outline effects add to a graphic, and that canvas text
 * reaches the overlay. Effects put their copies in front of the original in the same mesh; since
 * vertices are drawn in order, the original ends up on top.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/overlay.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/outline.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace eng {
namespace {

using MeshEffectTest = UiTestScene;

TEST_F(MeshEffectTest, ShadowsAreDrawnBelowTheGraphicInOrder) {
  auto object = Child(canvasObject, {10, 10});
  auto image = object->AddComponent<Image>();
  image->SetColor(Color(1, 1, 1, 0.5f));
  auto shadow = object->AddComponent<Shadow>();
  shadow->effectColor = Color(0, 0, 0, 0.8f);
  shadow->effectDistance = {3, -4};
  const auto meshes = image->BuildMeshes();
  ASSERT_EQ(meshes.size(), 1u);
  const auto& v = meshes[0].vertices;
  // Six vertices for the shadow, then six for the image, so v[0] and v[6] are the same corner.
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[0].position, v[6].position + Vector2(3, -4));
  EXPECT_EQ(v[0].color, Color(0, 0, 0, 0.4f));  // graphic alpha applied
  EXPECT_EQ(v[6].color, Color(1, 1, 1, 0.5f));
}

TEST_F(MeshEffectTest, OutlineAddsFourShadows) {
  auto object = Child(canvasObject, {10, 10});
  auto image = object->AddComponent<Image>();
  object->AddComponent<Outline>()->effectDistance = {2, 2};
  const auto meshes = image->BuildMeshes();
  const auto& v = meshes[0].vertices;
  // Four copies of six vertices come first, so the original starts at index 24. The copies take
  // the four sign combinations of the distance.
  ASSERT_EQ(v.size(), 30u);
  const Vector2 original = v[24].position;
  EXPECT_EQ(v[0].position, original + Vector2(2, 2));
  EXPECT_EQ(v[6].position, original + Vector2(2, -2));
  EXPECT_EQ(v[12].position, original + Vector2(-2, 2));
  EXPECT_EQ(v[18].position, original + Vector2(-2, -2));
}

TEST_F(MeshEffectTest, CanvasDrawsChineseTextIntoTheOverlay) {
  bool font = false;
  for (const auto& file : Font::SystemFontFiles()) font |= std::filesystem::exists(file);
  if (!font) GTEST_SKIP() << "no system font file installed";
  auto text = Child(canvasObject, {400, 100})->AddComponent<Text>();
  text->SetFontSize(30);
  text->SetText(u"过关成功");
  // Emptied first, so the count covers just what this frame draws: four characters with six
  // vertices each.
  Overlay::Clear();
  Frame();
  std::size_t vertices = 0;
  for (const OverlayBatch& batch : Overlay::Batches()) vertices += batch.vertices.size();
  EXPECT_EQ(vertices, 4u * 6u);
}

}  // namespace
}  // namespace eng
