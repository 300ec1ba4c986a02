#pragma once
// Engine internals: the clock behind Time (part of CoreState), advanced by the frame driver.
#include <cstdint>

namespace eng::detail {

struct Clock {
  double now = 0.0;       // scaled
  double real = 0.0;      // unscaled
  double fixedNow = 0.0;  // scaled time reached by fixed steps
  double sceneLoaded = 0.0;
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float scale = 1.0f;
  float fixedDelta = 0.02f;
  int targetFrameRate = -1;
  std::int64_t frameCount = 0;
};

// Tolerance of time comparisons, so that sums of frame times reach the duration they add up to.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace eng::detail
