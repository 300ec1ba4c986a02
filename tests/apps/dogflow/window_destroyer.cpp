/*
 * Acts on the game's window from outside, as separate X clients. The three functions each open
 * their own connection, search the window tree from the root for the game's window, send one
 * request and wait for its effect. WindowKiller instead forks a process that listens on the root
 * window, and holds its constructor back until that process is listening. X errors are ignored
 * throughout, because a window may vanish between being found and being used.
 */
#include "tests/apps/dogflow/window_destroyer.hpp"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace processtest {
namespace {

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

// The first window named "dogflow" at or under window that is viewable (or, when viewable is false, that is not),
// else 0.
::Window FindGameWindow(Display* display, ::Window window, bool viewable) {
  char* name = nullptr;
  XWindowAttributes attributes{};
  const bool named = XFetchName(display, window, &name) && name && std::strcmp(name, "dogflow") == 0;
  if (name) XFree(name);
  // The attributes are filled only when the call succeeds, so map_state is compared after it in
  // the same condition.
  if (named && XGetWindowAttributes(display, window, &attributes) &&
      (attributes.map_state == IsViewable) == viewable)
    return window;
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
  ::Window found = 0;
  // Searches depth first and stops at the first match, since found then ends the loop.
  for (unsigned i = 0; i < count && !found; ++i) found = FindGameWindow(display, children[i], viewable);
  if (children) XFree(children);
  return found;
}

// A window that goes while it is looked at is no error of these clients'.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

Connection Connect(const std::string& display) {
  Connection connection(XOpenDisplay(display.c_str()), XCloseDisplay);
  // Xlib's default handler ends the process on an error reply. The handler belongs to the process,
  // not to this connection.
  if (connection) XSetErrorHandler(IgnoreErrors);
  return connection;
}

// Waits while window is viewable (or, when viewable is false, while it is not); false when it went meanwhile.
bool WaitWhile(Display* display, ::Window window, bool viewable) {
  // The pause stands in the loop's step, so the first look comes at once. A window that has gone
  // makes the call fail, which ends the loop.
  for (XWindowAttributes attributes{}; XGetWindowAttributes(display, window, &attributes);
       std::this_thread::sleep_for(std::chrono::milliseconds(5)))
    if ((attributes.map_state == IsViewable) != viewable) return true;
  return false;
}

// Needs a running window manager: XIconifyWindow only sends it a request, and the wait lasts until
// the window is hidden or gone.
bool Minimise(Display* display, ::Window window) {
  XIconifyWindow(display, window, DefaultScreen(display));
  return WaitWhile(display, window, true);
}

}  // namespace

bool DestroyGameWindow(const std::string& display, bool hideFirst) {
  const Connection connection = Connect(display);
  if (!connection) return false;
  const ::Window window = FindGameWindow(connection.get(), DefaultRootWindow(connection.get()), true);
  if (!window) return false;
  if (hideFirst) Minimise(connection.get(), window);
  XDestroyWindow(connection.get(), window);
  // Waits until the server has handled the request, so the window is gone when the caller
  // continues.
  XSync(connection.get(), False);
  return true;
}

bool MinimiseGameWindow(const std::string& display) {
  const Connection connection = Connect(display);
  if (!connection) return false;
  const ::Window window = FindGameWindow(connection.get(), DefaultRootWindow(connection.get()), true);
  return window && Minimise(connection.get(), window);
}

bool ShowGameWindowAgain(const std::string& display) {
  const Connection connection = Connect(display);
  if (!connection) return false;
  const ::Window window = FindGameWindow(connection.get(), DefaultRootWindow(connection.get()), false);
  if (!window) return false;
  XMapWindow(connection.get(), window);
  return WaitWhile(connection.get(), window, false);
}

// The child sends one byte through the pipe once its event selection is in force. The parent
// blocks on it, so a window made after the constructor cannot slip past.
WindowKiller::WindowKiller(const std::string& display, At at) {
  int ready[2];
  if (pipe(ready) != 0) return;
  client_ = fork();
  if (client_ == 0) {
    close(ready[0]);
    const Connection connection = Connect(display);
    if (!connection) _exit(1);
    Display* const x = connection.get();
    // With the redirect mask the server passes requests to map or configure top-level windows to
    // this client instead of carrying them out.
    XSelectInput(x, DefaultRootWindow(x), at == At::creation ? SubstructureNotifyMask : SubstructureRedirectMask);
    XSync(x, False);
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    close(ready[1]);
    for (XEvent event;;) {
      XNextEvent(x, &event);
      if (event.type == CreateNotify && !event.xcreatewindow.override_redirect)
        XDestroyWindow(x, event.xcreatewindow.window);
      if (event.type == MapRequest) XDestroyWindow(x, event.xmaprequest.window);
      // As a window manager, it lets a window take the size and place it asks for.
      if (event.type == ConfigureRequest) {
        const XConfigureRequestEvent& asked = event.xconfigurerequest;
        // Only the fields named in value_mask take effect, so copying all of them is harmless.
        XWindowChanges changes{asked.x, asked.y, asked.width, asked.height, asked.border_width, asked.above,
                               asked.detail};
        XConfigureWindow(x, asked.window, static_cast<unsigned>(asked.value_mask), &changes);
      }
      XFlush(x);
    }
  }
  // While the parent held this end open, a child that exited early would leave the read below
  // waiting forever.
  close(ready[1]);
  char byte = 0;
  const bool watching = client_ > 0 && read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  if (!watching && client_ > 0) {
    // The child has ended without reporting; it is reaped here, and -1 keeps the destructor from
    // signalling a process number no longer its own.
    waitpid(client_, nullptr, 0);
    client_ = -1;
  }
}

WindowKiller::~WindowKiller() {
  if (client_ <= 0) return;
  kill(client_, SIGKILL);
  waitpid(client_, nullptr, 0);
}

}  // namespace processtest
