#pragma once
// Engine internals: the store module's state, reached through detail::ModuleState<StoreState>().
#include <memory>

#include "engine/core/modules.hpp"
#include "engine/store/store.hpp"

namespace eng::detail {

struct StoreState {
  std::unique_ptr<Store> global;  // Store::Global(); none until opened
};

template <>
StoreState& ModuleState<StoreState>();

}  // namespace eng::detail
