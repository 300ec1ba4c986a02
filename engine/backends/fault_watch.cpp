#include "engine/backends/fault_watch.hpp"

#include <signal.h>

#include <cerrno>
#include <csignal>

#include "engine/backends/display_connections.hpp"
#include "engine/backends/loss_end.hpp"

namespace eng {
namespace {

// SIGSEGV and SIGBUS as they were before the watch.
struct sigaction previousFaults[2];

extern "C" void OnFault(int signal, siginfo_t* info, void*) {
  const int saved = errno;
  if (DisplayHungUp()) EndForFault();
  // Not the display's: the fault gets what it got before. One sent by a process is sent again; one an instruction
  // made comes again when the instruction runs again on return.
  sigaction(signal, &previousFaults[signal == SIGSEGV ? 0 : 1], nullptr);
  if (info->si_code <= 0) raise(signal);
  errno = saved;
}

void GiveFaultsAStack() {
  static char faultStack[64 * 1024];
  stack_t current{};
  if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
  stack_t own{};
  own.ss_sp = faultStack;
  own.ss_size = sizeof faultStack;
  sigaltstack(&own, nullptr);
}

}  // namespace

void WatchFaults() {
  static const bool set = [] {
    GiveFaultsAStack();
    struct sigaction fault {};
    fault.sa_sigaction = OnFault;
    fault.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&fault.sa_mask);
    sigaction(SIGSEGV, &fault, &previousFaults[0]);
    sigaction(SIGBUS, &fault, &previousFaults[1]);
    return true;
  }();
  (void)set;
}

}  // namespace eng
