#include "engine/backends/display_check.hpp"

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

#include "engine/backends/display_watch.hpp"

namespace eng {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The displays named, as "DISPLAY=:1 and WAYLAND_DISPLAY=wayland-0", and how many.
struct Named {
  std::string text;
  int count = 0;
};

Named NamedDisplays() {
  Named named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const std::string value = Variable(name); !value.empty()) {
      named.text += (named.text.empty() ? "" : " and ") + std::string(name) + "=" + value;
      ++named.count;
    }
  return named;
}

// The drivers SDL starts without any display.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// Whether the socket WAYLAND_DISPLAY names is there: its path, or its name in XDG_RUNTIME_DIR. Where it is not, the
// Wayland library would only say why (its own line) and fail.
bool WaylandSocketThere() {
  const std::string name = Variable("WAYLAND_DISPLAY");
  const std::string folder = Variable("XDG_RUNTIME_DIR");
  if (name.empty() || (!name.starts_with('/') && !folder.starts_with('/'))) return false;
  struct stat socket {};
  return ::stat((name.starts_with('/') ? name : folder + "/" + name).c_str(), &socket) == 0 && S_ISSOCK(socket.st_mode);
}

}  // namespace

std::string SdlVideo::Unanswered() {
  const Named named = NamedDisplays();
  // SDL tries every display named before it gives up, so none of them answered.
  const std::string silent = named.text.empty() ? "SDL_VIDEODRIVER=" + Variable("SDL_VIDEODRIVER") : named.text;
  return silent + (named.count > 1 ? " do not answer" : " does not answer");
}

std::unique_ptr<SdlVideo> SdlVideo::Start(std::string& missing) {
  const std::string chosen = Variable("SDL_VIDEODRIVER");
  if (NamedDisplays().count == 0 && chosen.empty()) {
    missing = "DISPLAY and WAYLAND_DISPLAY are unset";
    return nullptr;
  }
  WatchDisplay(Variable("DISPLAY"));
  // SDL tries its drivers in turn, and each that fails may print its library's own line: only the drivers of the
  // displays that can be there are tried, and one of them alone is named.
  const bool x11 = !Variable("DISPLAY").empty();
  const bool wayland = WaylandSocketThere();
  if (chosen.empty() && !x11 && !wayland) {
    missing = Unanswered();
    return nullptr;
  }
  if (chosen.empty() && x11 != wayland)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
  else
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    missing = Unanswered() + ": " + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlVideo> video(new SdlVideo());
  if (chosen.empty() && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    missing = Unanswered();
    return nullptr;
  }
  return video;
}

void SdlVideo::StartGlDriver() {
  if (!glDriver_) glDriver_ = SDL_GL_LoadLibrary(nullptr) == 0;
}

SdlVideo::~SdlVideo() {
  if (glDriver_) SDL_GL_UnloadLibrary();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace eng
