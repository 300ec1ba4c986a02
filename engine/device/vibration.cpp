/*
 * Stores vibration requests in the device state instead of driving hardware; a plain request gets
 * an empty pattern and repeat -1.
 */
#include "engine/device/vibration.hpp"

#include "engine/device/device_state.hpp"

namespace eng {

using detail::DeviceState;
using detail::ModuleState;

void Vibration::Vibrate(long long milliseconds) { ModuleState<DeviceState>().vibration.Add({milliseconds, {}, -1}); }

void Vibration::Vibrate(std::span<const long long> pattern, int repeat) {
  // The pattern is copied, as the caller's array need not outlive the call.
  ModuleState<DeviceState>().vibration.Add({0, std::vector<long long>(pattern.begin(), pattern.end()), repeat});
}

const std::vector<VibrationRequest>& Vibration::Requests() { return ModuleState<DeviceState>().vibration.Records(); }

void Vibration::Clear() { ModuleState<DeviceState>().vibration.Clear(); }

}  // namespace eng
