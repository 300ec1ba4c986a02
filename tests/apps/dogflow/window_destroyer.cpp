#include "tests/apps/dogflow/window_destroyer.hpp"

#include <X11/Xlib.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace processtest {
namespace {

// The first viewable window named "dogflow" at or under window, else 0.
::Window FindShown(Display* display, ::Window window) {
  char* name = nullptr;
  XWindowAttributes attributes{};
  const bool named = XFetchName(display, window, &name) && name && std::strcmp(name, "dogflow") == 0;
  if (name) XFree(name);
  if (named && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) return window;
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
  ::Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) found = FindShown(display, children[i]);
  if (children) XFree(children);
  return found;
}

// A window that goes while it is looked at is no error of the destroyer's.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool DestroyGameWindow(const std::string& display, bool hideFirst) {
  const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
  if (!connection) return false;
  XSetErrorHandler(IgnoreErrors);
  const ::Window window = FindShown(connection.get(), DefaultRootWindow(connection.get()));
  if (!window) return false;
  if (hideFirst) {
    XIconifyWindow(connection.get(), window, DefaultScreen(connection.get()));
    for (XWindowAttributes attributes{};
         XGetWindowAttributes(connection.get(), window, &attributes) && attributes.map_state == IsViewable;)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  XDestroyWindow(connection.get(), window);
  XSync(connection.get(), False);
  return true;
}

}  // namespace processtest
