// The game: frames of level 14 with 300 dogs in play, headless; the physics counter is the physics step's share
// of the frame. Then level 1 drawn off-screen with the OpenGL backend, unpaced, counting the texture uploads per
// frame after the first. Last level 1 played headless without a tap until its slide room bursts: frames before
// the burst beside frames long after it, when the walls it threw off have fallen far below (the depth counter:
// the lowest of them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/work_check.hpp"
#include "content/content.hpp"
#include "engine/backends/gl_backend.hpp"
#include "engine/core/platform.hpp"
#include "engine/render/render_system.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/game_controller.hpp"
#include "game/level_builder.hpp"
#include "game/room.hpp"
#include "game/slide.hpp"

namespace {

void LevelFourteenWith300Dogs(benchmark::State& state) {
  eng::Harness harness;
  eng::AppOptions options;
  options.level = 14;
  RegisterContent(options);
  eng::Scenes::LoadNow(0);
  harness.Step(1);
  Gc::I()->Play();
  auto ls = Ls::I();
  ls->dogCrtTm = 0;  // a dog every frame until 300 are in play
  for (const auto& room : eng::FindObjectsOfType<Room>()) room->dogMax = 1000;  // no room explodes
  ls->slide->Init();
  const bool filled = harness.RunUntil([&] { return ls->dogsTf->ChildCount() >= 300; }, 1000);
  ls->slide->isSta = false;
  if (!benchwork::Counts(state, "level", Gc::Level, 14) || !benchwork::Does(state, filled, "300 dogs in play")) return;
  using Clock = std::chrono::steady_clock;
  Clock::duration physics{};
  eng::Engine::SetPhysicsStep([&](float dt) {
    const auto start = Clock::now();
    eng::PhysicsWorld::Get().Step(dt);
    physics += Clock::now() - start;
  });
  const auto start = Clock::now();
  for (auto _ : state) harness.Step(1);
  const auto total = Clock::now() - start;
  eng::Engine::SetPhysicsStep([](float dt) { eng::PhysicsWorld::Get().Step(dt); });  // the timer's state goes now
  state.counters["dogs"] = ls->dogsTf->ChildCount();
  double awake = 0;
  for (const auto& body : eng::FindObjectsOfType<eng::RigidBody>()) awake += body->IsSleeping() ? 0 : 1;
  state.counters["awake"] = awake;
  state.counters["manifolds"] = eng::PhysicsWorld::Get().Bullet().getDispatcher()->getNumManifolds();
  state.counters["physics"] = std::chrono::duration<double>(physics) / std::chrono::duration<double>(total);
}
// A fixed window of 20 s of play: the pile of dogs changes as it goes, and so does the cost of a frame.
BENCHMARK(LevelFourteenWith300Dogs)->Iterations(1200)->Unit(benchmark::kMillisecond);

void LevelOneDrawn(benchmark::State& state) {
  eng::Harness harness;
  std::string error;
  auto context = eng::GlContext::CreateOffscreen(error);
  if (!context) {
    state.SkipWithError(error.c_str());
    return;
  }
  eng::Platform::SetScreenSize(540, 960);
  auto owned = std::make_unique<eng::GlBackend>(*context);
  const eng::GlBackend& backend = *owned;
  eng::RenderSystem::SetBackend(std::move(owned));
  eng::AppOptions options;
  options.level = 1;
  RegisterContent(options);
  eng::Scenes::LoadNow(0);
  harness.Step(1);
  Gc::I()->Play();
  harness.Step(1);
  if (!benchwork::Counts(state, "level", Gc::Level, 1) ||
      !benchwork::Does(state, !eng::FindObjectsOfType<Room>().empty(), "the level's rooms built")) {
    eng::RenderSystem::SetBackend(nullptr);
    return;
  }
  eng::RenderSystem::DrawFrame();  // the first frame uploads what the level shows
  const std::uint64_t before = backend.TextureUploads();
  for (auto _ : state) {
    harness.Step(1);
    eng::RenderSystem::DrawFrame();
  }
  state.counters["uploads"] = benchmark::Counter(static_cast<double>(backend.TextureUploads() - before),
                                                 benchmark::Counter::kAvgIterations);
  eng::RenderSystem::SetBackend(nullptr);  // before its context goes
}
BENCHMARK(LevelOneDrawn)->Iterations(300)->Unit(benchmark::kMillisecond);

void PlayLevelOneHeadless() {
  eng::AppOptions options;
  options.level = 1;
  options.headless = true;
  RegisterContent(options);
  eng::Scenes::LoadNow(0);
}

// The bodies of the walls thrown off by a burst: the mesh colliders that belong to a rigid body.
std::vector<eng::Ref<eng::RigidBody>> ThrownWalls() {
  std::vector<eng::Ref<eng::RigidBody>> walls;
  for (const auto& hull : eng::FindObjectsOfType<eng::MeshCollider>())
    if (auto body = hull->AttachedRigidBody(); !body.IsNull()) walls.push_back(body);
  return walls;
}

void LevelOneBeforeBurst(benchmark::State& state) {
  eng::Harness harness;
  PlayLevelOneHeadless();
  harness.Step(300);  // dogs in the slide room
  for (auto _ : state) harness.Step(1);
  benchwork::Does(state, Gc::State == GameState::Playing && ThrownWalls().empty(), "frames before the burst");
}
BENCHMARK(LevelOneBeforeBurst)->Iterations(300)->Unit(benchmark::kMillisecond);

void LevelOneAfterBurst(benchmark::State& state) {
  eng::Harness harness;
  PlayLevelOneHeadless();
  harness.RunUntil([] { return Gc::State == GameState::GameOver; }, 1800);
  harness.Step(1500);  // 25 s of falling
  const auto walls = ThrownWalls();
  if (!benchwork::Does(state, !walls.empty(), "a burst that threw walls off")) return;
  for (auto _ : state) harness.Step(1);
  float depth = 0;
  for (const auto& wall : walls) depth = std::min(depth, wall->GetTransform()->Position().y);
  state.counters["walls"] = static_cast<double>(walls.size());
  state.counters["depth"] = depth;
}
BENCHMARK(LevelOneAfterBurst)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
