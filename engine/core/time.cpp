/*
 * Reads and sets the clock held in CoreState, with no state of its own. The running times are kept
 * as doubles and narrowed to float only when returned, so rounding does not build up in the clock.
 * The setters check their input before storing it, and a new value shows in the next read.
 */
#include "engine/core/time.hpp"

#include "engine/core/core_state.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

using detail::CoreState;
using detail::ModuleState;

float Time::Now() noexcept { return static_cast<float>(ModuleState<CoreState>().clock.now); }
float Time::Delta() noexcept { return ModuleState<CoreState>().clock.delta; }
float Time::RealNow() noexcept { return static_cast<float>(ModuleState<CoreState>().clock.real); }
float Time::UnscaledDelta() noexcept { return ModuleState<CoreState>().clock.unscaledDelta; }
float Time::SinceSceneLoad() noexcept {
  const auto& clock = ModuleState<CoreState>().clock;
  // Subtracts as doubles first, so a short time since the load keeps its precision even late in a
  // long run.
  return static_cast<float>(clock.now - clock.sceneLoaded);
}
float Time::FixedNow() noexcept { return static_cast<float>(ModuleState<CoreState>().clock.fixedNow); }
float Time::Scale() noexcept { return ModuleState<CoreState>().clock.scale; }
void Time::SetScale(float scale) noexcept {
  // NaN fails the comparison too and is stored as 0.
  ModuleState<CoreState>().clock.scale = scale > 0.0f ? scale : 0.0f;
}
float Time::FixedDelta() noexcept { return ModuleState<CoreState>().clock.fixedDelta; }
void Time::SetFixedDelta(float seconds) {
  // Written as a negated test so that NaN is refused along with zero and negatives.
  if (!(seconds > 0.0f)) throw ArgumentError("the fixed step must be positive");
  ModuleState<CoreState>().clock.fixedDelta = seconds;
}
int Time::TargetFrameRate() noexcept { return ModuleState<CoreState>().clock.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) noexcept { ModuleState<CoreState>().clock.targetFrameRate = fps; }
std::int64_t Time::FrameCount() noexcept { return ModuleState<CoreState>().clock.frameCount; }

}  // namespace eng
