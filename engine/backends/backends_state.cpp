/*
 * Defines the state object that ModuleState<BackendsState>() gives access to.
 */
#include "engine/backends/backends_state.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(BackendsState)

}  // namespace eng::detail
