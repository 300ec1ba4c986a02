#include "engine/backends/quit_grace.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "engine/backends/display_watch.hpp"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

// Read by the counting thread and a signal handler.
std::atomic<bool> quitting{false};
// Waits begun and ended, read at once: odd while a wait lives, and a change ends the wait a grace counts for.
std::atomic<unsigned> waits{0};
std::atomic<int> wakeEnd{-1};  // the write end of the pipe the counting thread sleeps on
int nested = 0;                // waits living on the run's thread: only the outermost counts
static_assert(std::atomic<unsigned>::is_always_lock_free);

void Wake() noexcept {
  const int end = wakeEnd;
  if (end < 0) return;
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t wrote = ::write(end, &byte, 1);  // a full pipe wakes the thread all the same
  errno = saved;
}

// Sleeps until woken, or until the deadline when one is given; false when the deadline passed.
bool Sleep(int wakes, const Clock::time_point* deadline) {
  int timeout = -1;
  if (deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    if (left <= 0) return false;
    timeout = static_cast<int>(left);
  }
  pollfd woken{wakes, POLLIN, 0};
  const int got = ::poll(&woken, 1, timeout);
  char drained[64];
  while (got > 0 && ::read(wakes, drained, sizeof drained) > 0) {
  }
  return got != 0;
}

void CountGraces(int wakes) {
  for (;;) {
    const unsigned counted = waits;
    if (!quitting || counted % 2 == 0) {
      Sleep(wakes, nullptr);
      continue;
    }
    const Clock::time_point over = Clock::now() + quitGrace;
    bool ended = false;
    while (!ended && Sleep(wakes, &over)) ended = waits != counted;
    if (!ended && waits == counted) ShutDisplayConnections();
    // Once shut, nothing more until this wait ends.
    while (waits == counted) Sleep(wakes, nullptr);
  }
}

// The counting thread, once, with the pipe it sleeps on.
void StartCounting() {
  static const bool started = [] {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    std::thread(CountGraces, ends[0]).detach();
    wakeEnd = ends[1];
    return true;
  }();
  (void)started;
}

}  // namespace

DisplayWait::DisplayWait() {
  StartCounting();
  if (nested++ > 0) return;
  ++waits;
  Wake();
}

DisplayWait::~DisplayWait() {
  if (--nested > 0) return;
  ++waits;
  Wake();
}

void StartQuitGrace() noexcept {
  quitting = true;
  Wake();
}

}  // namespace eng
