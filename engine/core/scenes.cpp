/*
 * Keeps scene build functions by index and swaps one scene for another. Load only checks and
 * records an index, which RunRequestedSceneLoad takes up later, while LoadNow goes straight to the
 * same LoadScene step. That step destroys the non-persistent roots, compacts the world, frees
 * scene assets, then runs the build function.
 */
#include "engine/core/scenes.hpp"

#include <memory>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/core_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/scenes_state.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

namespace {

using detail::CoreState;
using detail::ModuleState;
using detail::SceneEntry;

const SceneEntry& Entry(int index) {
  const auto it = ModuleState<CoreState>().scenes.scenes.find(index);
  if (it == ModuleState<CoreState>().scenes.scenes.end()) throw ArgumentOutOfRange("no scene is registered at index " + std::to_string(index));
  return it->second;
}

void LoadScene(int index) {
  const SceneEntry& entry = Entry(index);
  auto& world = ModuleState<CoreState>().world;
  // Roots are gathered first because destroying objects runs callbacks that may change
  // world.objects; a ref whose object has already gone gives null below.
  std::vector<Ref<SceneObject>> leaving;
  for (const auto& object : world.objects)
    if (object && !object->TransformRaw().ParentRaw() && !object->IsPersistent())
      leaving.push_back(Ref<SceneObject>::FromThis(object.get()));
  {
    const detail::TearDownScope tearDown;
    for (const auto& object : leaving)
      if (SceneObject* raw = object.Raw()) raw->DestroyNow();
  }
  detail::CompactWorld();
  detail::FreeSceneAssets();
  ModuleState<CoreState>().scenes.active = index;
  ModuleState<CoreState>().clock.sceneLoaded = ModuleState<CoreState>().clock.now;
  // A copy, so a build function that registers its own index again doesn't replace itself while
  // running.
  const auto build = entry.build;
  detail::CallbackDeferral deferral;
  RunGuarded(build);
}

}  // namespace

void Scenes::Register(int index, String name, std::function<void()> build) {
  ModuleState<CoreState>().scenes.scenes[index] = SceneEntry{std::move(name), std::move(build)};
}

int Scenes::Count() noexcept { return static_cast<int>(ModuleState<CoreState>().scenes.scenes.size()); }

void Scenes::Load(int index) {
  // Called for its exception alone, so an unregistered index fails here at the caller; a later
  // Load overwrites the request.
  Entry(index);
  ModuleState<CoreState>().scenes.requested = index;
}

void Scenes::LoadNow(int index) {
  if (ModuleState<CoreState>().world.inFrame) throw InvalidOperation("LoadNow is for use outside a frame; use Load");
  ModuleState<CoreState>().scenes.requested = -1;
  LoadScene(index);
}

int Scenes::ActiveIndex() noexcept { return ModuleState<CoreState>().scenes.active; }

String Scenes::ActiveName() {
  const auto it = ModuleState<CoreState>().scenes.scenes.find(ModuleState<CoreState>().scenes.active);
  return it == ModuleState<CoreState>().scenes.scenes.end() ? String() : it->second.name;
}

namespace detail {

void RunRequestedSceneLoad() {
  // Cleared before loading, so a Load made by the new scene's build stays pending for the next
  // call.
  const int index = std::exchange(ModuleState<CoreState>().scenes.requested, -1);
  if (index >= 0) LoadScene(index);
}

}  // namespace detail

}  // namespace eng
