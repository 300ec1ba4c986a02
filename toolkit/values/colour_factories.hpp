#pragma once
// C's factories from RGBA channels (missing r, g, b are 0, a missing a is 1) and from HSV
// components (a missing h is 0, missing s, v, a are 1), the RGB/HSV conversions and the blends.
#include "engine/math/color.hpp"

namespace Velmor::C {

constexpr eng::Color Rgba(float r, float g, float b, float a) noexcept { return {r, g, b, a}; }
constexpr eng::Color R(float r) noexcept { return {r, 0, 0, 1}; }
constexpr eng::Color G(float g) noexcept { return {0, g, 0, 1}; }
constexpr eng::Color B(float b) noexcept { return {0, 0, b, 1}; }
constexpr eng::Color A(float a) noexcept { return {0, 0, 0, a}; }
constexpr eng::Color Rg(float r, float g) noexcept { return {r, g, 0, 1}; }
constexpr eng::Color Rb(float r, float b) noexcept { return {r, 0, b, 1}; }
constexpr eng::Color Gb(float g, float b) noexcept { return {0, g, b, 1}; }
constexpr eng::Color Ra(float r, float a) noexcept { return {r, 0, 0, a}; }
constexpr eng::Color Ga(float g, float a) noexcept { return {0, g, 0, a}; }
constexpr eng::Color Ba(float b, float a) noexcept { return {0, 0, b, a}; }
constexpr eng::Color Rgb(float r, float g, float b) noexcept { return {r, g, b, 1}; }
constexpr eng::Color Rga(float r, float g, float a) noexcept { return {r, g, 0, a}; }
constexpr eng::Color Rba(float r, float b, float a) noexcept { return {r, 0, b, a}; }
constexpr eng::Color Gba(float g, float b, float a) noexcept { return {0, g, b, a}; }

// HSV to RGB, alpha 1: isHdr false clamps each channel into [0, 1] (not when s is 0); hues
// outside [-1/6, 7/6) give black.
inline eng::Color HsvRgb(float h, float s, float v, bool isHdr) noexcept {
  return eng::Color::HSVToRGB(h, s, v, isHdr);
}
inline eng::Color HsvRgb(float h, float s, float v) noexcept { return HsvRgb(h, s, v, true); }
inline eng::Color HsvaRgba(float h, float s, float v, float a, bool isHdr) noexcept {
  eng::Color result = HsvRgb(h, s, v, isHdr);
  result.a = a;
  return result;
}
inline eng::Color HsvaRgba(float h, float s, float v, float a) noexcept { return HsvaRgba(h, s, v, a, true); }
// RGB to HSV (alpha ignored), h in turns.
inline void RgbHsv(eng::Color c, float& h, float& s, float& v) noexcept { eng::Color::RGBToHSV(c, h, s, v); }

inline eng::Color Hsva(float h, float s, float v, float a) noexcept { return HsvaRgba(h, s, v, a); }
inline eng::Color H(float h) noexcept { return Hsva(h, 1, 1, 1); }
inline eng::Color S(float s) noexcept { return Hsva(0, s, 1, 1); }
inline eng::Color V(float v) noexcept { return Hsva(0, 1, v, 1); }
inline eng::Color Hs(float h, float s) noexcept { return Hsva(h, s, 1, 1); }
inline eng::Color Hv(float h, float v) noexcept { return Hsva(h, 1, v, 1); }
inline eng::Color Ha(float h, float a) noexcept { return Hsva(h, 1, 1, a); }
inline eng::Color Sv(float s, float v) noexcept { return Hsva(0, s, v, 1); }
inline eng::Color Sa(float s, float a) noexcept { return Hsva(0, s, 1, a); }
inline eng::Color Va(float v, float a) noexcept { return Hsva(0, 1, v, a); }
inline eng::Color Hsv(float h, float s, float v) noexcept { return Hsva(h, s, v, 1); }
inline eng::Color Hsa(float h, float s, float a) noexcept { return Hsva(h, s, 1, a); }
inline eng::Color Hva(float h, float v, float a) noexcept { return Hsva(h, 1, v, a); }
inline eng::Color Sva(float s, float v, float a) noexcept { return Hsva(0, s, v, a); }

// Per channel, alpha included; Lerp clamps t into [0, 1].
inline eng::Color Lerp(eng::Color a, eng::Color b, float t) noexcept { return eng::Color::Lerp(a, b, t); }
inline eng::Color LerpUnc(eng::Color a, eng::Color b, float t) noexcept { return eng::Color::LerpUnclamped(a, b, t); }

}  // namespace Velmor::C
