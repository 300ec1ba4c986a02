#include "engine/app/app.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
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
#include "engine/backends/loss_end.hpp"
#include "engine/backends/null_backend.hpp"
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

// A run from its engine's start to its end, where the end for a lost display reaches it: while it lives, a display
// lost wherever Xlib meets the loss ends it as a quit does.
class AppRun {
 public:
  AppRun(CheckedStart start, const GameHooks& hooks) : start_(std::move(start)), hooks_(hooks) {
    SetLossEnd([this] { EndInsideDisplayCallback(); });
  }
  ~AppRun() { SetLossEnd({}); }
  AppRun(const AppRun&) = delete;
  AppRun& operator=(const AppRun&) = delete;

  // The whole run; the process exit code.
  int Play();

 private:
  void SetUp();
  void Loop();
  int Finish();
  // Called from inside Xlib once the window or its display is lost: says what was lost, runs the quit's tail (the
  // summary, the save) unless it ran, closes the store and the log, and ends the process with the run's code. This
  // is where a loss decides the window's release: the window, its GL context and its backend are left to the
  // process's exit, the render system let go of them without a word to the driver. Nothing of it calls into Xlib,
  // SDL's video or the GL driver, nor sets the content up. Something thrown on the way ends it all the same: in its
  // line, with code 1 and the store closed.
  [[noreturn]] void EndInsideDisplayCallback() noexcept;

  CheckedStart start_;
  const GameHooks& hooks_;
  std::unique_ptr<Window> window_;
  std::filesystem::file_time_type screenshotBefore_;
  std::int64_t frames_ = 0;
  std::optional<int> exitCode_;  // once the end has run
};

int AppRun::Play() {
  const AppOptions& options = start_.options;
  if (options.editorProject) std::filesystem::current_path(*options.editorProject);
  StartEngine({.seed = Seed(options),
               .platform = options.platform,
               .editor = options.editorProject.has_value(),
               .verbose = options.verbose});
  OpenStore(std::move(start_.store));
  std::error_code noFile;
  if (start_.screenshot) screenshotBefore_ = std::filesystem::last_write_time(start_.screenshot->File(), noFile);
  window_ = OpenSurface(options, std::move(start_.display));
  if (!options.headless) AudioDevice::SetOutput(SdlAudioOutput::Open());
  SetUp();
  Loop();
  exitCode_ = Finish();
  window_.reset();
  return *exitCode_;
}

void AppRun::SetUp() {
  if (hooks_.setup) hooks_.setup(start_.options);
  if (Scenes::Count() > 0) Scenes::LoadNow(0);
}

void AppRun::Loop() {
  const AppOptions& options = start_.options;
  const std::optional<PathTarget>& screenshot = start_.screenshot;
  Window* window = window_.get();
  auto last = Clock::now();
  while (!Finished(options, frames_)) {
    const auto frameStart = Clock::now();
    float dt = headlessFrameTime;
    if (window) window->PumpEvents(FeedLoopEvent);
    // The time the window stood hidden counts for nothing.
    if (window && StandStillWhileHidden(*window, [&] { return Finished(options, frames_); })) {
      last = Clock::now();
      continue;
    }
    if (!options.headless) dt = std::min(std::chrono::duration<float>(frameStart - last).count(), longestFrameTime);
    last = frameStart;
    StepUnlessPaused(dt);
    ++frames_;
    // The last frame is drawn into the screenshot, overlay included. Without a window only a frame that is
    // saved is drawn.
    if (screenshot && Finished(options, frames_)) ScreenCapture::CaptureScreenshot(screenshot->File());
    if (!options.headless || ScreenCapture::Pending())
      RenderSystem::DrawFrame();
    else
      RenderSystem::DiscardFrame();
    if (!options.headless) Pace(frameStart);
  }
}

int AppRun::Finish() {
  const AppOptions& options = start_.options;
  const bool shot =
      !start_.screenshot || ScreenshotSaved(*options.screenshot, start_.screenshot->File(), screenshotBefore_);
  std::string summary = "frames=" + std::to_string(frames_);
  if (hooks_.summary) {
    const std::string extra = hooks_.summary(options);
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

void AppRun::EndInsideDisplayCallback() noexcept {
  int code = 1;
  try {
    SayWhatWasLost();
    RenderSystem::SetBackend(std::make_unique<NullBackend>());
    code = exitCode_ ? *exitCode_ : Finish();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dogflow: %s\n", error.what());
  } catch (...) {
    std::fputs("dogflow: the end after the window was lost failed\n", stderr);
  }
  // A run that returns leaves these to the process's exit.
  try {
    Engine::Reset();
  } catch (...) {
    std::fputs("dogflow: the store could not be closed; it keeps its last save\n", stderr);
  }
  _exit(code);
}

}  // namespace

int RunApp(CheckedStart start, const GameHooks& hooks) {
  AppRun run(std::move(start), hooks);
  return run.Play();
}

}  // namespace eng
