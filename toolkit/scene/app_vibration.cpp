/*
 * Sends vibration requests to the device; a switch read from the Host gates the named kinds but
 * not the plain duration.
 */
#include "toolkit/scene/app_vibration.hpp"

#include "engine/device/vibration.hpp"
#include "toolkit/scene/host.hpp"

namespace Velmor::A {

void Vibrate(long long ms) { eng::Vibration::Vibrate(ms); }

void Vibrate(Vib v) {
  if (!Host::Global().IsVib()) return;
  static constexpr long long success[] = {20, 20};
  static constexpr long long warning[] = {10, 10};
  static constexpr long long error[] = {20, 20, 20};
  switch (v) {
    case Vib::Success: eng::Vibration::Vibrate(success, -1); break;
    case Vib::Warning: eng::Vibration::Vibrate(warning, -1); break;
    case Vib::Error: eng::Vibration::Vibrate(error, -1); break;
    // An int does not convert to the scoped enum Vib, so this picks the millisecond overload and
    // does not recurse.
    case Vib::Light: Vibrate(10); break;
    case Vib::Medium: Vibrate(15); break;
    case Vib::Heavy: Vibrate(20); break;
    default: break;
  }
}

}  // namespace Velmor::A
