#include "engine/backends/display_watch.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <arpa/inet.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <string>

namespace eng {
namespace {

// Process-wide, as Xlib's handlers and the process's faults are; what a signal handler reads is lock-free.
std::atomic<bool> lost{false};
// A request refused, or the game's window destroyed: the window is taken as gone.
std::atomic<bool> windowGone{false};
// The game window's X window (0: none), which a request Xlib finds refused as a window that does not exist names
// once another program destroyed it.
std::atomic<unsigned long> watchedWindow{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
              std::atomic<std::size_t>::is_always_lock_free && std::atomic<unsigned long>::is_always_lock_free);

// The watched display's number (-1: none) and the end of the name of its server's local socket, "/.X11-unix/X<n>",
// written before the number is.
std::atomic<int> displayNumber{-1};
char socketSuffix[32] = {};
std::atomic<std::size_t> socketSuffixSize{0};

// The run's end, set and run on the run's thread.
std::function<void()> runEnd;
pthread_t runThread;
// What an end without the run's says, and its exit code; the line is written before its size is.
char endLine[1024] = {};
std::atomic<std::size_t> endLineSize{0};
std::atomic<int> endCode{1};
// Whether an end runs, and whether on this thread.
std::atomic<bool> ending{false};
thread_local bool endingHere = false;

// Whether fd is a socket connected to the watched display's server: its local socket (by path or abstract name) or
// its TCP port. Safe in a signal handler.
bool ToDisplay(int fd) noexcept {
  const int number = displayNumber.load(std::memory_order_acquire);
  if (number < 0) return false;
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return false;
  switch (peer.ss_family) {
    case AF_UNIX: {
      const auto& local = reinterpret_cast<const sockaddr_un&>(peer);
      std::string_view name(local.sun_path, std::min<std::size_t>(size - offsetof(sockaddr_un, sun_path),
                                                                  sizeof local.sun_path));
      while (!name.empty() && name.back() == '\0') name.remove_suffix(1);
      return name.ends_with(std::string_view(socketSuffix, socketSuffixSize.load(std::memory_order_acquire)));
    }
    case AF_INET:
      return ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port) == 6000 + number;
    case AF_INET6:
      return ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port) == 6000 + number;
    default:
      return false;
  }
}

// Calls visit(fd) for each open descriptor connected to the display until it returns true; whether it did. Only
// system calls: safe in a signal handler.
template <class Visit>
bool AnyConnection(Visit visit) noexcept {
  const int folder = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  alignas(dirent64) char entries[2048];
  bool found = false;
  for (ssize_t got = 0; !found && (got = getdents64(folder, entries, sizeof entries)) > 0;) {
    for (ssize_t at = 0; !found && at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
      at += entry->d_reclen;
      int fd = 0;
      bool number = entry->d_name[0] != '\0';
      for (const char* c = entry->d_name; number && *c; ++c) {
        number = *c >= '0' && *c <= '9';
        fd = fd * 10 + (*c - '0');
      }
      found = number && fd != folder && ToDisplay(fd) && visit(fd);
    }
  }
  ::close(folder);
  return found;
}

void WriteEndLine() noexcept {
  const std::size_t size = endLineSize.load(std::memory_order_acquire);
  const std::string_view line = size ? std::string_view(endLine, size) : displayLostLine;
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t wrote = ::write(STDERR_FILENO, line.data() + done, line.size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
}

// Ends the process for a lost window or display: the run's end where it is the run's thread that met the loss, else
// the line and the code. A thread meeting the loss while another ends the run waits for that end.
[[noreturn]] void EndProcessForLoss() noexcept {
  if (ending.exchange(true)) {
    while (!endingHere) pause();
  } else {
    endingHere = true;
    if (runEnd && pthread_equal(pthread_self(), runThread)) runEnd();
  }
  WriteEndLine();
  _exit(endCode);
}

extern "C" int OnBrokenConnection(Display*) {
  lost = true;
  EndProcessForLoss();
}

// A window that does not exist is the game's window destroyed by another program: waiting for its events would wait
// for good, so the run ends here as for a lost display.
extern "C" int OnRefusedRequest(Display*, XErrorEvent* error) {
  windowGone = true;
  const unsigned long window = watchedWindow;
  if (window != 0 && error->resourceid == window &&
      (error->error_code == BadWindow || error->error_code == BadDrawable))
    EndProcessForLoss();
  return 0;
}

// SIGSEGV and SIGBUS as they were before the watch.
struct sigaction previousFaults[2];

extern "C" void OnFault(int signal, siginfo_t* info, void*) {
  const int saved = errno;
  if (DisplayHungUp()) {
    while (ending && !endingHere) pause();
    WriteEndLine();
    _exit(endCode);
  }
  // Not the display's: the fault gets what it got before. One sent by a process is sent again; one an instruction
  // made comes again when the instruction runs again on return.
  sigaction(signal, &previousFaults[signal == SIGSEGV ? 0 : 1], nullptr);
  if (info->si_code <= 0) raise(signal);
  errno = saved;
}

// A stack for the fault handler, so that a fault of a stack that overflowed reaches it (and, through it, the report
// of what ran before). The thread that sets the watch up is the run's; a stack already given (a sanitizer's) stays.
void GiveFaultsAStack() {
  static char faultStack[64 * 1024];
  stack_t current{};
  if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
  stack_t own{};
  own.ss_sp = faultStack;
  own.ss_size = sizeof faultStack;
  sigaltstack(&own, nullptr);
}

void SetHandlers() {
  using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
  using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
  const auto setIoError = reinterpret_cast<SetIoErrorHandler>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"));
  const auto setError = reinterpret_cast<SetErrorHandler>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"));
  if (!setIoError || !setError) return;
  setIoError(OnBrokenConnection);
  setError(OnRefusedRequest);
  GiveFaultsAStack();
  struct sigaction fault {};
  fault.sa_sigaction = OnFault;
  fault.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&fault.sa_mask);
  sigaction(SIGSEGV, &fault, &previousFaults[0]);
  sigaction(SIGBUS, &fault, &previousFaults[1]);
}

// The display number in an X display name ("[host]:number[.screen]"), or -1.
int DisplayNumber(std::string_view display) {
  const auto colon = display.rfind(':');
  if (colon == std::string_view::npos) return -1;
  int number = -1;
  for (const char c : display.substr(colon + 1)) {
    if (c == '.') break;
    if (c < '0' || c > '9' || number > 999) return -1;
    number = std::max(number, 0) * 10 + (c - '0');
  }
  return number;
}

}  // namespace

void WatchDisplay(std::string_view display) {
  static const bool set = (SetHandlers(), true);
  (void)set;
  windowGone = false;
  const int number = DisplayNumber(display);
  displayNumber.store(-1, std::memory_order_release);
  if (number < 0) return;
  const std::string suffix = "/.X11-unix/X" + std::to_string(number);
  std::copy(suffix.begin(), suffix.end(), socketSuffix);
  socketSuffixSize.store(suffix.size(), std::memory_order_release);
  displayNumber.store(number, std::memory_order_release);
}

void SetDisplayLossEnd(std::function<void()> end, std::string_view line, int code) {
  runEnd = std::move(end);
  runThread = pthread_self();
  endLineSize.store(0, std::memory_order_release);
  const std::size_t size = std::min(line.size(), sizeof endLine);
  std::copy_n(line.begin(), size, endLine);
  endLineSize.store(size, std::memory_order_release);
  endCode = code;
}

void WatchWindow(SDL_Window* window) {
  // The window's destruction comes as an X event of its own (NoteWindowEvent).
  SDL_EventState(SDL_SYSWMEVENT, window ? SDL_ENABLE : SDL_DISABLE);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  const bool x11 = window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
  watchedWindow = x11 ? info.info.x11.window : 0;
}

bool DisplayLost() noexcept { return lost; }

void NoteWindowEvent(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  const unsigned long window = watchedWindow;
  if (window != 0 && x.type == DestroyNotify && x.xdestroywindow.window == window) windowGone = true;
}

bool WindowLost() noexcept { return lost || windowGone; }

bool DisplayHungUp() noexcept {
  return AnyConnection([](int fd) {
    pollfd connection{fd, POLLRDHUP, 0};
    return poll(&connection, 1, 0) == 1 && (connection.revents & (POLLHUP | POLLERR | POLLRDHUP));
  });
}

bool ShutDisplayConnections() noexcept {
  bool shut = false;
  AnyConnection([&shut](int fd) {
    // Its own duplicate, checked again: a descriptor closed and opened anew meanwhile is never shut.
    const int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return false;
    if (ToDisplay(own) && shutdown(own, SHUT_RDWR) == 0) shut = true;
    ::close(own);
    return false;
  });
  return shut;
}

}  // namespace eng
