#include "engine/app/process_start.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>

#include "engine/backends/display_watch.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/errors/system_reason.hpp"

namespace eng {
namespace {

// Set by SIGTERM, SIGINT or SIGHUP; the loop turns it into a quit request.
volatile std::sig_atomic_t quitSignal = 0;

// How long a quit signal leaves the run before the display's connection is shut: a display that stopped answering
// holds the run for ever in a call that waits on it.
constexpr unsigned displayGraceSeconds = 2;

extern "C" void OnQuitSignal(int) {
  if (!quitSignal) alarm(displayGraceSeconds);
  quitSignal = 1;
}

// Said where a quit finds the start still waiting for the display to answer its first connection.
constexpr std::string_view quitWhileConnecting =
    "dogflow: quit while waiting for the display to answer: it does not answer; nothing was opened\n";

// The call waiting on the display returns, which then counts as lost. While the start waits for the display's
// first answer nothing is open yet: the program ends as for a display that does not answer. Until one of the two
// happens the grace is given again, since the start may be on its way to the display.
extern "C" void OnQuitGraceOver(int) {
  const int saved = errno;
  if (ConnectingToDisplay()) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, quitWhileConnecting.data(), quitWhileConnecting.size());
    _exit(2);
  }
  if (!ShutDisplayConnection()) alarm(displayGraceSeconds);
  errno = saved;
}

// Opened in order, each closed stream takes the lowest free descriptor: its own.
void OpenClosedStreamsOnNull() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    if (::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY) >= 0) continue;
    const std::string reason = SystemReason(errno);
    throw InvalidOperation("standard stream " + std::to_string(stream) + " is closed and /dev/null cannot take its place: " +
                           reason);
  }
}

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    sigaction(signal, &action, nullptr);
    sigaddset(&ending, signal);
  }
  struct sigaction grace {};
  grace.sa_handler = OnQuitGraceOver;
  grace.sa_flags = SA_RESTART;
  sigemptyset(&grace.sa_mask);
  sigaction(SIGALRM, &grace, nullptr);
  sigaddset(&ending, SIGALRM);
  // Blocked by the parent, they would never reach the handler.
  sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

// A write to a closed pipe or past the file-size limit fails (EPIPE, EFBIG), as one to a full disk does, instead of
// ending the program: the writer takes it as a failed write and the run goes on to its end.
void FailWritesInsteadOfSignalling() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int signal : {SIGPIPE, SIGXFSZ}) sigaction(signal, &ignore, nullptr);
}

}  // namespace

void StartProcess() {
  OpenClosedStreamsOnNull();
  CatchQuitSignals();
  FailWritesInsteadOfSignalling();
}

bool QuitSignalled() noexcept { return quitSignal != 0; }

}  // namespace eng
