#include "engine/store/store_state.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(StoreState)

namespace {

// Closes the global store, discarding what was not saved.
[[maybe_unused]] const bool registered = RegisterModule(Module::Store, {nullptr, &ResetToFresh<StoreState>});

}  // namespace

}  // namespace eng::detail
