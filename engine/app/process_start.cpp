#include "engine/app/process_start.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "engine/backends/quit_grace.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/errors/system_reason.hpp"

namespace eng {
namespace {

// Set by SIGTERM, SIGINT or SIGHUP; the loop turns it into a quit request.
volatile std::sig_atomic_t quitSignal = 0;

// The loop reads the quit; a display that stopped answering may hold it in a call that waits on it meanwhile.
extern "C" void OnQuitSignal(int) {
  quitSignal = 1;
  StartQuitGrace();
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
