/*
 * Holds the device module's one state object and registers how an engine reset renews it.
 */
#include "engine/device/device_state.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(DeviceState)

namespace {

[[maybe_unused]] const bool registered = RegisterModule(Module::Device, {nullptr, &ResetToFresh<DeviceState>});

}  // namespace

}  // namespace eng::detail
