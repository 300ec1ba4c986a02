#pragma once
// A light: directional (along its transform's forward axis) or point (falling off to zero at range).
#include "engine/core/component.hpp"
#include "engine/math/color.hpp"

namespace eng {

enum class LightType { Directional, Point };

class Light final : public Component {
 public:
  Light() = default;
  Light(const Light&) = default;

  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled) noexcept { enabled_ = enabled; }

  LightType type = LightType::Directional;
  Color color = Color::white;
  float intensity = 1.0f;
  float range = 10.0f;

 private:
  bool enabled_ = true;
};

}  // namespace eng
