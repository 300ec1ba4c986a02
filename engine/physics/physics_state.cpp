#include "engine/physics/physics_state.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(PhysicsState)

namespace {

// Bullet's world goes with its gravity, layer matrix and solver; the next use makes a fresh one.
[[maybe_unused]] const bool registered = RegisterModule(Module::Physics, {nullptr, &ResetToFresh<PhysicsState>});

}  // namespace

}  // namespace eng::detail
