#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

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

// The window is hidden after the window system's last word on it was minimised or hidden, shown after it was
// restored, maximised, shown or exposed; what else it says of the window leaves that as it was.
void FollowsWhatTheWindowSystemLastSaid() {
  Engine::Reset();
  std::string missing;
  auto video = SdlVideo::Start(missing);
  ASSERT_TRUE(video) << missing;
  std::string error;
  const std::unique_ptr<Window> window = Window::Open(std::move(video), error);
  ASSERT_TRUE(window) << error;
  // What the window system says of the window it has just shown.
  window->PumpEvents();
  ASSERT_FALSE(window->Hidden());
  struct Case {
    SDL_WindowEventID said;
    bool hidden;
  };
  for (const Case& c : {Case{SDL_WINDOWEVENT_MINIMIZED, true}, Case{SDL_WINDOWEVENT_FOCUS_LOST, true},
                        Case{SDL_WINDOWEVENT_MOVED, true}, Case{SDL_WINDOWEVENT_RESTORED, false},
                        Case{SDL_WINDOWEVENT_HIDDEN, true}, Case{SDL_WINDOWEVENT_SHOWN, false},
                        Case{SDL_WINDOWEVENT_FOCUS_GAINED, false}, Case{SDL_WINDOWEVENT_MINIMIZED, true},
                        Case{SDL_WINDOWEVENT_EXPOSED, false}, Case{SDL_WINDOWEVENT_HIDDEN, true},
                        Case{SDL_WINDOWEVENT_MAXIMIZED, false}}) {
    SCOPED_TRACE(static_cast<int>(c.said));
    SDL_Event event = WindowEvent(c.said);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    int seen = 0;
    window->PumpEvents([&seen, &c](const SDL_Event& got, const WindowView&) {
      seen += got.type == SDL_WINDOWEVENT && got.window.event == c.said;
    });
    EXPECT_EQ(seen, 1) << "every event goes on to the game";
    EXPECT_EQ(window->Hidden(), c.hidden);
  }
}

TEST(WindowHiddenDeathTest, FollowsWhatTheWindowSystemLastSaid) {
  windowedtest::InAChild(&FollowsWhatTheWindowSystemLastSaid);
}

}  // namespace
