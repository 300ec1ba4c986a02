#pragma once
// Engine internals: the device module's state, reached through detail::ModuleState<DeviceState>().
#include "engine/core/modules.hpp"
#include "engine/core/recorder.hpp"
#include "engine/device/vibration.hpp"

namespace eng::detail {

struct DeviceState {
  Recorder<VibrationRequest> vibration;
};

template <>
DeviceState& ModuleState<DeviceState>();

}  // namespace eng::detail
