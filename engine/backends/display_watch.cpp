#include "engine/backends/display_watch.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>

#include "engine/backends/backends_state.hpp"

namespace eng {
namespace {

DisplayWatch& Watch() { return detail::ModuleState<detail::BackendsState>().display; }

extern "C" void OnDisplayLost(Display*, void*) { Watch().lost = true; }
extern "C" int OnDisplayError(Display*) {
  Watch().lost = true;
  return 0;
}
extern "C" int OnRequestError(Display*, XErrorEvent*) {
  Watch().lost = true;
  return 0;
}

}  // namespace

void WatchDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using SetExitHandler = void (*)(Display*, XIOErrorExitHandler, void*);
  using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
  using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
  auto setExit = reinterpret_cast<SetExitHandler>(dlsym(x11, "XSetIOErrorExitHandler"));
  auto setIoError = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
  auto setError = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
  Watch().socket = ConnectionNumber(info.info.x11.display);
  if (setExit && setIoError && setError) {
    setIoError(OnDisplayError);
    setError(OnRequestError);
    setExit(info.info.x11.display, OnDisplayLost, nullptr);
  }
  dlclose(x11);
}

void StopWatchingDisplay() { Watch().socket = -1; }

bool DisplayLost() {
  DisplayWatch& watch = Watch();
  pollfd socket{watch.socket, 0, 0};
  if (watch.socket >= 0 && poll(&socket, 1, 0) > 0 && (socket.revents & (POLLHUP | POLLERR))) watch.lost = true;
  return watch.lost;
}

}  // namespace eng
