#include "engine/app/harness.hpp"

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/app/engine_start.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/platform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_system.hpp"
#include "engine/store/store.hpp"

namespace eng {

// A store file in a folder of its own, removed with the harness.
struct Harness::TempStore {
  std::filesystem::path folder;
  Store* store = nullptr;

  TempStore() {
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("dogflow-harness-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    store = &Store::OpenGlobal(folder / "store.db");
  }
  ~TempStore() {
    Store::OpenGlobal(":memory:");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

// The game's start, with a screen of its own in place of the window and a temporary store in place of the player's.
Harness::Harness(HarnessOptions options) {
  StartEngine({.seed = options.seed, .echo = options.echoLog});
  Platform::SetScreenSize(options.screenWidth, options.screenHeight);
  Log::AddHook([this](const String& message, const String& stackTrace, LogType type) {
    logs.push_back({type, message, stackTrace});
  });
  store = std::make_unique<TempStore>();
}

// The reset drops the log hook and closes the store before the temporary store goes.
Harness::~Harness() { Engine::Reset(); }

void Harness::Step(int count) {
  for (int i = 0; i < count; ++i) {
    // Nothing draws here: the last frame ends as an undrawn one, so its overlay does not pile up.
    RenderSystem::DiscardFrame();
    Engine::Step(frameTime);
    ++frames;
  }
}

bool Harness::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    Step();
    if (done()) return true;
  }
  return false;
}

void Harness::TapScreen(Vector2 point) {
  Input::Global().PressPointer(point);
  Input::Global().ReleasePointer();
}

std::size_t Harness::CountLogs(std::u16string_view text, std::optional<LogType> type) const {
  std::size_t count = 0;
  for (const auto& entry : logs)
    if ((!type || entry.type == *type) && entry.message.find(text) != String::npos) ++count;
  return count;
}

Store& Harness::GetStore() { return *store->store; }

}  // namespace eng
