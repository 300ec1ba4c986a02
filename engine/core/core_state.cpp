#include "engine/core/core_state.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/math/random.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(CoreState)

namespace {

// The random source of engine/math, below the registry, is reset with the core.
void Reset() {
  CoreState& state = ModuleState<CoreState>();
  const std::int64_t nextInstanceId = state.counters.nextInstanceId;
  state = CoreState{};
  state.counters = {.nextInstanceId = nextInstanceId};
  Random::ResetSource();
  Random::InitState(0);
}

[[maybe_unused]] const bool registered = RegisterModule(Module::Core, {nullptr, &Reset});

}  // namespace

}  // namespace eng::detail
