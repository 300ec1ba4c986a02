#pragma once
// The backends module's init and reset: after every Engine::Reset the null backends draw and play, until a program
// sets others, and the window's display watch starts fresh. The app's engine start (engine_start.cpp), which the
// harness and the run both take, includes this header, so every program that runs the app layer registers the pair.
#include "engine/backends/backends_state.hpp"
#include "engine/core/modules.hpp"

namespace eng {

void InstallNullBackends();

namespace detail {
[[maybe_unused]] static const bool backendsRegistered =
    RegisterModule(Module::Backends, {&InstallNullBackends, &ResetToFresh<BackendsState>});
}  // namespace detail

}  // namespace eng
