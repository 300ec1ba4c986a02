#pragma once
// The backends module's init: after every Engine::Reset the null backends draw and play, until a program sets
// others. The module keeps no state to register with: the app's entry points (the harness, RunApp) include this
// header, so every program that runs the app layer registers its init.
#include "engine/core/modules.hpp"

namespace eng {

void InstallNullBackends();

namespace detail {
[[maybe_unused]] static const bool backendsRegistered =
    RegisterModule(Module::Backends, {&InstallNullBackends, nullptr});
}  // namespace detail

}  // namespace eng
