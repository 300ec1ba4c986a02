#pragma once
// A particle value: a constant, a curve times a multiplier, a random value between two curves times the
// multiplier, or a random value between two constants.
#include "engine/render/animation_curve.hpp"
#include "engine/render/particle_enums.hpp"

namespace eng {

struct MinMaxCurve {
  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float constantMin = 0.0f;
  float constantMax = 0.0f;  // the constant in Constant mode
  AnimationCurve curveMin;
  AnimationCurve curveMax;  // the curve in Curve mode
  float curveMultiplier = 1.0f;

  MinMaxCurve() = default;
  MinMaxCurve(float constant)  // NOLINT: a number converts implicitly
      : constantMax(constant) {}
  MinMaxCurve(float multiplier, AnimationCurve curve)
      : mode(ParticleSystemCurveMode::Curve), curveMax(std::move(curve)), curveMultiplier(multiplier) {}
  MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
  MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
      : mode(ParticleSystemCurveMode::TwoCurves), curveMin(std::move(min)), curveMax(std::move(max)),
        curveMultiplier(multiplier) {}

  // time: fraction 0..1 along the curve; blend: 0..1 between the two bounds.
  float Evaluate(float time, float blend = 1.0f) const;
};

}  // namespace eng
