#pragma once
// A particle colour: a constant, a gradient, a random colour between two colours or between two gradients.
#include "engine/render/gradient.hpp"
#include "engine/render/particle_enums.hpp"

namespace eng {

struct MinMaxGradient {
  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  Color colorMin;
  Color colorMax = Color::white;  // the colour in Color mode
  Gradient gradientMin;
  Gradient gradientMax;  // the gradient in Gradient mode

  MinMaxGradient() = default;
  MinMaxGradient(Color color) : colorMax(color) {}  // NOLINT: a colour converts implicitly
  MinMaxGradient(Gradient gradient) : mode(ParticleSystemGradientMode::Gradient), gradientMax(std::move(gradient)) {}  // NOLINT
  MinMaxGradient(Color min, Color max) : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
  MinMaxGradient(Gradient min, Gradient max)
      : mode(ParticleSystemGradientMode::TwoGradients), gradientMin(std::move(min)), gradientMax(std::move(max)) {}

  // time: fraction 0..1 along the gradient; blend: 0..1 between the two bounds (TwoGradients picks one,
  // RandomColor reads gradientMax at blend).
  Color Evaluate(float time, float blend = 1.0f) const;
};

}  // namespace eng
