#include "engine/backends/display_check.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/backends/display_watch.hpp"

namespace eng {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The drivers SDL starts without any display.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Start(std::string& missing) {
  std::string named;
  int namedCount = 0;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const std::string value = Variable(name); !value.empty()) {
      named += (named.empty() ? "" : " and ") + std::string(name) + "=" + value;
      ++namedCount;
    }
  const std::string chosen = Variable("SDL_VIDEODRIVER");
  if (named.empty() && chosen.empty()) {
    missing = "DISPLAY and WAYLAND_DISPLAY are unset";
    return nullptr;
  }
  // SDL tries every display named before it gives up, so none of them answered.
  std::string silent = named.empty() ? "SDL_VIDEODRIVER=" + chosen : named;
  silent += namedCount > 1 ? " do not answer" : " does not answer";
  // A display that answered, then no more, leaves SDL's video as the loss found it, to the process's end.
  int started = -1;
  if (!WhileDisplayAnswers([&started] { started = SDL_InitSubSystem(SDL_INIT_VIDEO); })) {
    missing = silent;
    return nullptr;
  }
  if (started != 0) {
    StopWatchingDisplay();  // SDL closed what it opened
    missing = silent + ": " + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlVideo> video(new SdlVideo());
  if (chosen.empty() && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    missing = silent;
    return nullptr;
  }
  return video;
}

SdlVideo::~SdlVideo() {
  if (left_) return;
  StopWatchingDisplay();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace eng
