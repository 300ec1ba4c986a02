#include "engine/core/time.hpp"

#include "engine/core/time_state.hpp"
#include "engine/math/errors.hpp"

namespace eng {

namespace detail {
Clock& GetClock() {
  static Clock clock;
  return clock;
}
}  // namespace detail

using detail::GetClock;

float Time::Now() noexcept { return static_cast<float>(GetClock().now); }
float Time::Delta() noexcept { return GetClock().delta; }
float Time::RealNow() noexcept { return static_cast<float>(GetClock().real); }
float Time::UnscaledDelta() noexcept { return GetClock().unscaledDelta; }
float Time::SinceSceneLoad() noexcept { return static_cast<float>(GetClock().now - GetClock().sceneLoaded); }
float Time::FixedNow() noexcept { return static_cast<float>(GetClock().fixedNow); }
float Time::Scale() noexcept { return GetClock().scale; }
void Time::SetScale(float scale) noexcept { GetClock().scale = scale > 0.0f ? scale : 0.0f; }
float Time::FixedDelta() noexcept { return GetClock().fixedDelta; }
void Time::SetFixedDelta(float seconds) {
  if (!(seconds > 0.0f)) throw ArgumentError("the fixed step must be positive");
  GetClock().fixedDelta = seconds;
}
int Time::TargetFrameRate() noexcept { return GetClock().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) noexcept { GetClock().targetFrameRate = fps; }
std::int64_t Time::FrameCount() noexcept { return GetClock().frameCount; }

}  // namespace eng
