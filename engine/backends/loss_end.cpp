#include "engine/backends/loss_end.hpp"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "engine/core/log.hpp"

namespace eng {
namespace {

// The run's end, set and run on the run's thread.
std::function<void()> runEnd;
pthread_t runThread;
// What an end without the run's says, and its exit code; the line is written before its size is.
char endLine[1024] = {};
std::atomic<std::size_t> endLineSize{0};
std::atomic<int> endCode{1};
// Whether an end runs, and whether on this thread; what it ends for.
std::atomic<bool> ending{false};
thread_local bool endingHere = false;
std::atomic<Loss> lost{Loss::display};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
              std::atomic<std::size_t>::is_always_lock_free && std::atomic<Loss>::is_always_lock_free);

void WriteEndLine() noexcept {
  const std::size_t size = endLineSize.load(std::memory_order_acquire);
  const std::string_view line = size ? std::string_view(endLine, size) : displayLostLine;
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t wrote = ::write(STDERR_FILENO, line.data() + done, line.size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
}

}  // namespace

void SetLossEnd(std::function<void()> end, std::string_view line, int code) {
  runEnd = std::move(end);
  runThread = pthread_self();
  endLineSize.store(0, std::memory_order_release);
  const std::size_t size = std::min(line.size(), sizeof endLine);
  std::copy_n(line.begin(), size, endLine);
  endLineSize.store(size, std::memory_order_release);
  endCode = code;
}

void EndForLoss(Loss loss) noexcept {
  if (ending.exchange(true)) {
    while (!endingHere) pause();
  } else {
    endingHere = true;
    lost = loss;
    if (runEnd && pthread_equal(pthread_self(), runThread)) runEnd();
  }
  WriteEndLine();
  _exit(endCode);
}

void EndForFault() noexcept {
  while (ending && !endingHere) pause();
  WriteEndLine();
  _exit(endCode);
}

void SayWhatWasLost() {
  Log::Error(lost == Loss::windowBeingMade ? "the window was lost while it was being made; quitting"
                                           : "the window or the display was lost; quitting");
}

}  // namespace eng
