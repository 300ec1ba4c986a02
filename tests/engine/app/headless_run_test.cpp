#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/app/app.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "tests/support/test_support.hpp"

namespace eng {
namespace {

struct Seen {
  int draws = 0;
  std::size_t mostBatches = 0;  // overlay batches handed to one draw
};

// Counts the frames it is asked to draw; keeps no pixels.
class CountingBackend final : public RenderBackend {
 public:
  explicit CountingBackend(Seen& seen) : seen_(seen) {}
  void Draw(const RenderFrame&, const std::vector<OverlayBatch>& overlay) override {
    ++seen_.draws;
    seen_.mostBatches = std::max(seen_.mostBatches, overlay.size());
  }
  bool ReadPixels(std::vector<Color32>&, int&, int&) override { return false; }

 private:
  Seen& seen_;
};

// Adds an overlay batch every frame and asks for a screenshot at one frame.
struct Shooter : Behaviour {
  std::optional<int> captureAt;
  std::filesystem::path file;
  int frame = 0;
  void OnFrame() override {
    OverlayBatch batch;
    batch.vertices = {{{0, 0}, {0, 0}, Color::white}, {{1, 0}, {1, 0}, Color::white}, {{0, 1}, {0, 1}, Color::white}};
    Overlay::Add(batch);
    if (captureAt && ++frame == *captureAt) ScreenCapture::CaptureScreenshot(file);
  }
};

TEST(HeadlessRun, DrawsOnlyTheFramesWhoseScreenIsSaved) {
  struct Case {
    std::optional<int> captureAt;
    int draws;
  };
  for (const Case c : {Case{std::nullopt, 0}, Case{3, 1}}) {
    testsupport::TempPath store("store.db");
    Seen seen;
    GameHooks hooks;
    hooks.setup = [&](const AppOptions&) {
      RenderSystem::SetBackend(std::make_unique<CountingBackend>(seen));
      auto shooter = SceneObject::Create(u"Shooter")->AddComponent<Shooter>();
      shooter->captureAt = c.captureAt;
      shooter->file = store.Path().parent_path() / "shot.png";
    };
    AppOptions options;
    options.headless = true;
    options.frames = 6;
    options.store = store.Path();
    EXPECT_EQ(RunApp(CheckStart(options), hooks), 0);
    EXPECT_EQ(seen.draws, c.draws);
    // A frame not drawn still ends: its overlay does not pile up into the next.
    if (c.draws > 0) {
      EXPECT_EQ(seen.mostBatches, 1u);
    }
  }
}

}  // namespace
}  // namespace eng
