/*
 * Checks that the lost level's panel fits the screen and stays uncovered in windows of different
 * proportions. Each Shape goes through FitView, and the view that comes back sets the size of both
 * the harness screen and the off-screen window, so layout and drawn pixels share one coordinate
 * range. SetUp loads the game at level 3; the test then plays, loses and lets time pass before it
 * measures the buttons. The geometry is checked first, and one frame is then drawn to compare a
 * pixel with the replay button's colour.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/app/harness.hpp"
#include "engine/backends/window.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scenes.hpp"
#include "engine/input/view_box.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/game_controller.hpp"
#include "game/hud/ui_button.hpp"

namespace {

struct Shape {
  const char* name;
  int width;
  int height;
};

using Rect = std::array<eng::Vector2, 2>;

// Reduces the four world corners to two opposite ones, the low corner first and the high corner
// second; Overlap and the screen bounds check both rely on that order.
Rect ScreenRect(const eng::Ref<eng::RectTransform>& rect) {
  const auto corners = rect->GetWorldCorners();
  return {eng::Vector2(corners[0].x, corners[0].y), eng::Vector2(corners[2].x, corners[2].y)};
}

// The comparisons are strict, so buttons that only share an edge do not overlap: for x ranges 0 to
// 10 and 10 to 20, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a[0].x < b[1].x && b[0].x < a[1].x && a[0].y < b[1].y && b[0].y < a[1].y;
}

// The game in the view a window of the shape gives it, drawn off-screen at the view's size.
class WindowShape : public ::testing::TestWithParam<Shape> {
 protected:
  WindowShape()
      : view(eng::FitView(GetParam().width, GetParam().height)),
        harness({.screenWidth = view.width, .screenHeight = view.height}) {}
  void SetUp() override {
    std::string error;
    window = eng::Window::OpenOffscreen(error, view.width, view.height);
    // A skip here also skips the test body, while TearDown still runs and resets an empty pointer.
    if (!window) GTEST_SKIP() << "no OpenGL context: " << error;
    // The state is static and outlives a single test, so it is put back before the scene loads.
    Gc::State = GameState::Starting;
    eng::AppOptions options;
    options.level = 3;
    RegisterContent(options);
    eng::Scenes::LoadNow(0);
    harness.Step(1);
  }
  void TearDown() override { window.reset(); }

  // Declared before the harness because members are initialised in this order and the harness
  // takes its size from the view.
  eng::ViewBox view;
  eng::Harness harness;
  std::unique_ptr<eng::Window> window;
};

// A lost level's panel lies whole on the screen, and no button covers another: the replay button shows its own
// colour at its centre.
TEST_P(WindowShape, TheLostLevelsPanelFitsAndNoButtonCoversAnother) {
  EXPECT_NEAR(static_cast<float>(eng::Platform::ScreenWidth()) / static_cast<float>(eng::Platform::ScreenHeight()),
              static_cast<float>(eng::viewAspectWidth) / static_cast<float>(eng::viewAspectHeight), 0.005f)
      << "the view keeps the game's aspect";
  Gc::I()->Play();
  harness.Step(2);
  Gc::I()->GameOver(false);
  // Five seconds of game time at 60 frames a second pass before anything is measured.
  harness.Step(60 * 5);
  const float w = static_cast<float>(view.width);
  const float h = static_cast<float>(view.height);
  std::vector<Rect> buttons;
  eng::Ref<eng::Image> replay;
  for (const auto& button : eng::FindObjectsOfType<eng::Button>()) {
    const Rect r = ScreenRect(button->GetComponent<eng::RectTransform>());
    EXPECT_TRUE(r[0].x >= 0 && r[0].y >= 0 && r[1].x <= w && r[1].y <= h)
        << eng::ToUtf8(button->GetSceneObject()->Name()) << " leaves the screen: " << r[0].x << ", " << r[0].y
        << " to " << r[1].x << ", " << r[1].y;
    buttons.push_back(r);
    const auto ui = button->GetComponent<UIButton>();
    if (ui.Present() && ui->type == UIButtonType::Replay) replay = button->GetComponent<eng::Image>();
  }
  ASSERT_GE(buttons.size(), 2u) << "the replay and the video button";
  // Starting j at i + 1 compares each pair once: three buttons give 0-1, 0-2 and 1-2.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    for (std::size_t j = i + 1; j < buttons.size(); ++j) EXPECT_FALSE(Overlap(buttons[i], buttons[j])) << i << ", " << j;

  ASSERT_TRUE(replay.Present());
  eng::RenderSystem::DrawFrame();
  std::vector<eng::Color32> pixels;
  int pw = 0;
  int ph = 0;
  ASSERT_TRUE(eng::ScreenCapture::ReadScreen(pixels, pw, ph));
  const Rect r = ScreenRect(replay->GetComponent<eng::RectTransform>());
  const int cx = static_cast<int>((r[0].x + r[1].x) * 0.5f);
  // Rows count upwards from the bottom, so a button from y 100 to 200 is sampled at 115.
  const int cy = static_cast<int>(r[0].y + (r[1].y - r[0].y) * 0.15f);  // below the caption
  const eng::Color32 pixel = pixels[static_cast<std::size_t>(cy * pw + cx)];
  const eng::Color32 own = eng::Color32(replay->GetColor());
  EXPECT_NEAR(pixel.r, own.r, 12);
  EXPECT_NEAR(pixel.g, own.g, 12);
  EXPECT_NEAR(pixel.b, own.b, 12);
}

// The shape's name becomes the suffix of the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, WindowShape,
                         ::testing::Values(Shape{"wide", 1280, 720}, Shape{"narrow", 400, 960},
                                           Shape{"short", 540, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
