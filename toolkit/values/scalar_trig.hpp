#pragma once
// M's trigonometry (degrees, and radians in the Rad forms), triangle formulas and the quadratic
// solver. Triangles: sides a, b, c opposite the angles A, B, C, angles in degrees.
#include <cmath>

#include "engine/math/vector2.hpp"
#include "toolkit/values/scalar_constants.hpp"

namespace Velmor::M {

inline float RadSin(float f) noexcept { return std::sin(f); }
inline float RadCos(float f) noexcept { return std::cos(f); }
inline float RadTan(float f) noexcept { return std::tan(f); }
inline float RadCsc(float f) noexcept { return 1.0f / std::sin(f); }
inline float RadSec(float f) noexcept { return 1.0f / std::cos(f); }
inline float RadCot(float f) noexcept { return 1.0f / std::tan(f); }
inline float RadAsin(float f) noexcept { return std::asin(f); }
inline float RadAcos(float f) noexcept { return std::acos(f); }
inline float RadAtan(float f) noexcept { return std::atan(f); }
inline float RadAcsc(float f) noexcept { return std::asin(1.0f / f); }
inline float RadAsec(float f) noexcept { return std::acos(1.0f / f); }
inline float RadAcot(float f) noexcept { return std::atan(1.0f / f); }
inline float RadAtan2(float y, float x) noexcept { return std::atan2(y, x); }

inline float Sin(float f) noexcept { return RadSin(f * DegRad); }
inline float Cos(float f) noexcept { return RadCos(f * DegRad); }
inline float Tan(float f) noexcept { return RadTan(f * DegRad); }
inline float Csc(float f) noexcept { return RadCsc(f * DegRad); }
inline float Sec(float f) noexcept { return RadSec(f * DegRad); }
inline float Cot(float f) noexcept { return RadCot(f * DegRad); }
inline float Asin(float f) noexcept { return RadAsin(f) * RadDeg; }
inline float Acos(float f) noexcept { return RadAcos(f) * RadDeg; }
inline float Atan(float f) noexcept { return RadAtan(f) * RadDeg; }
inline float Acsc(float f) noexcept { return RadAcsc(f) * RadDeg; }
inline float Asec(float f) noexcept { return RadAsec(f) * RadDeg; }
inline float Acot(float f) noexcept { return RadAcot(f) * RadDeg; }
inline float Atan2(float y, float x) noexcept { return RadAtan2(y, x) * RadDeg; }

// Roots of a x^2 + b x + c = 0 as (first, second); NaN where there is none (|a| < 0.001 is linear).
eng::Vector2 QuadEq(float a, float b, float c) noexcept;

inline float T_bh_S(float b, float h) noexcept { return b * h * 0.5f; }
// Heron's area.
float T_abc_S(float a, float b, float c) noexcept;
inline float T_abC_S(float a, float b, float C) noexcept { return a * b * Sin(C) * 0.5f; }
// Right triangle: the hypotenuse of the legs a, b; the leg a of the leg b and the hypotenuse c.
inline float Tr_ab_c(float a, float b) noexcept { return std::sqrt(a * a + b * b); }
inline float Tr_bc_a(float b, float c) noexcept { return std::sqrt(c * c - b * b); }
float T_abc_A(float a, float b, float c) noexcept;
float T_abC_c(float a, float b, float C) noexcept;
// Side c as the first root of c^2 - 2b cos A c + b^2 - a^2 = 0.
float T_abA_c(float a, float b, float A) noexcept;
float T_aBC_b(float a, float B, float C) noexcept;
// Isosceles triangle: a leg a from the base b and the apex angle B, sqrt(b^2 / (2 (1 - cos B))).
float Ti_bB_a(float b, float B) noexcept;

}  // namespace Velmor::M
