/*
 * Forwards colour-space, temperature and noise queries to the engine, and computes a
 * sign-preserving power curve itself.
 */
#include "toolkit/values/scalar_platform.hpp"

#include <cmath>

#include "engine/math/scalar.hpp"

namespace Velmor::M {

float GammaLinear(float v) noexcept { return eng::Mathf::GammaToLinearSpace(v); }
float LinearGamma(float v) noexcept { return eng::Mathf::LinearToGammaSpace(v); }

float Gamma(float v, float absMax, float gamma) noexcept {
  if (std::fabs(v) > absMax) return v;
  // The power takes |v| because a negative base with a fractional exponent gives NaN: v -0.5,
  // absMax 1, gamma 2 gives -0.25.
  return eng::Mathf::Sign(v) * absMax * std::pow(std::fabs(v) / absMax, gamma);
}

eng::Color TemperatureCol(float k) noexcept { return eng::Mathf::CorrelatedColorTemperatureToRGB(k); }
float PerlinNoise(float x, float y) noexcept { return eng::Mathf::PerlinNoise(x, y); }

}  // namespace Velmor::M
