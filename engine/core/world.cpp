#include "engine/core/world.hpp"

#include <algorithm>

#include "engine/core/asset_scope.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"

namespace eng {

namespace detail {

World& GetWorld() {
  static World world;
  return world;
}

CallbackDeferral::~CallbackDeferral() {
  auto& world = GetWorld();
  if (--world.deferDepth > 0) return;
  while (!world.deferred.empty()) {
    auto queued = std::move(world.deferred);
    world.deferred.clear();
    for (auto& behaviour : queued)
      if (behaviour.Present()) RunGuarded([&] { BehaviourAccess::Refresh(*behaviour.Raw()); }, behaviour);
  }
}

}  // namespace detail

AssetScope::AssetScope() noexcept { ++detail::GetWorld().assetDepth; }
AssetScope::~AssetScope() { --detail::GetWorld().assetDepth; }
bool AssetScope::Active() noexcept { return detail::GetWorld().assetDepth > 0; }

}  // namespace eng
