#include "engine/backends/display_connections.hpp"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <string>

namespace eng {
namespace {

// The display's number (-1: none) and the end of the name of its server's local socket, "/.X11-unix/X<n>", written
// before the number is.
std::atomic<int> displayNumber{-1};
char socketSuffix[32] = {};
std::atomic<std::size_t> socketSuffixSize{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<std::size_t>::is_always_lock_free);

// Whether fd is a socket connected to the display's server: its local socket (by path or abstract name) or its TCP
// port.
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

// Calls visit(fd) for each open descriptor connected to the display until it returns true; whether it did.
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

void LookForDisplayConnections(std::string_view display) {
  const int number = DisplayNumber(display);
  displayNumber.store(-1, std::memory_order_release);
  if (number < 0) return;
  const std::string suffix = "/.X11-unix/X" + std::to_string(number);
  std::copy(suffix.begin(), suffix.end(), socketSuffix);
  socketSuffixSize.store(suffix.size(), std::memory_order_release);
  displayNumber.store(number, std::memory_order_release);
}

bool DisplayHungUp() noexcept {
  return AnyConnection([](int fd) {
    pollfd connection{fd, POLLRDHUP, 0};
    return poll(&connection, 1, 0) == 1 && (connection.revents & (POLLHUP | POLLERR | POLLRDHUP));
  });
}

bool DisplayAnswers(std::chrono::milliseconds within) noexcept {
  sockaddr_storage server{};
  socklen_t size = 0;
  AnyConnection([&](int fd) {
    size = sizeof server;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&server), &size) == 0) return true;
    size = 0;
    return false;
  });
  if (size == 0) return false;
  const int probe = socket(server.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  using std::chrono::steady_clock;
  const auto ready = [probe, deadline = steady_clock::now() + within](short event) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
    pollfd wait{probe, event, 0};
    return left.count() > 0 && poll(&wait, 1, static_cast<int>(left.count())) == 1 && (wait.revents & event);
  };
  // The set-up request of the X protocol, version 11.0, least significant byte first, with no authorisation.
  constexpr unsigned char setUp[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  bool answered = false;
  const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&server), size) == 0 ||
                         (errno == EINPROGRESS && ready(POLLOUT));
  if (connected) {
    char reply = 0;
    answered = send(probe, setUp, sizeof setUp, MSG_NOSIGNAL) == sizeof setUp && ready(POLLIN) &&
               recv(probe, &reply, 1, 0) == 1;
  }
  ::close(probe);
  return answered;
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
