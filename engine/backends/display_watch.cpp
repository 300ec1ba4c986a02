#include "engine/backends/display_watch.hpp"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>
#include <string>

#include "engine/backends/display_connections.hpp"
#include "engine/backends/fault_watch.hpp"
#include "engine/backends/loss_end.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {

// Xlib's functions the watch calls, found in the process: the program does not link Xlib itself.
using WireToEvent = Bool (*)(Display*, XEvent*, void*);
using SetWireToEvent = WireToEvent (*)(Display*, int, WireToEvent);
using GetAttributes = Status (*)(Display*, ::Window, XWindowAttributes*);
template <class Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// What the watch knows of the game's window; process-wide, as Xlib's handlers are.
constexpr unsigned long anyWindow = ~0ul;  // being made, its X window not yet known
std::atomic<unsigned long> watchedWindow{0};
std::atomic<Display*> watchedDisplay{nullptr};
std::atomic<bool> shown{false};
std::atomic<bool> otherRefusalSaid{false};
// The converter of DestroyNotify events before the watch's, on the display it was set on.
WireToEvent convertDestroyNotify = nullptr;
Display* convertedDisplay = nullptr;
static_assert(std::atomic<unsigned long>::is_always_lock_free && std::atomic<Display*>::is_always_lock_free);

bool Watched(unsigned long window) noexcept {
  const unsigned long watched = watchedWindow;
  return watched != 0 && (watched == anyWindow || watched == window);
}

[[noreturn]] void EndForLostWindow() noexcept { EndForLoss(shown ? Loss::window : Loss::windowBeingMade); }

extern "C" int OnBrokenConnection(Display*) { EndForLoss(Loss::display); }

extern "C" int OnRefusedRequest(Display*, XErrorEvent* error) {
  const bool missing = error->error_code == BadWindow || error->error_code == BadDrawable;
  // Waiting for the events of a window that is gone would wait for good.
  if (missing && Watched(error->resourceid)) EndForLostWindow();
  if (!otherRefusalSaid.exchange(true))
    Log::Warning("the display refused a request (error " + std::to_string(error->error_code) + ", request " +
                 std::to_string(error->request_code) + "." + std::to_string(error->minor_code) +
                 ") for something that is not the window; playing on");
  return 0;
}

// Every DestroyNotify read from the display passes here, also inside a call that waits for another event.
extern "C" Bool OnDestroyNotify(Display* display, XEvent* event, void* wire) {
  const Bool converted = convertDestroyNotify(display, event, wire);
  const XDestroyWindowEvent& destroyed = event->xdestroywindow;
  if (converted && destroyed.event == destroyed.window && Watched(destroyed.window)) EndForLostWindow();
  return converted;
}

void SetHandlers() {
  using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
  using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
  const auto setIoError = Find<SetIoErrorHandler>("XSetIOErrorHandler");
  const auto setError = Find<SetErrorHandler>("XSetErrorHandler");
  if (!setIoError || !setError) return;
  setIoError(OnBrokenConnection);
  setError(OnRefusedRequest);
  WatchFaults();
}

}  // namespace

void WatchDisplay(std::string_view display) {
  static const bool set = (SetHandlers(), true);
  (void)set;
  StopWatchingWindow();
  LookForDisplayConnections(display);
}

void WatchWindowBeingMade() {
  shown = false;
  watchedWindow = anyWindow;
}

void WatchWindow(_XDisplay* display, unsigned long window) {
  static const auto setWireToEvent = Find<SetWireToEvent>("XESetWireToEvent");
  if (setWireToEvent && display != convertedDisplay) {
    convertDestroyNotify = setWireToEvent(display, DestroyNotify, OnDestroyNotify);
    convertedDisplay = display;
  }
  watchedDisplay = display;
  watchedWindow = window;
}

void WatchShownWindow() { shown = true; }

void EnsureWindowExists() {
  static const auto getAttributes = Find<GetAttributes>("XGetWindowAttributes");
  const unsigned long window = watchedWindow;
  Display* const display = watchedDisplay;
  XWindowAttributes attributes;
  if (getAttributes && display && window != 0 && window != anyWindow) getAttributes(display, window, &attributes);
}

void StopWatchingWindow() {
  watchedWindow = 0;
  watchedDisplay = nullptr;
}

}  // namespace eng
