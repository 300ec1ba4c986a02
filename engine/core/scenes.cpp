#include "engine/core/scenes.hpp"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/scenes_state.hpp"
#include "engine/core/time_state.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/math/errors.hpp"

namespace eng {

namespace {

struct SceneEntry {
  String name;
  std::function<void()> build;
};

struct SceneState {
  std::map<int, SceneEntry> scenes;
  int active = -1;
  int requested = -1;
};

SceneState& State() {
  static SceneState state;
  return state;
}

const SceneEntry& Entry(int index) {
  const auto it = State().scenes.find(index);
  if (it == State().scenes.end()) throw ArgumentOutOfRange("no scene is registered at index " + std::to_string(index));
  return it->second;
}

void LoadScene(int index) {
  const SceneEntry& entry = Entry(index);
  auto& world = detail::GetWorld();
  std::vector<std::shared_ptr<SceneObject>> leaving;
  for (const auto& object : world.objects)
    if (object && !object->TransformRaw().ParentRaw() && !object->IsPersistent()) leaving.push_back(object);
  {
    const detail::TearDownScope tearDown;
    for (const auto& object : leaving) object->DestroyNow();
  }
  detail::CompactWorld();
  State().active = index;
  detail::GetClock().sceneLoaded = detail::GetClock().now;
  const auto build = entry.build;
  detail::CallbackDeferral deferral;
  RunGuarded(build);
}

}  // namespace

void Scenes::Register(int index, String name, std::function<void()> build) {
  State().scenes[index] = SceneEntry{std::move(name), std::move(build)};
}

int Scenes::Count() noexcept { return static_cast<int>(State().scenes.size()); }

void Scenes::Load(int index) {
  Entry(index);
  State().requested = index;
}

void Scenes::LoadNow(int index) {
  if (detail::GetWorld().inFrame) throw InvalidOperation("LoadNow is for use outside a frame; use Load");
  State().requested = -1;
  LoadScene(index);
}

int Scenes::ActiveIndex() noexcept { return State().active; }

String Scenes::ActiveName() {
  const auto it = State().scenes.find(State().active);
  return it == State().scenes.end() ? String() : it->second.name;
}

namespace detail {

void RunRequestedSceneLoad() {
  const int index = std::exchange(State().requested, -1);
  if (index >= 0) LoadScene(index);
}

void ClearScenes() { State() = SceneState{}; }

}  // namespace detail

}  // namespace eng
