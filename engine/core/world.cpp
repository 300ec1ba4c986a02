/*
 * Scope objects that set flags and depth counters in the shared world state for as long as they
 * live. Counted scopes nest; the end of the outermost CallbackDeferral also refreshes the queued
 * behaviours.
 */
#include "engine/core/world.hpp"

#include <algorithm>

#include "engine/core/asset_scope.hpp"
#include "engine/core/core_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"

namespace eng {

namespace detail {

TearDownScope::TearDownScope() noexcept { ModuleState<CoreState>().world.tearingDown = true; }
TearDownScope::~TearDownScope() { ModuleState<CoreState>().world.tearingDown = false; }

CallbackDeferral::CallbackDeferral() noexcept { ++ModuleState<CoreState>().world.deferDepth; }

CallbackDeferral::~CallbackDeferral() {
  auto& world = ModuleState<CoreState>().world;
  if (--world.deferDepth > 0) return;
  while (!world.deferred.empty()) {
    // Taken out of the world first, since a refresh may queue more; the outer loop then picks
    // those up.
    auto queued = std::move(world.deferred);
    world.deferred.clear();
    for (auto& behaviour : queued)
      if (behaviour.Present()) RunGuarded([&] { BehaviourAccess::Refresh(*behaviour.Raw()); }, behaviour);
  }
}

}  // namespace detail

AssetScope::AssetScope() noexcept { ++detail::ModuleState<detail::CoreState>().world.assetDepth; }
AssetScope::~AssetScope() { --detail::ModuleState<detail::CoreState>().world.assetDepth; }
bool AssetScope::Active() noexcept { return detail::ModuleState<detail::CoreState>().world.assetDepth > 0; }

}  // namespace eng
