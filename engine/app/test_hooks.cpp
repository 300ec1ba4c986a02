/*
 * Keeps one chosen hook in a process-wide variable that the two later calls compare with. It is
 * None until ReadTestHook runs, so that call has to come first.
 */
#include "engine/app/test_hooks.hpp"

#include <sys/mman.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/app/quit_grace.hpp"
#include "engine/backends/display_watch.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {

enum class TestHook { None, Fault, FaultOnceDisplayHangsUp, SlowQuitSave };

// Process-wide, as the environment is.
TestHook hook = TestHook::None;

// A write to a page that takes none: a fault as the memory system makes one.
void Fault() {
  void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // Volatile keeps the compiler from dropping a write nobody reads.
  if (page != MAP_FAILED) *static_cast<volatile char*>(page) = 1;
}

}  // namespace

void ReadTestHook() {
  const char* asked = std::getenv("DOGFLOW_TEST_HOOK");
  // getenv gives null for an unset variable, and a string_view cannot be built from null; unset
  // and unknown names both end as None.
  const std::string_view name = asked ? asked : "";
  hook = name == "fault"                         ? TestHook::Fault
         : name == "fault-once-display-hangs-up" ? TestHook::FaultOnceDisplayHangsUp
         : name == "slow-quit-save"              ? TestHook::SlowQuitSave
                                                 : TestHook::None;
}

void AtFirstFrameForTests() {
  if (hook == TestHook::FaultOnceDisplayHangsUp) {
    Log::Info("test hook: the first frame faults once the display hangs up");
    while (!DisplayHungUp()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (hook == TestHook::Fault || hook == TestHook::FaultOnceDisplayHangsUp) Fault();
}

void BeforeQuitSaveForTests() {
  // With quitGrace at 2 s this sleeps 3 s, so a grace already counting runs out first.
  if (hook == TestHook::SlowQuitSave) std::this_thread::sleep_for(quitGrace + std::chrono::seconds(1));
}

}  // namespace eng
