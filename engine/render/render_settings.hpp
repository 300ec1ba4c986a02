#pragma once
// Scene-wide drawing settings.
#include "engine/math/color.hpp"
#include "engine/render/render_state.hpp"

namespace eng {

struct RenderSettings {
  // Light that reaches every surface, added to the lights'.
  static inline Color& ambientLight = detail::ModuleState<detail::RenderState>().ambientLight;
};

}  // namespace eng
