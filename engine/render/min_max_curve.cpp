/*
 * Turns a particle value into one number according to its mode: time finds the point on a curve,
 * blend mixes the lower and upper bounds.
 */
#include "engine/render/min_max_curve.hpp"

namespace eng {

float MinMaxCurve::Evaluate(float time, float blend) const {
  switch (mode) {
    case ParticleSystemCurveMode::Constant:
      return constantMax;
    case ParticleSystemCurveMode::Curve:
      return curveMax.Evaluate(time) * curveMultiplier;
    case ParticleSystemCurveMode::TwoCurves: {
      const float lo = curveMin.Evaluate(time);
      return (lo + (curveMax.Evaluate(time) - lo) * blend) * curveMultiplier;
    }
    case ParticleSystemCurveMode::TwoConstants:
      // Bounds 2 and 6 with blend 0.25 give 3.
      return constantMin + (constantMax - constantMin) * blend;
  }
  return constantMax;
}

}  // namespace eng
