/*
 * Picks how long each new asset lives, notes that in the spare word of its table slot, and frees
 * assets accordingly. Adoption looks first at a stack of forced lifetimes, then at a stack of
 * collectors, then at whether a scene is active. Scene assets also go on a list that is emptied at
 * unload. Handles there own nothing, so an asset may already be gone when the list is read.
 */
#include "engine/core/assets.hpp"

#include "engine/core/core_state.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace eng {

namespace {

using detail::AssetLife;
using detail::CoreState;
using detail::ModuleState;

AssetLife GetLife(const Object& asset) noexcept { return static_cast<AssetLife>(detail::SlotSpare(asset.HandleIndex())); }
void SetLife(const Object& asset, AssetLife life) noexcept {
  detail::SlotSpare(asset.HandleIndex()) = static_cast<std::uint32_t>(life);
}

}  // namespace

std::size_t Assets::LiveCount() noexcept { return detail::AssetCount(); }

namespace detail {

AssetLifeScope::AssetLifeScope(AssetLife life) { ModuleState<CoreState>().assets.forced.push_back(life); }
// Pops the top without checking who pushed it, so scopes must end in reverse order of their
// creation, as locals do.
AssetLifeScope::~AssetLifeScope() { ModuleState<CoreState>().assets.forced.pop_back(); }

AssetCollector::AssetCollector() { ModuleState<CoreState>().assets.collectors.push_back(this); }
AssetCollector::~AssetCollector() { ModuleState<CoreState>().assets.collectors.pop_back(); }

void AdoptAsset(std::unique_ptr<Object> asset) {
  auto& state = ModuleState<CoreState>();
  AssetLife life;
  if (!state.assets.forced.empty()) life = state.assets.forced.back();
  else if (!state.assets.collectors.empty()) life = AssetLife::Held;
  else life = state.scenes.active >= 0 ? AssetLife::Scene : AssetLife::Engine;
  // A forced Held needs a collector to hand the asset to an entry. With none open, as for a
  // template changed after its build, the engine keeps it.
  if (life == AssetLife::Held && state.assets.collectors.empty()) life = AssetLife::Engine;
  Object& object = *asset;
  AcquireHandle(object, true);
  // Released only after the handle is acquired: if that throws, the unique_ptr still deletes the
  // object.
  asset.release();  // the table's now: FreeAsset deletes it
  SetLife(object, life);
  const auto ref = Ref<Object>::FromThis(&object);
  if (life == AssetLife::Held) state.assets.collectors.back()->made_.push_back(ref);
  else if (life == AssetLife::Scene) state.assets.scene.push_back(ref);
}

AssetLife LifeFor(const Component& component) {
  const SceneObject* object = component.Owner();
  if (!object) return AssetLife::Engine;
  if (!object->InScene()) return AssetLife::Held;  // a template: its entry's while one is built, else the engine's
  const SceneObject* root = object;
  while (const Transform* parent = root->TransformRaw().ParentRaw()) root = parent->Owner();
  return root->IsPersistent() ? AssetLife::Engine : AssetLife::Scene;
}

AssetLife LifeOf(const Ref<Object>& asset) {
  const Object* object = asset.Raw();
  if (!object || !(object->HandleIndex() & kAssetTable)) return AssetLife::Engine;
  return GetLife(*object);
}

void HoldForResources(const Ref<Object>& asset) {
  if (const Object* object = asset.Raw(); object && (object->HandleIndex() & kAssetTable))
    SetLife(*object, AssetLife::Held);
}

void FreeSceneAssets() {
  // Moving the list out first keeps the loop valid if a teardown adds assets. The lifetime is
  // checked again below because HoldForResources may have changed it since the asset was listed.
  auto made = std::move(ModuleState<CoreState>().assets.scene);
  ModuleState<CoreState>().assets.scene.clear();
  for (const auto& asset : made)
    if (Object* object = asset.Raw(); object && GetLife(*object) == AssetLife::Scene) object->DestroyNow();
}

void FreeAllAssets() {
  std::vector<Ref<Object>> all;
  // Handles are gathered before anything is destroyed, since destruction changes the table being
  // walked and may take other assets with it.
  for (Object* object : LiveAssets()) all.push_back(Ref<Object>::FromThis(object));
  for (const auto& asset : all)
    if (Object* object = asset.Raw()) object->DestroyNow();
  ModuleState<CoreState>().assets.scene.clear();
}

}  // namespace detail
}  // namespace eng
