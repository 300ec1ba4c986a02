#pragma once
// Scene-wide drawing settings.
#include "engine/math/color.hpp"

namespace eng {

struct RenderSettings {
  // Light that reaches every surface, added to the lights'.
  static inline Color ambientLight{0.25f, 0.25f, 0.25f, 1.0f};
};

}  // namespace eng
