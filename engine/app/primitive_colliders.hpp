#pragma once
// The app module's init: gives the built-in primitives their colliders: sphere, capsule (also for the
// cylinder), box, and a mesh collider from the shape's own mesh for the plane and the quad.
#include "engine/core/modules.hpp"

namespace eng {

void InstallPrimitiveColliders();

namespace detail {
// The app keeps no state to register with; the engine's start (engine_start.cpp), which the harness and the run
// both take, includes this header, so every program that runs the app layer registers its init.
[[maybe_unused]] static const bool appRegistered =
    RegisterModule(Module::App, {&InstallPrimitiveColliders, nullptr});
}  // namespace detail

}  // namespace eng
