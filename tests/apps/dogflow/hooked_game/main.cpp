// The game as the player's program runs it, with a fault or a delay that a process test asks for through the
// environment variable DOGFLOW_TEST_HOOK:
// - "fault": the first frame faults (SIGSEGV);
// - "fault-once-display-hangs-up": the first frame logs "test hook: …", waits until a connection to the display hangs
//   up, then faults;
// - "slow-frame": the first frame logs "test hook: …", then works for the quit grace and a second more;
// - "slow-quit-save": the save at quit starts only once the quit grace and a second more are over;
// - "stack-overflow": the first frame overflows its stack;
// - "summary-throws": the summary line's text throws.
#include <sys/mman.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "content/content.hpp"
#include "engine/app/app_main.hpp"
#include "engine/backends/display_watch.hpp"
#include "engine/backends/quit_grace.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"

namespace {

constexpr auto longerThanTheGrace = eng::quitGrace + std::chrono::seconds(1);

// A write to a page that takes none: a fault as the memory system makes one.
void Fault() {
  void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (page != MAP_FAILED) *static_cast<volatile char*>(page) = 1;
}

// Runs work once, in the first frame's input phase: the game's own work, between its waits on the display.
template <class Work>
void AtFirstFrame(Work work) {
  eng::Engine::AddHook(eng::FramePhase::Input, [work, done = false]() mutable {
    if (std::exchange(done, true)) return;
    work();
  });
}

// Deeper and deeper, each call keeping a page of its own; never as deep as stopAt says.
volatile int stopAt = -1;
int Overflow(int depth) {
  if (depth == stopAt) return 0;
  volatile char page[4096];
  page[0] = static_cast<char>(depth);
  return Overflow(depth + 1) + page[0];
}

class SlowQuit : public eng::Behaviour {
 public:
  void OnQuit() override { std::this_thread::sleep_for(longerThanTheGrace); }
};

void AddTestHook(std::string_view hook) {
  if (hook == "fault") AtFirstFrame(Fault);
  if (hook == "fault-once-display-hangs-up") {
    AtFirstFrame([] {
      eng::Log::Info("test hook: the first frame faults once the display hangs up");
      while (!eng::DisplayHungUp()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Fault();
    });
  }
  if (hook == "slow-frame") {
    AtFirstFrame([] {
      eng::Log::Info("test hook: the first frame works longer than the quit grace");
      std::this_thread::sleep_for(longerThanTheGrace);
    });
  }
  if (hook == "stack-overflow") AtFirstFrame([] { Overflow(0); });
  if (hook == "slow-quit-save") {
    const eng::Ref<eng::SceneObject> holder = eng::SceneObject::Create(u"slow quit");
    holder->DontDestroyOnLoad();
    holder->AddComponent<SlowQuit>();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* asked = std::getenv("DOGFLOW_TEST_HOOK");
  const std::string_view hook = asked ? asked : "";
  return eng::AppMain(argc, argv,
                      {[hook](const eng::AppOptions& options) {
                         RegisterContent(options);
                         AddTestHook(hook);
                       },
                       [hook](const eng::AppOptions& options) {
                         if (hook == "summary-throws") throw std::runtime_error("test hook: the summary throws");
                         return ContentSummary(options);
                       }});
}
