/*
 * Turns a particle colour setting into one colour according to its mode, from a time and a blend.
 */
#include "engine/render/min_max_gradient.hpp"

namespace eng {

Color MinMaxGradient::Evaluate(float time, float blend) const {
  switch (mode) {
    case ParticleSystemGradientMode::Color:
      return colorMax;
    case ParticleSystemGradientMode::Gradient:
      return gradientMax.Evaluate(time);
    case ParticleSystemGradientMode::TwoColors:
      return Color::LerpUnclamped(colorMin, colorMax, blend);
    case ParticleSystemGradientMode::TwoGradients:
      // The two gradients are never mixed: blend 0.49 reads gradientMin, 0.5 reads gradientMax.
      return blend < 0.5f ? gradientMin.Evaluate(time) : gradientMax.Evaluate(time);
    case ParticleSystemGradientMode::RandomColor:
      return gradientMax.Evaluate(blend);
  }
  return colorMax;
}

}  // namespace eng
