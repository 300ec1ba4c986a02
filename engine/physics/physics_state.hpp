#pragma once
// Engine internals: the physics module's state, reached through detail::ModuleState<PhysicsState>().
#include <memory>

#include "engine/core/modules.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng::detail {

struct PhysicsState {
  std::unique_ptr<PhysicsWorld> world;  // PhysicsWorld::Get(), made on first use
};

template <>
PhysicsState& ModuleState<PhysicsState>();

}  // namespace eng::detail
