#pragma once
// The engine's assets (meshes, materials, textures, clips, fonts, ...): MakeRef puts each into the engine's
// asset table, which owns it; handles own nothing. What an asset lives for is set when it is made:
//   - inside a template's build (the resources' builders and providers, inside an AssetScope), or given to the
//     resources (Resources::Add): as long as that resource entry (until it is replaced, or the resources cleared);
//   - while a scene is loaded: that scene; it is freed when the scene is unloaded (another load, Shutdown);
//   - otherwise (before the first scene load, or marked for the engine: built-ins, the default font): until
//     Engine::Reset.
// Destroy frees one at the end of the frame. Engine::Reset frees them all.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"

namespace eng {

class Component;

class Assets {
 public:
  // Assets alive in the engine's table.
  static std::size_t LiveCount() noexcept;
};

namespace detail {

enum class AssetLife : std::uint32_t {
  Scene,   // freed when the loaded scene is unloaded
  Engine,  // freed by Engine::Reset
  Held,    // freed with the resource entry that holds it
};

// While one lives, assets are made with that lifetime (innermost wins).
class AssetLifeScope {
 public:
  explicit AssetLifeScope(AssetLife life);
  ~AssetLifeScope();
  AssetLifeScope(const AssetLifeScope&) = delete;
  AssetLifeScope& operator=(const AssetLifeScope&) = delete;
};

// What an asset made for that component alone (a renderer's material copy, a text's mesh) lives for: its
// object's template or scene, or the engine for an object that survives scene loads.
AssetLife LifeFor(const Component& component);
// The lifetime of an asset (Engine for anything that is not one).
AssetLife LifeOf(const Ref<Object>& asset);

// While one lives (innermost wins), assets made for no lifetime of their own are Held and gathered here; the
// resources give them to the entry being built.
class AssetCollector {
 public:
  AssetCollector();
  ~AssetCollector();
  AssetCollector(const AssetCollector&) = delete;
  AssetCollector& operator=(const AssetCollector&) = delete;
  std::vector<Ref<Object>> Take() noexcept { return std::move(made_); }

 private:
  friend void AdoptAsset(std::unique_ptr<Object> asset);
  std::vector<Ref<Object>> made_;
};

// The asset is now Held: a resource entry frees it.
void HoldForResources(const Ref<Object>& asset);
// Destroys (and so frees) the assets made for the scene now unloaded.
void FreeSceneAssets();
// Destroys every asset in the table.
void FreeAllAssets();

}  // namespace detail
}  // namespace eng
