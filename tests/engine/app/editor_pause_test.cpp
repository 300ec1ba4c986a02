/*
 * Checks the editor's pause: while it holds, game time does not advance but the loop goes on
 * drawing. The first two tests call StepUnlessPaused and FeedLoopEvent directly and read the
 * result from Platform and Time. The last runs the whole app headless with a backend that counts
 * draws, and asks for the pause during setup, before the first frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/app/app.hpp"
#include "engine/app/editor_pause.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/time.hpp"
#include "engine/input/view_box.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_system.hpp"

namespace {

using namespace eng;
namespace fs = std::filesystem;

SDL_Event KeyDown(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  return event;
}

// One step of 0.5 s counts, the next three are swallowed by the pause, and the step after F8
// brings the clock to 1.0 s at frame 2. Editor mode must be set before the pause is requested,
// since outside it the request has no effect.
TEST(EditorPauseTest, TimeStandsStillUntilThePauseKey) {
  Harness harness;
  Platform::SetEditor(true);
  StepUnlessPaused(0.5f);
  Platform::RequestPause();
  for (int i = 0; i < 3; ++i) StepUnlessPaused(0.5f);
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_FLOAT_EQ(Time::Now(), 0.5f);
  for (const SDL_Keycode other : {SDLK_a, SDLK_ESCAPE, SDLK_F7}) FeedLoopEvent(KeyDown(other), WindowView{});
  EXPECT_TRUE(Platform::IsPaused()) << "only the pause key lifts it";
  FeedLoopEvent(KeyDown(SDLK_F8), WindowView{});
  EXPECT_FALSE(Platform::IsPaused());
  StepUnlessPaused(0.5f);
  EXPECT_EQ(Time::FrameCount(), 2);
  EXPECT_FLOAT_EQ(Time::Now(), 1.0f);
}

TEST(EditorPauseTest, OutsideEditorModeThePauseIsNeverAskedFor) {
  Harness harness;
  Platform::SetEditor(false);
  Platform::RequestPause();
  EXPECT_FALSE(Platform::IsPaused());
  StepUnlessPaused(0.5f);
  EXPECT_EQ(Time::FrameCount(), 1);
}

// Counts the frames drawn.
class CountingBackend : public RenderBackend {
 public:
  explicit CountingBackend(int& drawn) : drawn_(drawn) {}
  void Draw(const RenderFrame&, const std::vector<OverlayBatch>&) override { ++drawn_; }
  // Hands back a single pixel and reports success, so that the loop has an image to save as the
  // screenshot.
  bool ReadPixels(std::vector<Color32>& pixels, int& width, int& height) override {
    pixels.assign(1, Color32{});
    width = height = 1;
    return true;
  }

 private:
  // Refers to the test's own counter, which can still be read once the backend has been handed
  // over to RenderSystem.
  int& drawn_;
};

// Without a window the loop draws only the frame it saves; the pause holds no draw back.
TEST(EditorPauseTest, ThePausedLoopStillDrawsItsFrames) {
  // Kept so that the working directory can be put back before the folder is removed.
  const fs::path before = fs::current_path();
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("dogflow-editor-pause-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  AppOptions options;
  options.headless = true;
  options.screenshot = folder / "paused.png";
  options.frames = 5;
  options.store = folder / "s.db";
  // Nothing here calls SetEditor, so the pause requested in setup depends on this option making
  // the run an editor one.
  options.editorProject = folder;
  int drawn = 0;
  // Starts at -1 so that a hook that never ran cannot pass for zero steps.
  std::int64_t stepped = -1;
  const GameHooks hooks{[&drawn](const AppOptions&) {
                          RenderSystem::SetBackend(std::make_unique<CountingBackend>(drawn));
                          Platform::RequestPause();
                        },
                        [&stepped](const AppOptions&) {
                          stepped = Time::FrameCount();
                          return std::string();
                        }};
  EXPECT_EQ(RunApp(CheckStart(options), hooks), 0);
  // Must be read before remove_all deletes the picture along with its folder.
  const bool saved = fs::exists(*options.screenshot);
  fs::current_path(before);
  fs::remove_all(folder);
  EXPECT_EQ(stepped, 0) << "no step while paused";
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(saved);
}

}  // namespace
