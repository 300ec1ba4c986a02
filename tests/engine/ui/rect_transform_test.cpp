/*
 * Checks how a canvas scales with the screen and how anchors, pivots, size and rotation place an
 * element on it. Tests change the screen size or the RectTransform and, where positions on screen
 * matter, call UpdateLayout before reading them. Sizes and anchored positions are in canvas units;
 * corners and hit tests are in screen pixels, which differ by the scale factor.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace eng {
namespace {

using RectTransformTest = UiTestScene;

TEST_F(RectTransformTest, CanvasScaleFollowsTheScreenByWidthOrHeight) {
  struct Case {
    int w, h;
    float match;
    float scale;
  };
  // The scales are relative to 800 x 600. In the last case the width ratio is 2 and the height
  // ratio 0.5; a match of 0.5 blends them as a geometric mean, giving 1, where a plain average
  // would give 1.25.
  for (const Case c : {Case{1600, 1200, 0.0f, 2.0f}, Case{1600, 600, 1.0f, 1.0f}, Case{1600, 600, 0.0f, 2.0f},
                       Case{1600, 300, 0.5f, 1.0f}}) {
    Platform::SetScreenSize(c.w, c.h);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.w << "x" << c.h << " match " << c.match;
  }
}

TEST_F(RectTransformTest, ContainsScreenPointWithPivotAndAnchorsUnderScaling) {
  Platform::SetScreenSize(1600, 1200);  // scale 2: the canvas is 800 x 600 units
  // Anchored to the canvas's top-left corner, pivot at its own top-left, 100 x 50 units, 10 units in.
  auto element = Child(canvasObject, {100, 50});
  auto rect = element->GetComponent<RectTransform>();
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({10, -10});
  canvas->UpdateLayout();
  struct Case {
    Vector2 screen;
    bool inside;
  };
  // In screen pixels the element spans x 20..220 and y 1080..1180.
  for (const Case c : {Case{{21, 1179}, true}, Case{{219, 1081}, true}, Case{{19, 1100}, false},
                       Case{{221, 1100}, false}, Case{{100, 1181}, false}, Case{{100, 1079}, false}}) {
    EXPECT_EQ(RectTransform::RectangleContainsScreenPoint(*rect, c.screen), c.inside)
        << c.screen.x << ", " << c.screen.y;
  }
  // Layout and hit tests must leave the position that was set exactly as it was.
  EXPECT_TRUE(Vector2::ExactlyEqual(rect->AnchoredPosition(), Vector2(10, -10)));
}

TEST_F(RectTransformTest, AnchoredPositionIsKeptWhenTheScreenChanges) {
  auto element = Child(canvasObject, {100, 50});
  auto rect = element->GetComponent<RectTransform>();
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetAnchoredPosition({-60, 40});
  canvas->UpdateLayout();
  Platform::SetScreenSize(1000, 600);  // width match: scale 1.25, canvas 800 x 480 units
  canvas->UpdateLayout();
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(-60, 40));
  const auto corners = rect->GetWorldCorners();
  // Pivot 0.5 sits 60 units left of and 40 units above the lower-right corner.
  EXPECT_NEAR(corners[0].x, 1000 - (60 + 50) * 1.25f, 1e-3f);
  // Corner 0 is the lower left: 40 units up less half the height of 50 leaves 15 units, or 18.75
  // pixels.
  EXPECT_NEAR(corners[0].y, (40 - 25) * 1.25f, 1e-3f);
}

TEST_F(RectTransformTest, StretchedRectTakesTheParentsSizePlusItsDelta) {
  auto panel = Child(canvasObject, {400, 200});
  // Once the anchors are stretched, this size is added to the parent's, so -20 and -10 shrink 400
  // x 200 to 380 x 190.
  auto inner = Child(panel, {-20, -10});
  auto rect = inner->GetComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  EXPECT_EQ(rect->Size(), Vector2(380, 190));
  // The rectangle is measured from the pivot at the centre, so it starts at minus half the size.
  EXPECT_EQ(rect->GetRect(), Rect(-190, -95, 380, 190));
}

TEST_F(RectTransformTest, ScreenPointToLocalPointHonoursRotation) {
  auto element = Child(canvasObject, {100, 20});
  element->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  canvas->UpdateLayout();
  auto rect = element->GetComponent<RectTransform>();
  Vector2 local;
  // A quarter turn points the element's x axis up the screen, so 40 pixels above the centre is 40
  // along local x.
  ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*rect, {400, 340}, local));
  EXPECT_NEAR(local.x, 40, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
  // 45 pixels up is within the half length of 50, while 40 to the side is beyond the half height
  // of 10. Without the rotation both answers would be reversed.
  EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*rect, {400, 345}));
  EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*rect, {440, 300}));
}

}  // namespace
}  // namespace eng
