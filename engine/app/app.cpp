#include "engine/app/app.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/app/editor_pause.hpp"
#include "engine/app/engine_start.hpp"
#include "engine/app/hidden_window.hpp"
#include "engine/app/process_start.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/backends/sdl_audio_output.hpp"
#include "engine/backends/window.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/render/render_system.hpp"
#include "engine/store/store.hpp"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float headlessFrameTime = 1.0f / 60.0f;
// A frame that took longer (a stall, a dragged window) counts as this long, so physics does not jump.
constexpr float longestFrameTime = 0.1f;

bool Finished(const AppOptions& options, std::int64_t frames) {
  if (QuitSignalled()) Platform::RequestQuit();
  return Platform::QuitRequested() || (options.frames && frames >= *options.frames);
}

// The store, and its own log file beside it, before anything else can log or store.
void OpenStore(StorePath names) {
  const StorePath& opened = Store::OpenGlobal(std::move(names)).Names();
  const std::string noLog = Log::SetFile(opened.Log(), opened.OlderLog());
  if (!noLog.empty()) Log::Warning("cannot write the log file " + opened.Log().string() + ": " + noLog);
}

// The window, an off-screen surface for a headless screenshot, or nothing.
std::unique_ptr<Window> OpenSurface(const AppOptions& options, std::unique_ptr<SdlVideo> display) {
  std::string error;
  if (!options.headless) {
    auto window = Window::Open(std::move(display), error);
    if (!window) throw InvalidOperation("cannot open a window (" + error + "); run with --headless");
    return window;
  }
  if (!options.screenshot) {
    Platform::SetScreenSize(540, 960);
    return nullptr;
  }
  auto surface = Window::OpenOffscreen(error);
  if (!surface) throw InvalidOperation("cannot draw off-screen for --screenshot (" + error + ")");
  return surface;
}

// Sleeps what is left of the frame at the target frame rate.
void Pace(Clock::time_point frameStart) {
  const int fps = Time::TargetFrameRate();
  if (fps <= 0) return;
  const auto due = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  std::this_thread::sleep_until(due);
}

std::int64_t Run(const AppOptions& options, const std::optional<PathTarget>& screenshot, Window* window) {
  std::int64_t frames = 0;
  auto last = Clock::now();
  while (!Finished(options, frames)) {
    const auto frameStart = Clock::now();
    float dt = headlessFrameTime;
    if (window) window->PumpEvents(FeedLoopEvent);
    // The time the window stood hidden counts for nothing.
    if (window && StandStillWhileHidden(*window, [&] { return Finished(options, frames); })) {
      last = Clock::now();
      continue;
    }
    if (!options.headless) dt = std::min(std::chrono::duration<float>(frameStart - last).count(), longestFrameTime);
    last = frameStart;
    StepUnlessPaused(dt);
    ++frames;
    // The last frame is drawn into the screenshot, overlay included. Without a window only a frame that is
    // saved is drawn.
    if (screenshot && Finished(options, frames)) ScreenCapture::CaptureScreenshot(screenshot->File());
    if (!options.headless || ScreenCapture::Pending())
      RenderSystem::DrawFrame();
    else
      RenderSystem::DiscardFrame();
    if (!options.headless) Pace(frameStart);
  }
  return frames;
}

// Whether the screenshot was saved; a failure is logged as one error.
bool ScreenshotSaved(const std::filesystem::path& given, const std::filesystem::path& file,
                     std::filesystem::file_time_type before) {
  if (ScreenCapture::Failed()) return false;
  std::error_code error;
  const auto written = std::filesystem::last_write_time(file, error);
  if (!error && written != before) return true;
  Log::Error("the screenshot " + given.string() + " was not drawn");
  return false;
}

std::uint32_t Seed(const AppOptions& options) {
  return options.seed ? *options.seed : static_cast<std::uint32_t>(Clock::now().time_since_epoch().count());
}

}  // namespace

int RunApp(CheckedStart start, const GameHooks& hooks) {
  const AppOptions& options = start.options;
  if (options.editorProject) std::filesystem::current_path(*options.editorProject);
  StartEngine({.seed = Seed(options),
               .platform = options.platform,
               .editor = options.editorProject.has_value(),
               .verbose = options.verbose});
  OpenStore(std::move(start.store));
  std::unique_ptr<Window> window = OpenSurface(options, std::move(start.display));
  std::error_code noFile;
  const auto screenshotBefore = start.screenshot ? std::filesystem::last_write_time(start.screenshot->File(), noFile)
                                                 : std::filesystem::file_time_type{};
  if (!options.headless) AudioDevice::SetOutput(SdlAudioOutput::Open());
  if (hooks.setup) hooks.setup(options);
  if (Scenes::Count() > 0) Scenes::LoadNow(0);
  const std::int64_t frames = Run(options, start.screenshot, window.get());
  const bool shot =
      !start.screenshot || ScreenshotSaved(*options.screenshot, start.screenshot->File(), screenshotBefore);
  std::string summary = "frames=" + std::to_string(frames);
  if (hooks.summary) {
    const std::string extra = hooks.summary();
    if (!extra.empty()) summary += " " + extra;
  }
  const int exitCode = Platform::ExitCode();
  Engine::Shutdown();
  const bool saved = Store::Global().SaveAtQuit();
  AudioDevice::SetOutput(nullptr);
  std::printf("%s\n", summary.c_str());
  std::fflush(stdout);
  return !saved || !shot ? 1 : exitCode;
}

}  // namespace eng
