#include "engine/backends/display_check.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

namespace eng {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The drivers SDL starts without any display.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

}  // namespace

std::string MissingDisplay() {
  std::string named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const std::string value = Variable(name); !value.empty())
      named += (named.empty() ? "" : " and ") + std::string(name) + "=" + value;
  const std::string chosen = Variable("SDL_VIDEODRIVER");
  if (named.empty() && chosen.empty()) return "DISPLAY and WAYLAND_DISPLAY are unset";
  const std::string asked = named.empty() ? "SDL_VIDEODRIVER=" + chosen : named;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return asked + " does not answer: " + SDL_GetError();
  const std::string driver = SDL_GetCurrentVideoDriver();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (chosen.empty() && ShowsNothing(driver)) return asked + " does not answer";
  return "";
}

}  // namespace eng
