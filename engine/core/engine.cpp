#include "engine/core/engine.hpp"

#include <algorithm>

#include "engine/core/delayed_calls.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/scenes_state.hpp"
#include "engine/core/sequence_scheduler.hpp"
#include "engine/core/time_state.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/math/errors.hpp"

namespace eng {

namespace {

using detail::BehaviourAccess;
using detail::GetClock;
using detail::GetWorld;

void RunHooks(FramePhase phase) {
  const auto hooks = GetWorld().hooks;  // a hook may add or remove hooks
  for (const auto& hook : hooks)
    if (hook.phase == phase) RunGuarded(hook.run);
}

// One callback over the behaviours that existed when the pass began, in creation order.
template <class Call>
void Pass(Call call) {
  auto& behaviours = GetWorld().behaviours;
  const std::size_t count = behaviours.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = behaviours[i];
    if (behaviour && BehaviourAccess::Runs(*behaviour))
      RunGuarded([&] { call(*behaviour); }, Ref<Object>::FromThis(behaviour));
  }
}

void RunPendingStarts() {
  auto& world = GetWorld();
  while (!world.pendingStarts.empty()) {
    const auto pending = std::move(world.pendingStarts);
    world.pendingStarts.clear();
    for (const auto& behaviour : pending)
      if (!behaviour.IsNull()) RunGuarded([&] { BehaviourAccess::RunStart(*behaviour.Raw()); }, behaviour);
  }
}

void RunFixedSteps() {
  auto& clock = GetClock();
  auto& world = GetWorld();
  const float frameDelta = clock.delta;
  while (clock.fixedNow + clock.fixedDelta <= clock.now + detail::kTimeEpsilon) {
    clock.fixedNow += clock.fixedDelta;
    clock.delta = clock.fixedDelta;
    Pass([](Behaviour& b) { b.OnFixedStep(); });
    if (world.physicsStep) RunGuarded([&] { world.physicsStep(clock.fixedDelta); });
    detail::ResumeSequences(detail::ResumePass::FixedStep);
  }
  clock.delta = frameDelta;
}

void RunDestruction() {
  auto& world = GetWorld();
  const double now = GetClock().now;
  while (true) {
    std::vector<detail::World::PendingDestroy> due;
    std::vector<detail::World::PendingDestroy> later;
    for (auto& entry : world.destroys) (entry.due <= now + detail::kTimeEpsilon ? due : later).push_back(std::move(entry));
    world.destroys = std::move(later);
    if (due.empty()) break;
    for (const auto& entry : due) RunGuarded([&] { entry.object.Raw()->DestroyNow(); });
  }
  detail::CompactWorld();
}

void DestroyEverything() {
  auto& world = GetWorld();
  const detail::TearDownScope tearDown;
  std::vector<std::shared_ptr<SceneObject>> roots;
  for (const auto& object : world.objects)
    if (object && !object->TransformRaw().ParentRaw()) roots.push_back(object);
  for (const auto& object : roots) RunGuarded([&] { object->DestroyNow(); });
  world.destroys.clear();
  detail::CompactWorld();
}

}  // namespace

void Engine::Step(float dt) {
  auto& world = GetWorld();
  if (world.inFrame) throw InvalidOperation("a frame cannot begin inside another");
  world.inFrame = true;
  auto& clock = GetClock();
  const float real = dt > 0.0f ? dt : 0.0f;
  ++clock.frameCount;
  clock.unscaledDelta = real;
  clock.delta = real * clock.scale;
  clock.now += clock.delta;
  clock.real += real;

  RunHooks(FramePhase::Input);
  RunPendingStarts();
  RunFixedSteps();
  RunPendingStarts();
  Pass([](Behaviour& b) { b.OnFrame(); });
  detail::ResumeSequences(detail::ResumePass::Frame);
  detail::RunDelayedCalls();
  Pass([](Behaviour& b) { b.OnLateFrame(); });
  RunHooks(FramePhase::Render);
  RunHooks(FramePhase::GuiBegin);
  Pass([](Behaviour& b) { b.OnGui(); });
  RunHooks(FramePhase::GuiEnd);
  detail::ResumeSequences(detail::ResumePass::EndOfFrame);
  RunDestruction();
  RunGuarded([] { detail::RunRequestedSceneLoad(); });
  world.inFrame = false;
}

bool Engine::InFrame() noexcept { return GetWorld().inFrame; }

bool Engine::TearingDown() noexcept { return GetWorld().tearingDown; }

void Engine::SetPhysicsStep(std::function<void(float)> step) { GetWorld().physicsStep = std::move(step); }

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  auto& world = GetWorld();
  world.hooks.push_back({world.nextHookId, phase, std::move(hook)});
  return world.nextHookId++;
}

void Engine::RemoveHook(int id) {
  std::erase_if(GetWorld().hooks, [id](const auto& hook) { return hook.id == id; });
}

void Engine::Shutdown() {
  Pass([](Behaviour& b) { b.OnQuit(); });
  DestroyEverything();
}

void Engine::Reset() {
  Shutdown();
  detail::ClearSequences();
  detail::ClearDelayedCalls();
  detail::ClearScenes();
  Resources::Clear();
  auto& world = GetWorld();
  world.pendingStarts.clear();
  world.deferred.clear();
  world.hooks.clear();
  world.physicsStep = nullptr;
  world.inFrame = false;
  GetClock() = detail::Clock{};
  Platform::Reset();
  Layers::Clear();
  Log::ClearHooks();
  Log::SetEcho(true);
}

}  // namespace eng
