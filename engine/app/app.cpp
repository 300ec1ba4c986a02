#include "engine/app/app.hpp"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/app/services.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/math/random.hpp"
#include "engine/store/store.hpp"

namespace eng {
namespace {

constexpr float headlessFrameTime = 1.0f / 60.0f;

bool Finished(const AppOptions& options, std::int64_t frames) {
  return Platform::QuitRequested() || (options.frames && frames >= *options.frames);
}

void Start(const AppOptions& options, const GameHooks& hooks) {
  Platform::SetId(options.platform);
  Platform::SetEditor(options.editorProject.has_value());
  Platform::SetScreenSize(540, 960);
  const auto seed = options.seed ? *options.seed
                                 : static_cast<std::uint32_t>(
                                       std::chrono::steady_clock::now().time_since_epoch().count());
  Random::InitState(static_cast<int>(seed));
  Store::OpenGlobal(options.store ? *options.store : Store::DefaultPath());
  InstallFrameServices();
  if (hooks.setup) hooks.setup(options);
  if (Scenes::Count() > 0) Scenes::LoadNow(0);
}

std::int64_t RunHeadless(const AppOptions& options) {
  std::int64_t frames = 0;
  while (!Finished(options, frames)) {
    Engine::Step(headlessFrameTime);
    ++frames;
  }
  return frames;
}

}  // namespace

int RunApp(const AppOptions& options, const GameHooks& hooks) {
  Start(options, hooks);
  const std::int64_t frames = RunHeadless(options);
  std::string summary = "frames=" + std::to_string(frames);
  if (hooks.summary) {
    const std::string extra = hooks.summary();
    if (!extra.empty()) summary += " " + extra;
  }
  Engine::Shutdown();
  Store::Global().Save();
  std::printf("%s\n", summary.c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace eng
