#pragma once
// Engine internals: the input module's state, reached through detail::ModuleState<InputState>().
#include "engine/core/modules.hpp"
#include "engine/input/input.hpp"

namespace eng::detail {

struct InputState {
  Input global;  // Input::Global()
};

template <>
InputState& ModuleState<InputState>();

}  // namespace eng::detail
