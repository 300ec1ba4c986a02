/*
 * Measures text and draws through the immediate-mode GUI, then reads the resulting vertices from
 * Overlay. GUI coordinates start at the top left with y down, while overlay vertices have y up, so
 * on the 600-pixel screen a GUI y becomes 600 - y. Drawing state is global, which is why the
 * fixture resets the engine before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/engine.hpp"
#include "engine/core/platform.hpp"
#include "engine/render/overlay.hpp"
#include "engine/ui/gui.hpp"

namespace eng {
namespace {

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& file : Font::SystemFontFiles())
      if (std::filesystem::exists(file)) hasFont = true;
    Engine::Reset();
    Platform::SetScreenSize(800, 600);
  }
  void TearDown() override { Engine::Reset(); }
  bool hasFont = false;
};

TEST_F(GuiTest, CalcSizeGrowsWithLinesAndWordWrapNarrowsTheHeight) {
  if (!hasFont) GTEST_SKIP() << "no system font file installed";
  GuiStyle style;
  style.fontSize = 20;
  const Vector2 one = style.CalcSize(u"hello world");
  const Vector2 two = style.CalcSize(u"hello\nworld");
  EXPECT_GT(one.x, two.x);
  EXPECT_FLOAT_EQ(two.y, 2 * one.y);
  EXPECT_FLOAT_EQ(style.CalcHeight(u"hello world", one.x / 2), one.y);  // no wrap without word wrap
  style.wordWrap = true;
  EXPECT_FLOAT_EQ(style.CalcHeight(u"hello world", one.x + 1), one.y);
  // At 0.7 of the width the full line no longer fits but either word does, so the wrap gives two
  // lines.
  EXPECT_FLOAT_EQ(style.CalcHeight(u"hello world", one.x * 0.7f), 2 * one.y);
  EXPECT_FLOAT_EQ(style.CalcSize(u"hello world").y, one.y);  // size ignores the wrap
  EXPECT_FLOAT_EQ(style.CalcHeight(u"<color=whitte>[5m]</color>", 1000), one.y);
}

TEST_F(GuiTest, MatrixRotatesAboutThePivot) {
  auto texture = MakeRef<Texture2D>(1, 1);
  Gui::RotateAroundPivot(90, {100, 100});
  Gui::DrawTexture(Rect(100, 100, 50, 10), texture);
  ASSERT_EQ(Overlay::Batches().size(), 1u);
  const auto& vertices = Overlay::Batches()[0].vertices;
  // Two triangles make up one rectangle.
  ASSERT_EQ(vertices.size(), 6u);
  // The GUI point (150, 100) turns clockwise on screen to (100, 150); screen y = 600 - 150.
  bool found = false;
  for (const OverlayVertex& v : vertices) found |= v.position == Vector2(100, 450);
  EXPECT_TRUE(found);
  // The 50 x 10 rectangle turns into one 10 wide and 50 high, spanning x 90 to 100 and screen y
  // 450 to 500.
  for (const OverlayVertex& v : vertices) {
    EXPECT_NEAR(v.position.x, v.position.x < 95 ? 90 : 100, 1e-3f);
    EXPECT_GE(v.position.y, 450 - 1e-3f);
    EXPECT_LE(v.position.y, 500 + 1e-3f);
  }
}

TEST_F(GuiTest, DrawTextureIsTintedAndYDown) {
  auto texture = MakeRef<Texture2D>(1, 1);
  Gui::SetColor(Color(1, 0, 0, 0.5f));
  Gui::DrawTexture(Rect(10, 20, 30, 40), texture);
  const auto& vertices = Overlay::Batches().at(0).vertices;
  for (const OverlayVertex& v : vertices) {
    EXPECT_EQ(v.color, Color(1, 0, 0, 0.5f));
    // GUI y 20 to 60 becomes screen y 580 down to 540.
    EXPECT_TRUE(v.position.y >= 540 - 1e-3f && v.position.y <= 580 + 1e-3f);
  }
  // A new pass starts with white and the identity matrix, so a tint does not carry over.
  Gui::BeginPass();
  EXPECT_EQ(Gui::GetColor(), Color::white);
  EXPECT_TRUE(Matrix4x4::ExactlyEqual(Gui::GetMatrix(), Matrix4x4::identity));
}

TEST_F(GuiTest, LayoutLabelsStackFromTheTopLeft) {
  if (!hasFont) GTEST_SKIP() << "no system font file installed";
  GuiStyle style;
  style.fontSize = 30;
  style.normal.background = MakeRef<Texture2D>(1, 1);
  const float h = style.CalcSize(u"A").y;
  GuiLayout::Label(u"A", style);
  GuiLayout::Label(u"B", style);
  // Each label gives a background batch and a glyph batch; the second background starts one line lower.
  ASSERT_EQ(Overlay::Batches().size(), 4u);
  float top = 0;
  // Batch 2 is the second label's background, and its highest vertex is its top edge.
  for (const OverlayVertex& v : Overlay::Batches()[2].vertices) top = std::max(top, v.position.y);
  EXPECT_NEAR(top, 600 - h, 1e-3f);
}

}  // namespace
}  // namespace eng
