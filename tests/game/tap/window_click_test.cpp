#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backends/window_input.hpp"
#include "engine/core/platform.hpp"
#include "engine/input/view_box.hpp"
#include "tests/game/tap/tap_fixture.hpp"

namespace {

struct WindowShape {
  const char* name;
  int width;
  int height;
};

// The game view's box in a window of the shape, the platform's screen set to the view.
eng::WindowView ViewIn(const WindowShape& shape) {
  eng::WindowView view{shape.height, eng::FitView(shape.width, shape.height), 1.0f};
  eng::Platform::SetScreenSize(view.box.width, view.box.height);
  return view;
}

// The window pixel (y down) of a screen point of the view.
SDL_Event MouseButton(Uint32 type, eng::Vector2 screen, const eng::WindowView& view) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = view.box.x + static_cast<int>(screen.x);
  event.button.y = view.windowHeight - 1 - (view.box.y + static_cast<int>(screen.y));
  return event;
}

class WindowClick : public TapScene, public testing::WithParamInterface<WindowShape> {};
// Shapes whose view leaves bars.
class BarredWindowClick : public WindowClick {};

TEST_P(WindowClick, AClickOnADoorReachesThePlayerThroughTheViewBox) {
  const eng::WindowView view = ViewIn(GetParam());
  LoadMenu();
  Gc::I()->Play();
  const auto at = DoorPoint(door);
  eng::FeedWindowEvent(MouseButton(SDL_MOUSEBUTTONDOWN, at, view), view);
  eng::FeedWindowEvent(MouseButton(SDL_MOUSEBUTTONUP, at, view), view);
  harness.Step(2);
  EXPECT_EQ(Exact(u"打开门"), 1u);
  EXPECT_EQ(ShownRating(), 0);
}

TEST_P(BarredWindowClick, AClickOnTheBarsMissesTheDoor) {
  const eng::WindowView view = ViewIn(GetParam());
  ASSERT_TRUE(view.box.x > 0 || view.box.y > 0);
  LoadMenu();
  Gc::I()->Play();
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  // The bar's middle: left of the view on a wide window, above it on a narrow one.
  const eng::Vector2 door = DoorPoint(this->door);
  press.button.x = view.box.x > 0 ? view.box.x / 2 : view.box.x + static_cast<int>(door.x);
  press.button.y = view.box.x > 0 ? view.windowHeight - 1 - (view.box.y + static_cast<int>(door.y)) : view.box.y / 2;
  release.button = press.button;
  eng::FeedWindowEvent(press, view);
  eng::FeedWindowEvent(release, view);
  harness.Step(2);
  EXPECT_EQ(Exact(u"打开门"), 0u);
}

const WindowShape barred[] = {{"wide", 1280, 720}, {"narrow", 400, 960}, {"short", 540, 720}};
const auto shapeName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Shapes, WindowClick,
                         testing::Values(WindowShape{"full", 540, 960}, barred[0], barred[1], barred[2]), shapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, BarredWindowClick, testing::ValuesIn(barred), shapeName);

}  // namespace
