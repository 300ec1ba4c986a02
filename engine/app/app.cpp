#include "engine/app/app.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/editor_pause.hpp"
#include "engine/app/primitive_colliders.hpp"
#include "engine/app/screenshot_check.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/backends/default_backends.hpp"
#include "engine/backends/display_check.hpp"
#include "engine/backends/sdl_audio_output.hpp"
#include "engine/backends/window.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/math/random.hpp"
#include "engine/render/render_system.hpp"
#include "engine/store/store.hpp"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float headlessFrameTime = 1.0f / 60.0f;
// A frame that took longer (a stall, a dragged window) counts as this long, so physics does not jump.
constexpr float longestFrameTime = 0.1f;

// Set by SIGTERM, SIGINT or SIGHUP; the loop turns it into a quit request.
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void OnQuitSignal(int) { quitSignal = 1; }

}  // namespace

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

namespace {

bool Finished(const AppOptions& options, std::int64_t frames) {
  if (quitSignal) Platform::RequestQuit();
  return Platform::QuitRequested() || (options.frames && frames >= *options.frames);
}

// The store, and its own log file beside it, before anything else can log or store.
void OpenStore(const AppOptions& options) {
  Log::SetVerbose(options.verbose);
  const StorePath& names = Store::OpenGlobal(options.store ? *options.store : Store::DefaultPath()).Names();
  if (!Log::SetFile(names.Log(), names.OlderLog())) Log::Warning("cannot write the log file " + names.Log().string());
}

void Start(const AppOptions& options, const GameHooks& hooks) {
  Platform::SetId(options.platform);
  Platform::SetEditor(options.editorProject.has_value());
  const auto seed = options.seed ? *options.seed
                                 : static_cast<std::uint32_t>(Clock::now().time_since_epoch().count());
  Random::InitState(static_cast<int>(seed));
  if (hooks.setup) hooks.setup(options);
  if (Scenes::Count() > 0) Scenes::LoadNow(0);
}

// A windowed run needs a display that answers; refused before anything is opened or written.
void CheckDisplay(const AppOptions& options) {
  if (options.headless) return;
  if (const std::string missing = MissingDisplay(); !missing.empty())
    throw CommandLineError("there is no display to open a window on (" + missing +
                           "); run with --headless, or under a virtual display such as xvfb-run");
}

// The window, an off-screen surface for a headless screenshot, or nothing.
std::unique_ptr<Window> OpenSurface(const AppOptions& options) {
  std::string error;
  if (!options.headless) {
    auto window = Window::Open(error);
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

std::int64_t Run(const AppOptions& options, Window* window) {
  std::int64_t frames = 0;
  auto last = Clock::now();
  while (!Finished(options, frames)) {
    const auto frameStart = Clock::now();
    float dt = headlessFrameTime;
    if (window) window->PumpEvents(FeedLoopEvent);
    if (!options.headless) dt = std::min(std::chrono::duration<float>(frameStart - last).count(), longestFrameTime);
    last = frameStart;
    StepUnlessPaused(dt);
    ++frames;
    // The last frame is drawn into the screenshot, overlay included. Without a window only a frame that is
    // saved is drawn.
    if (options.screenshot && Finished(options, frames)) ScreenCapture::CaptureScreenshot(*options.screenshot);
    if (!options.headless || ScreenCapture::Pending())
      RenderSystem::DrawFrame();
    else
      RenderSystem::DiscardFrame();
    if (!options.headless) Pace(frameStart);
  }
  return frames;
}

// Whether the screenshot was saved; a failure is logged as one error.
bool ScreenshotSaved(const std::filesystem::path& path, std::filesystem::file_time_type before) {
  if (ScreenCapture::Failed()) return false;
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  if (!error && written != before) return true;
  Log::Error("the screenshot " + path.string() + " was not drawn");
  return false;
}

// The option values that only the file system can judge, before anything runs.
void CheckPaths(const AppOptions& options) {
  std::error_code error;
  if (options.editorProject && !std::filesystem::is_directory(*options.editorProject, error))
    throw CommandLineError("--editor needs an existing folder, not " + options.editorProject->string());
  std::optional<StorePath> store;
  if (options.store) {
    try {
      store.emplace(*options.store);
    } catch (const StoreError& refused) {
      throw CommandLineError(std::string("--store: ") + refused.what());
    }
  }
  if (!options.screenshot) return;
  // The default store is looked at only to keep the screenshot off it; a store that cannot open fails later.
  if (!store) {
    try {
      store.emplace(Store::DefaultPath());
    } catch (const StoreError&) {
    }
  }
  CheckScreenshotPath(*options.screenshot, store ? &*store : nullptr);
}

// Editor mode works in the project folder: the other paths are made absolute first, so they keep their meaning.
// Without --frames it only runs the start-up, without a window.
AppOptions EnterProject(AppOptions options) {
  if (!options.editorProject) return options;
  for (auto* path : {&options.store, &options.screenshot, &options.editorProject})
    if (*path) *path = std::filesystem::absolute(**path);
  std::filesystem::current_path(*options.editorProject);
  if (!options.frames) {
    options.frames = 0;
    options.headless = true;
  }
  return options;
}

}  // namespace

int RunApp(const AppOptions& given, const GameHooks& hooks) {
  CatchQuitSignals();
  CheckPaths(given);
  const AppOptions options = EnterProject(given);
  CheckDisplay(options);
  Engine::Reset();
  OpenStore(options);
  std::unique_ptr<Window> window = OpenSurface(options);
  std::error_code noFile;
  const auto screenshotBefore =
      options.screenshot ? std::filesystem::last_write_time(*options.screenshot, noFile) : std::filesystem::file_time_type{};
  if (!options.headless) AudioDevice::SetOutput(SdlAudioOutput::Open());
  Start(options, hooks);
  const std::int64_t frames = Run(options, window.get());
  const bool shot = !options.screenshot || ScreenshotSaved(*options.screenshot, screenshotBefore);
  std::string summary = "frames=" + std::to_string(frames);
  if (hooks.summary) {
    const std::string extra = hooks.summary();
    if (!extra.empty()) summary += " " + extra;
  }
  const int exitCode = Platform::ExitCode();
  Engine::Shutdown();
  const bool saved = Store::Global().Save();
  AudioDevice::SetOutput(nullptr);
  std::printf("%s\n", summary.c_str());
  std::fflush(stdout);
  return !saved || !shot ? 1 : exitCode;
}

}  // namespace eng
