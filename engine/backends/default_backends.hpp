#pragma once
// The backends module's init: after every Engine::Reset the null backends draw and play, until a program sets
// others. The module keeps no state of its own to reset: the display watch is the process's
// (display_watch.hpp). The app's engine start (engine_start.cpp), which the harness and the run both take,
// includes this header, so every program that runs the app layer registers the pair.
#include "engine/core/modules.hpp"

namespace eng {

void InstallNullBackends();

namespace detail {
[[maybe_unused]] static const bool backendsRegistered =
    RegisterModule(Module::Backends, {&InstallNullBackends, nullptr});
}  // namespace detail

}  // namespace eng
