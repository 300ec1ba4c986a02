/*
 * Checks the harness that other tests use to drive the engine frame by frame. Small behaviours
 * record or produce something each frame, and the tests compare it with what the harness promises:
 * repeatable random draws, a fixed frame time, taps spread over frames, captured logs and a fresh
 * store for each run.
 */
#include "engine/app/harness.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/math/random.hpp"
#include "engine/render/overlay.hpp"
#include "engine/store/store.hpp"

namespace eng {
namespace {

// Records, per frame, the pointer edges and one random draw.
struct Recorder : Behaviour {
  std::vector<char> edges;
  std::vector<float> draws;
  void OnFrame() override {
    const auto& input = Input::Global();
    // The edges are tested before the hold, so a frame that has both is recorded as the edge.
    edges.push_back(input.PointerDown() ? 'D' : input.PointerUp() ? 'U' : input.PointerHeld() ? 'H' : '-');
    draws.push_back(Random::Value());
  }
};

// The draws are returned as a copy, since the harness ends with this function. Every call builds
// its own harness, which makes two calls two independent runs.
std::vector<float> DrawsOfARun(std::uint32_t seed) {
  Harness harness({.seed = seed});
  auto recorder = SceneObject::Create(u"recorder")->AddComponent<Recorder>();
  harness.Step(5);
  return recorder->draws;
}

TEST(Harness, RunsAreIdenticalUnderOneSeed) {
  EXPECT_EQ(DrawsOfARun(7), DrawsOfARun(7));
  EXPECT_NE(DrawsOfARun(7), DrawsOfARun(8));
}

// Draws one overlay triangle a frame, as the UI would.
struct OverlayDrawer : Behaviour {
  void OnFrame() override { Overlay::Add({nullptr, std::vector<OverlayVertex>(3)}); }
};

TEST(Harness, TheOverlayHoldsTheLastFrameOnly) {
  Harness harness;
  SceneObject::Create(u"drawer")->AddComponent<OverlayDrawer>();
  harness.Step();
  EXPECT_EQ(Overlay::Batches().size(), 1u);
  harness.Step(50);
  EXPECT_EQ(Overlay::Batches().size(), 1u) << "undrawn frames pile up";
}

// Sixty steps add up to one second, so a frame lasts 1/60 s; the tolerance absorbs the rounding of
// the summed floats.
TEST(Harness, StepsAtTheFixedFrameTime) {
  Harness harness;
  harness.Step(60);
  EXPECT_EQ(harness.Frames(), 60);
  EXPECT_EQ(Time::FrameCount(), 60);
  EXPECT_NEAR(Time::Now(), 1.0f, 1e-4f);
}

// The tap is only queued and steps no frame itself: one frame before it and three after give
// exactly the four letters of -DU-.
TEST(Harness, ATapIsADownFrameThenAnUpFrame) {
  Harness harness;
  auto recorder = SceneObject::Create(u"recorder")->AddComponent<Recorder>();
  harness.Step();
  harness.TapScreen({10, 20});
  harness.Step(3);
  EXPECT_EQ(std::string(recorder->edges.begin(), recorder->edges.end()), "-DU-");
  EXPECT_EQ(Input::Global().PointerPosition().x, 10);
  EXPECT_EQ(Input::Global().PointerPosition().y, 20);
}

// The second call never meets its condition, so it uses up its limit of 5 frames and the total
// goes from 10 to 15.
TEST(Harness, RunUntilStopsWhenThePredicateHolds) {
  Harness harness;
  EXPECT_TRUE(harness.RunUntil([] { return Time::FrameCount() == 10; }, 100));
  EXPECT_EQ(harness.Frames(), 10);
  EXPECT_FALSE(harness.RunUntil([] { return false; }, 5));
  EXPECT_EQ(harness.Frames(), 15);
}

struct Thrower : Behaviour {
  void OnFrame() override { throw InvalidOperation("boom"); }
};

// The exception does not end the run or remove the behaviour: it throws again in the second frame,
// hence two entries.
TEST(Harness, CapturesTheLogIncludingCaughtExceptions) {
  Harness harness;
  Log::Warning(u"careful");
  SceneObject::Create(u"thrower")->AddComponent<Thrower>();
  harness.Step(2);
  EXPECT_EQ(harness.CountLogs(u"careful", LogType::Warning), 1u);
  EXPECT_EQ(harness.CountLogs(u"boom", LogType::Exception), 2u);
}

TEST(Harness, GivesEachRunAnEmptyTemporaryStore) {
  {
    // The inner scope ends this harness before the next one starts, so even a saved value must not
    // carry over.
    Harness harness;
    harness.GetStore().SetInt(u"Level", 4);
    harness.GetStore().Save();
  }
  Harness harness;
  EXPECT_FALSE(harness.GetStore().HasKey(u"Level"));
}

}  // namespace
}  // namespace eng
