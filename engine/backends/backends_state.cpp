#include "engine/backends/backends_state.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(BackendsState)

namespace {

[[maybe_unused]] const bool registered =
    RegisterModule(Module::Backends, {nullptr, &ResetToFresh<BackendsState>});

}  // namespace

}  // namespace eng::detail
