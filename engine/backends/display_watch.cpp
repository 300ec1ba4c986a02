#include "engine/backends/display_watch.hpp"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>

#include <atomic>
#include <csetjmp>

#include "engine/core/leak_checked.hpp"

#ifdef DOGFLOW_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace eng {
namespace {

// Process-wide, as Xlib's handlers and the video's connection are, and read by a signal handler.
std::atomic<bool> lost{false};
std::atomic<int> watchedSocket{-1};
// Whether the first connection is being opened: its socket is not known yet.
std::atomic<bool> connecting{false};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// Where a loss met by a call made through CallWhileDisplayAnswers goes back to, on the thread that made it.
std::jmp_buf callStart;
pthread_t callThread;
std::atomic<bool> calling{false};

extern "C" int OnBrokenConnection(Display*) {
  lost = true;
  if (calling && pthread_equal(pthread_self(), callThread)) {
    calling = false;
    std::longjmp(callStart, 1);
  }
  return 0;  // Xlib then calls the connection's exit handler
}
// Returning, it lets Xlib return from the call that met the loss, where Xlib's own would end the program.
extern "C" void OnBrokenConnectionExit(Display*, void*) {}
extern "C" int OnRequestError(Display*, XErrorEvent*) {
  lost = true;
  return 0;
}

using SetExitHandler = void (*)(Display*, XIOErrorExitHandler, void*);

// Sets Xlib's handlers for the process, once; the setter of a connection's exit handler, or null (and Xlib's
// handlers left) when the Xlib has none.
SetExitHandler SetXlibHandlers() {
  static const SetExitHandler setExit = []() -> SetExitHandler {
    using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    auto exitSetter = reinterpret_cast<SetExitHandler>(dlsym(RTLD_NEXT, "XSetIOErrorExitHandler"));
    auto setIoError = reinterpret_cast<SetIoErrorHandler>(dlsym(RTLD_NEXT, "XSetIOErrorHandler"));
    auto setError = reinterpret_cast<SetErrorHandler>(dlsym(RTLD_NEXT, "XSetErrorHandler"));
    if (!exitSetter || !setIoError || !setError) return nullptr;
    setIoError(OnBrokenConnection);
    setError(OnRequestError);
    return exitSetter;
  }();
  return setExit;
}

}  // namespace

void StopWatchingDisplay() {
  watchedSocket = -1;
  lost = false;
}

bool DisplayLost() {
  pollfd socket{watchedSocket, 0, 0};
  if (socket.fd >= 0 && poll(&socket, 1, 0) > 0 && (socket.revents & (POLLHUP | POLLERR))) lost = true;
  return lost;
}

bool ShutDisplayConnection() noexcept {
  const int socket = watchedSocket;
  return socket >= 0 && shutdown(socket, SHUT_RDWR) == 0;
}

bool ConnectingToDisplay() noexcept { return connecting && watchedSocket < 0; }

bool CallWhileDisplayAnswers(void (*call)(void*), void* data) {
  if (DisplayLost()) return false;
#ifdef DOGFLOW_LEAK_CHECKED
  // What the libraries hold when a loss ends the call is left to them; the leak checker does not count it.
  __lsan_disable();
#endif
  callThread = pthread_self();
  if (setjmp(callStart) == 0) {
    calling = true;
    call(data);
  }
  calling = false;
#ifdef DOGFLOW_LEAK_CHECKED
  __lsan_enable();
#endif
  return !DisplayLost();
}

}  // namespace eng

// Xlib's, for every display the process opens (SDL opens its main connection first, then one it sends wake-ups
// on): the watch's handlers are in place before the connection exists and its exit handler from the moment it
// does, so no loss finds Xlib's own. The first connection opened while none is watched is the one watched.
extern "C" Display* XOpenDisplay(const char* name) {
  using Open = Display* (*)(const char*);
  static const auto open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "XOpenDisplay"));
  const eng::SetExitHandler setExit = eng::SetXlibHandlers();
  const bool first = eng::watchedSocket < 0;
  if (first) eng::connecting = true;
  Display* display = open ? open(name) : nullptr;
  if (first) eng::connecting = false;
  if (!display) return nullptr;
  if (setExit) setExit(display, eng::OnBrokenConnectionExit, nullptr);
  int none = -1;
  eng::watchedSocket.compare_exchange_strong(none, ConnectionNumber(display));
  return display;
}
