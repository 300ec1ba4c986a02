#include <csignal>
#include <fstream>
#include <string>

#include "engine/core/platform.hpp"
#include "toolkit/scene/debug_log.hpp"

namespace Velmor::Dbg {

namespace {

// A tracer's process id on the "TracerPid:" line of the process status; 0 when nothing traces us.
bool IsDebuggerAttached() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("TracerPid:", 0) == 0) return std::stol(line.substr(10)) != 0;
  }
  return false;
}

}  // namespace

void Brk() { eng::Platform::RequestPause(); }

void DbgBrk() {
  if (IsDebuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace Velmor::Dbg
