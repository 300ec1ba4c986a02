/*
 * Checks that Engine::Reset brings the engine's global state back to its starting values. One long
 * test moves settings in core, input, store, physics, rendering, UI and audio away from their
 * defaults, resets once, and compares each with its fresh value. The fixture also resets before
 * and after, so that nothing leaks between this test and others in the process. Hooks and pending
 * work are checked by what happens, or no longer happens, after the reset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/backends/null_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/material.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_system.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/gui.hpp"
#include "tests/support/test_support.hpp"

namespace eng {
namespace {

// Its rate of 8000 differs from the 48000 expected after the reset, which shows that the output
// was replaced.
class SlowOutput final : public AudioOutput {
 public:
  int SampleRate() const noexcept override { return 8000; }
  void Advance(float) override {}
};

// A type of its own, so that the dynamic_cast to NullBackend after the reset can succeed only if
// this backend is gone.
class BlankBackend final : public RenderBackend {
 public:
  void Draw(const RenderFrame&, const std::vector<OverlayBatch>&) override {}
  bool ReadPixels(std::vector<Color32>&, int&, int&) override { return false; }
};

// The default store lies in a temporary data folder, so that the test can see the global store closed.
class EngineResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the later setenv may invalidate the pointer getenv returned.
    if (previous) savedDataHome = previous;
    // Tells a variable that was unset from one that was empty, so that TearDown restores exactly
    // what it found.
    hadDataHome = previous != nullptr;
    setenv("XDG_DATA_HOME", dataHome.String().c_str(), 1);
    Engine::Reset();
  }
  void TearDown() override {
    // Comes before the environment is restored and before the temporary paths are destroyed, so
    // that the engine lets go of its store while both are still in place.
    Engine::Reset();
    if (hadDataHome) setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }

  testsupport::TempPath dataHome{"data"};
  testsupport::TempPath storeFile{"store.db"};
  std::string savedDataHome;
  bool hadDataHome = false;
};

TEST_F(EngineResetTest, BringsEveryModuleBackToFresh) {
  const std::int64_t lastId = SceneObject::Create(u"before")->InstanceId();
  int hookRuns = 0;
  int logged = 0;

  // core
  Time::SetScale(0.5f);
  Time::SetFixedDelta(0.1f);
  Time::SetTargetFrameRate(30);
  Platform::SetId(PlatformId::Desktop);
  Platform::SetEditor(true);
  Platform::SetScreenSize(10, 20);
  Platform::RequestQuit();
  Layers::SetName(8, u"Water");
  Log::SetEcho(false);
  // The hook captures locals by reference, so it must not outlive this test; the final count of 0
  // shows that the reset dropped it.
  Log::AddHook([&](const String&, const String&, LogType) { ++logged; });
  Scenes::Register(3, u"Level", [] {});
  Resources::Add(u"Reset/Material", MakeRef<Material>(u"m"));
  Engine::AddHook(FramePhase::Render, [&] { ++hookRuns; });
  Random::InitState(99);
  // Gives the reset a frame count and a clock to clear, and runs the render hook its one time.
  // What follows is set after this step so that no frame can use it up before the reset.
  Engine::Step(1.0f / 60.0f);
  // input, store, physics
  Input::Global().PressPointer({5.0f, 5.0f});
  // The value is set but never saved; once the file is opened again after the reset, the key must
  // be missing.
  Store::OpenGlobal(storeFile.Path()).SetInt(u"unsaved", 1);
  Physics::SetGravity(Vector3::zero);
  Physics::IgnoreLayerCollision(3, 4);
  Physics::SetQueriesHitTriggers(false);
  // render, ui
  Overlay::Add({});
  DebugDraw::Line(Vector3::zero, Vector3::one, Color::red, 10.0f);
  RenderSettings::ambientLight = Color::white;
  // No frame is drawn after this request, so it is still pending when the reset comes.
  ScreenCapture::CaptureScreenshot(storeFile.Path().parent_path() / "shot.png");
  RenderSystem::SetBackend(std::make_unique<BlankBackend>());
  Primitives::SetColliderHook(nullptr);
  Gui::SetColor(Color::red);
  // audio (the device module has its own test: it is not linked here)
  AudioListener::SetVolume(0.25f);
  AudioDevice::SetOutput(std::make_unique<SlowOutput>());

  Engine::Reset();

  EXPECT_EQ(Time::Scale(), 1.0f);
  EXPECT_EQ(Time::FixedDelta(), 0.02f);
  EXPECT_EQ(Time::TargetFrameRate(), -1);
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Time::Now(), 0.0f);
  EXPECT_EQ(Platform::Id(), PlatformId::Android);
  EXPECT_FALSE(Platform::IsEditor());
  EXPECT_EQ(Platform::ScreenWidth(), 1280);
  EXPECT_EQ(Platform::ScreenHeight(), 720);
  EXPECT_FALSE(Platform::QuitRequested());
  EXPECT_EQ(Layers::Name(8), u"");
  EXPECT_EQ(Scenes::Count(), 0);
  EXPECT_FALSE(Resources::Contains(u"Reset/Material"));
  // This has to be the first draw after the reset: it is compared with the first value of a
  // generator seeded with 0, and an earlier draw would shift the sequence.
  EXPECT_EQ(Random::Value(), XoshiroRandom(0).NextValue());

  // Checked before the next line, which makes the test's file the global store.
  EXPECT_EQ(Store::Global().Path(), Store::DefaultPath());
  EXPECT_FALSE(Store::OpenGlobal(storeFile.Path()).HasKey(u"unsaved"));

  EXPECT_EQ(Physics::Gravity(), Vector3(0.0f, -9.81f, 0.0f));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
  EXPECT_TRUE(Physics::QueriesHitTriggers());

  EXPECT_TRUE(Overlay::Batches().empty());
  EXPECT_TRUE(DebugDraw::Lines().empty());
  EXPECT_EQ(RenderSettings::ambientLight, Color(0.25f, 0.25f, 0.25f, 1.0f));
  EXPECT_FALSE(ScreenCapture::Pending());
  EXPECT_NE(dynamic_cast<NullBackend*>(&RenderSystem::Backend()), nullptr);
  EXPECT_TRUE(Primitives::CreatePrimitive(PrimitiveType::Cube)->GetComponent<BoxCollider>().Present())
      << "the app's init gives primitives their colliders again";
  EXPECT_EQ(Gui::GetColor(), Color::white);

  EXPECT_EQ(AudioListener::Volume(), 1.0f);
  EXPECT_EQ(AudioDevice::SampleRate(), 48000);

  // The frame hooks are the modules' own again: the input hook rolls the pointer, the test's hook is gone.
  Log::Info("after the reset");
  EXPECT_EQ(logged, 0);
  // The pointer was pressed before the reset and never released, so this frame would report it
  // held if the press had survived.
  Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(hookRuns, 1) << "only the frame before the reset ran the test's hook";
  EXPECT_FALSE(Input::Global().PointerHeld());

  // Instance ids go on counting across resets.
  EXPECT_GT(SceneObject::Create(u"after")->InstanceId(), lastId);
}

}  // namespace
}  // namespace eng
