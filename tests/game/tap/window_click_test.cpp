#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backends/window_input.hpp"
#include "engine/core/platform.hpp"
#include "tests/game/tap/tap_fixture.hpp"

namespace {

SDL_Event MouseButton(Uint32 type, eng::Vector2 screen) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = static_cast<int>(screen.x);
  event.button.y = eng::Platform::ScreenHeight() - 1 - static_cast<int>(screen.y);
  return event;
}

TEST_F(TapScene, AWindowClickOnADoorReachesThePlayer) {
  LoadMenu();
  Gc::I()->Play();
  const auto at = DoorPoint(door);
  eng::FeedWindowEvent(MouseButton(SDL_MOUSEBUTTONDOWN, at));
  eng::FeedWindowEvent(MouseButton(SDL_MOUSEBUTTONUP, at));
  harness.Step(2);
  EXPECT_EQ(Exact(u"打开门"), 1u);
  EXPECT_EQ(ShownRating(), 0);
}

}  // namespace
