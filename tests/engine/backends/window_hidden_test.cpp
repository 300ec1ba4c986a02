#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/display_check.hpp"
#include "engine/backends/window.hpp"
#include "engine/core/engine.hpp"
#include "tests/engine/backends/windowed_child.hpp"

namespace {

using namespace eng;

SDL_Event WindowEvent(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// The window is hidden while it is hidden for real, and shown while it is shown: a late word of the window system
// that says otherwise (an Expose or a Shown left over from an earlier mapping) changes nothing, and goes on to the
// game all the same.
void IsHiddenWhileItIsHidden() {
  Engine::Reset();
  std::string missing;
  auto video = SdlVideo::Start(missing);
  ASSERT_TRUE(video) << missing;
  std::string error;
  const std::unique_ptr<Window> window = Window::Open(std::move(video), error);
  ASSERT_TRUE(window) << error;
  window->PumpEvents();
  ASSERT_FALSE(window->Hidden());
  SDL_Window* shown = SDL_GL_GetCurrentWindow();
  struct Case {
    const char* what;
    void (*act)(SDL_Window*);
    std::vector<SDL_WindowEventID> late;
    bool hidden;
  };
  const Case cases[] = {
      {"hidden", SDL_HideWindow,
       {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED}, true},
      {"shown again", SDL_ShowWindow, {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}, false},
      {"hidden again", SDL_HideWindow, {SDL_WINDOWEVENT_EXPOSED}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act(shown);
    for (const SDL_WindowEventID said : c.late) {
      SDL_Event event = WindowEvent(said);
      ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    std::size_t seen = 0;
    window->PumpEvents([&seen, &c](const SDL_Event& got, const WindowView&) {
      seen += got.type == SDL_WINDOWEVENT &&
              std::find(c.late.begin(), c.late.end(), got.window.event) != c.late.end();
    });
    EXPECT_GE(seen, c.late.size()) << "every event goes on to the game";
    EXPECT_EQ(window->Hidden(), c.hidden);
  }
}

TEST(WindowHiddenDeathTest, IsHiddenWhileItIsHidden) {
  windowedtest::InAChild(&IsHiddenWhileItIsHidden);
}

}  // namespace
