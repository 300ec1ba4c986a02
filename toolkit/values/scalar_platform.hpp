#pragma once
// M's temperature conversions and pass-throughs to the engine's colour-space and noise functions.
#include "engine/math/color.hpp"

namespace Velmor::M {

inline float Ck(float f) noexcept { return f + 273.15f; }
inline float Kc(float f) noexcept { return f - 273.15f; }
inline float Cf(float f) noexcept { return f * 9.0f / 5.0f + 32.0f; }
inline float Fc(float f) noexcept { return (f - 32.0f) * 5.0f / 9.0f; }
inline float Kf(float f) noexcept { return (f - 273.15f) * 9.0f / 5.0f + 32.0f; }
inline float Fk(float f) noexcept { return (f - 32.0f) * 5.0f / 9.0f + 273.15f; }

// One channel from the sRGB curve to linear, and back.
float GammaLinear(float v) noexcept;
float LinearGamma(float v) noexcept;
// |v| > absMax gives v; otherwise sign(v) * absMax * (|v| / absMax)^gamma.
float Gamma(float v, float absMax, float gamma) noexcept;
// The colour of a black body at k kelvin, alpha 1.
eng::Color TemperatureCol(float k) noexcept;
// Smooth two-dimensional noise, roughly within [0, 1].
float PerlinNoise(float x, float y) noexcept;

}  // namespace Velmor::M
