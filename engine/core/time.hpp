#pragma once
// Frame time. The frame driver advances it; every value is deterministic from the frame times it is given.
#include <cstdint>

namespace eng {

class Time {
 public:
  // Scaled seconds since start-up, and this frame's scaled duration (the fixed step inside fixed callbacks).
  static float Now() noexcept;
  static float Delta() noexcept;
  // Unscaled.
  static float RealNow() noexcept;
  static float UnscaledDelta() noexcept;
  // Scaled seconds since the last scene load.
  static float SinceSceneLoad() noexcept;
  static float FixedNow() noexcept;

  static float Scale() noexcept;
  // Negative scales are taken as 0.
  static void SetScale(float scale) noexcept;
  static float FixedDelta() noexcept;
  // ArgumentError for a step that is not positive.
  static void SetFixedDelta(float seconds);
  // A request to the window loop; -1 means as fast as possible.
  static int TargetFrameRate() noexcept;
  static void SetTargetFrameRate(int fps) noexcept;
  // Frames begun since start-up.
  static std::int64_t FrameCount() noexcept;
};

}  // namespace eng
