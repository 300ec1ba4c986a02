#pragma once
// A colour gradient: colour keys and alpha keys over [0, 1], blended linearly or held (Fixed: the first key at
// or after the time). Keys are used as given; evaluation orders them by time.
#include <vector>

#include "engine/math/color.hpp"

namespace eng {

struct GradientColorKey {
  Color color;
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
 public:
  // White and opaque from 0 to 1.
  Gradient();

  // Time clamped to [0, 1]. Without colour keys the colour is white, without alpha keys the alpha is 1.
  Color Evaluate(float time) const;

  const std::vector<GradientColorKey>& ColorKeys() const noexcept { return colorKeys_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const noexcept { return alphaKeys_; }
  void SetColorKeys(std::vector<GradientColorKey> keys) { colorKeys_ = std::move(keys); }
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys) { alphaKeys_ = std::move(keys); }
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  GradientMode mode = GradientMode::Blend;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace eng
