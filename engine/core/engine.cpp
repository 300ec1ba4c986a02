/*
 * Drives the frame: Step advances the clock, then runs hooks, behaviour passes, sequences and
 * delayed calls over the shared core state, and ends with destruction and scene loading. Callbacks
 * may change the lists being walked, so the helpers copy or move a list out first, or walk it by
 * index up to a count taken at the start. Compaction waits until a round of destruction is over.
 * Shutdown and Reset reuse the same helpers outside a frame.
 */
#include "engine/core/engine.hpp"

#include <algorithm>

#include "engine/core/assets.hpp"
#include "engine/core/core_state.hpp"
#include "engine/core/delayed_calls.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/scenes_state.hpp"
#include "engine/core/sequence_scheduler.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

namespace {

using detail::BehaviourAccess;
using detail::CoreState;
using detail::ModuleState;

void RunHooks(FramePhase phase) {
  // The copy shares ownership of each function, so a hook removed during the pass stays alive and
  // still runs this time, while an added one waits for the next pass.
  const auto hooks = ModuleState<CoreState>().world.hooks;  // a hook may add or remove hooks
  for (const auto& hook : hooks)
    if (hook.phase == phase) RunGuarded(*hook.run);
}

// One callback over the behaviours that existed when the pass began, in creation order.
template <class Call>
void Pass(Call call) {
  auto& behaviours = ModuleState<CoreState>().world.behaviours;
  const std::size_t count = behaviours.size();
  // Indexed afresh each turn, as a callback may append behaviours and move the storage; null slots
  // are skipped.
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = behaviours[i];
    if (behaviour && BehaviourAccess::Runs(*behaviour))
      RunGuarded([&] { call(*behaviour); }, static_cast<Object*>(behaviour));
  }
}

void RunPendingStarts() {
  auto& world = ModuleState<CoreState>().world;
  // A start may queue further starts; they gather in the emptied list and run in the next round,
  // until a round adds none.
  while (!world.pendingStarts.empty()) {
    const auto pending = std::move(world.pendingStarts);
    world.pendingStarts.clear();
    for (const auto& behaviour : pending)
      if (Behaviour* b = behaviour.Raw()) RunGuarded([&] { BehaviourAccess::RunStart(*b); }, behaviour);
  }
}

void RunFixedSteps() {
  auto& clock = ModuleState<CoreState>().clock;
  auto& world = ModuleState<CoreState>().world;
  const float frameDelta = clock.delta;
  // Catches up in whole steps and leaves the rest for a later frame: with a step of 0.02, fixedNow
  // 0.10 and now 0.15, it runs at 0.12 and 0.14, and 0.01 stays over. The epsilon keeps rounding
  // from putting off a step that is just due.
  while (clock.fixedNow + clock.fixedDelta <= clock.now + detail::kTimeEpsilon) {
    clock.fixedNow += clock.fixedDelta;
    // Fixed callbacks read the step length as the frame's delta; the frame's own value is put back
    // after the loop.
    clock.delta = clock.fixedDelta;
    Pass([](Behaviour& b) { b.OnFixedStep(); });
    if (world.physicsStep) RunGuarded([&] { world.physicsStep(clock.fixedDelta); });
    detail::ResumeSequences(detail::ResumePass::FixedStep);
  }
  clock.delta = frameDelta;
}

void RunDestruction() {
  auto& world = ModuleState<CoreState>().world;
  const double now = ModuleState<CoreState>().clock.now;
  // Destroying an object may request more destruction, so the queue is split again until nothing
  // is due; such requests without a delay take effect in this same frame. Entries due later go
  // back in their old order.
  while (true) {
    std::vector<detail::World::PendingDestroy> due;
    std::vector<detail::World::PendingDestroy> later;
    for (auto& entry : world.destroys) (entry.due <= now + detail::kTimeEpsilon ? due : later).push_back(std::move(entry));
    world.destroys = std::move(later);
    if (due.empty()) break;
    for (const auto& entry : due)
      if (Object* object = entry.object.Raw()) RunGuarded([&] { object->DestroyNow(); });
  }
  detail::CompactWorld();
}

// Destroys the root objects of one of the world's lists, and with them their subtrees.
void DestroyRoots(const std::vector<std::unique_ptr<SceneObject>>& objects) {
  // The roots are gathered before any is destroyed, since destruction callbacks may change the
  // list or the hierarchy, or destroy another root first.
  std::vector<Ref<SceneObject>> roots;
  for (const auto& object : objects)
    if (object && !object->TransformRaw().ParentRaw()) roots.push_back(Ref<SceneObject>::FromThis(object.get()));
  for (const auto& root : roots)
    if (SceneObject* object = root.Raw()) RunGuarded([&] { object->DestroyNow(); });
}

void DestroyEverything() {
  auto& world = ModuleState<CoreState>().world;
  const detail::TearDownScope tearDown;
  DestroyRoots(world.objects);
  // Drops waiting requests, including those that callbacks made during the teardown.
  world.destroys.clear();
  detail::CompactWorld();
  detail::FreeSceneAssets();
}

}  // namespace

void Engine::Step(float dt) {
  auto& world = ModuleState<CoreState>().world;
  if (world.inFrame) throw InvalidOperation("a frame cannot begin inside another");
  world.inFrame = true;
  auto& clock = ModuleState<CoreState>().clock;
  // Written so that a NaN also becomes 0. With dt 0.02 and a scale of 0.5, now advances by 0.01
  // and real by 0.02.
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
  // Comes last, when no pass is walking the old scene any more, but still counts as inside the
  // frame.
  RunGuarded([] { detail::RunRequestedSceneLoad(); });
  world.inFrame = false;
}

bool Engine::InFrame() noexcept { return ModuleState<CoreState>().world.inFrame; }

bool Engine::TearingDown() noexcept { return ModuleState<CoreState>().world.tearingDown; }

void Engine::SetPhysicsStep(std::function<void(float)> step) {
  ModuleState<CoreState>().world.physicsStep = std::move(step);
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  auto& world = ModuleState<CoreState>().world;
  world.hooks.push_back({world.nextHookId, phase, std::make_shared<std::function<void()>>(std::move(hook))});
  return world.nextHookId++;
}

void Engine::RemoveHook(int id) {
  std::erase_if(ModuleState<CoreState>().world.hooks, [id](const auto& hook) { return hook.id == id; });
}

void Engine::Shutdown() {
  // Runs while the scene is still whole, so quit callbacks can reach other objects.
  Pass([](Behaviour& b) { b.OnQuit(); });
  DestroyEverything();
}

void Engine::Reset() {
  Shutdown();
  detail::ClearSequences();
  detail::ClearDelayedCalls();
  Resources::Clear();
  DestroyRoots(ModuleState<CoreState>().world.templates);  // templates that no resource path held
  // Shutdown compacted before the templates were destroyed, so they need a compaction of their
  // own.
  detail::CompactWorld();
  detail::FreeAllAssets();
  // Must be last: the steps above still work on the core state that this replaces.
  detail::ResetModules();
}

}  // namespace eng
