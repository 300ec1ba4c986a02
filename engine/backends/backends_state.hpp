#pragma once
// Engine internals: the backends module's state, reached through detail::ModuleState<BackendsState>().
#include "engine/backends/display_watch.hpp"
#include "engine/core/modules.hpp"

namespace eng::detail {

struct BackendsState {
  DisplayWatch display;  // the window's display connection
};

template <>
BackendsState& ModuleState<BackendsState>();

}  // namespace eng::detail
