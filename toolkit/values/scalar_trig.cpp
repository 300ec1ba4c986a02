/*
 * Solves quadratics and derives triangle areas, sides and angles from the laws of sines and
 * cosines.
 */
#include "toolkit/values/scalar_trig.hpp"

namespace Velmor::M {

// For positive a the larger root comes first: x^2 - 3x + 2 gives (2, 1).
eng::Vector2 QuadEq(float a, float b, float c) noexcept {
  if (std::fabs(a) < 0.001f) return {std::fabs(b) < 0.001f ? NaN : -c / b, NaN};
  float d = b * b - 4.0f * a * c;
  if (d < 0.0f) return {NaN, NaN};
  float root = std::sqrt(d);
  return {(root - b) / (2.0f * a), (-b - root) / (2.0f * a)};
}

float T_abc_S(float a, float b, float c) noexcept {
  return std::sqrt((a + b + c) * (b - a + c) * (a + b - c) * (a - b + c)) * 0.25f;
}

float T_abc_A(float a, float b, float c) noexcept { return Acos((b * b + c * c - a * a) / (2.0f * b * c)); }

float T_abC_c(float a, float b, float C) noexcept { return std::sqrt(a * a + b * b - 2.0f * a * b * Cos(C)); }

// With a leading 1, x is the larger root, so when two triangles fit, the longer c is returned.
float T_abA_c(float a, float b, float A) noexcept { return QuadEq(1.0f, -2.0f * b * Cos(A), b * b - a * a).x; }

float T_aBC_b(float a, float B, float C) noexcept { return a * Sin(B) / Sin(180.0f - B - C); }

float Ti_bB_a(float b, float B) noexcept { return std::sqrt(b * b / (2.0f * (1.0f - Cos(B)))); }

}  // namespace Velmor::M
