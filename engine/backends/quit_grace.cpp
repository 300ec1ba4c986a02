#include "engine/backends/quit_grace.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "engine/backends/display_connections.hpp"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

// How often the counting thread reads the waits once a quit was asked.
constexpr std::chrono::milliseconds lookEvery{20};
// How long the probe waits for the display's answer.
constexpr std::chrono::milliseconds probeWithin{500};

// Read by the counting thread and a signal handler.
std::atomic<bool> quitting{false};
// Waits begun and ended: odd while a wait lives, and a change ends the wait a grace counts for.
std::atomic<unsigned> waits{0};
std::atomic<int> wakeEnd{-1};  // the write end of the pipe the counting thread sleeps on until a quit
int nested = 0;                // waits living on the run's thread: only the outermost counts
static_assert(std::atomic<unsigned>::is_always_lock_free);

// Sleeps on the pipe until a quit signal writes to it.
void SleepUntilAQuit(int wakes) {
  while (!quitting) {
    pollfd woken{wakes, POLLIN, 0};
    ::poll(&woken, 1, -1);
  }
}

// Nothing to do until a quit: then the waits are read every lookEvery, and one that lives on for quitGrace gets the
// display's connections shut, once, unless the display still answers: the wait is then the driver's own work (a
// software renderer drawing a heavy frame), left to end by itself and looked at again a grace later.
void CountGraces(int wakes) {
  pthread_setname_np(pthread_self(), "quit grace");
  SleepUntilAQuit(wakes);
  unsigned counted = waits;
  Clock::time_point since = Clock::now();
  bool shut = false;
  for (;; std::this_thread::sleep_for(lookEvery)) {
    const unsigned now = waits;
    if (now != counted) {
      counted = now;
      since = Clock::now();
      shut = false;
    }
    if (now % 2 == 0 || shut || Clock::now() - since < quitGrace) continue;
    if (DisplayAnswers(probeWithin)) {
      since = Clock::now();
      continue;
    }
    ShutDisplayConnections();
    shut = true;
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
  if (nested++ == 0) ++waits;
}

DisplayWait::~DisplayWait() {
  if (--nested == 0) ++waits;
}

void StartQuitGrace() noexcept {
  quitting = true;
  const int end = wakeEnd;
  if (end < 0) return;
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t wrote = ::write(end, &byte, 1);  // a full pipe wakes the thread all the same
  errno = saved;
}

}  // namespace eng
