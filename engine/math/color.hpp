#pragma once
// Colour with four float channels (r, g, b, a), nominally in [0, 1], and its byte form Color32.
// Color `==` is approximate (as engines do, via its 4D vector): squared difference below 1e-10;
// ExactlyEqual compares exactly. Color32 -> Color is implicit; Color -> Color32 is explicit.
#include <cstdint>

#include "engine/math/vector4.hpp"

namespace eng {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit constexpr operator Vector4() const noexcept { return {r, g, b, a}; }

  static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

  // Channel by index 0..3 (r, g, b, a); any other index raises eng::ArgumentOutOfRange.
  float operator[](int i) const;
  float& operator[](int i);

  // 0.299 r + 0.587 g + 0.114 b.
  constexpr float grayscale() const noexcept { return 0.299f * r + 0.587f * g + 0.114f * b; }
  // r, g and b through the sRGB curve (gamma -> linear, or back); alpha kept.
  Color linear() const noexcept;
  Color gamma() const noexcept;
  constexpr float maxColorComponent() const noexcept {
    float m = r > g ? r : g;
    return m > b ? m : b;
  }

  static Color Lerp(Color a, Color b, float t) noexcept;  // t clamped to [0, 1]
  static constexpr Color LerpUnclamped(Color x, Color y, float t) noexcept {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // RGB to HSV (alpha ignored), h in turns [0, 1): the dominant channel is b when b > g and b > r,
  // else g when g > r, else r; black gives h = s = v = 0.
  static void RGBToHSV(Color rgb, float& h, float& s, float& v) noexcept;
  // HSV to RGB, alpha 1. s == 0 gives (v, v, v) unclamped; h in [-1/6, 7/6) is handled and other
  // hues give black; hdr false clamps each channel into [0, 1].
  static Color HSVToRGB(float h, float s, float v, bool hdr = true) noexcept;
  static constexpr bool ExactlyEqual(Color x, Color y) noexcept {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }

  constexpr Color& operator+=(Color o) noexcept { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
  constexpr Color& operator-=(Color o) noexcept { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
  constexpr Color& operator*=(float s) noexcept { r *= s; g *= s; b *= s; a *= s; return *this; }
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(Color x, Color y) noexcept { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) noexcept { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) noexcept { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float s) noexcept { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, Color x) noexcept { return x * s; }
constexpr Color operator/(Color x, float s) noexcept { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
constexpr bool operator==(Color x, Color y) noexcept {
  return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to [0, 1], times 255, rounded half to even (NaN gives 0).
  explicit Color32(Color c) noexcept;
  constexpr operator Color() const noexcept {  // NOLINT: implicit by design
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  // Channel by index 0..3; any other index raises eng::ArgumentOutOfRange.
  std::uint8_t operator[](int i) const;
  std::uint8_t& operator[](int i);

  static Color32 Lerp(Color32 x, Color32 y, float t) noexcept;  // t clamped; channels truncated
  static Color32 LerpUnclamped(Color32 x, Color32 y, float t) noexcept;
};

constexpr bool operator==(Color32 x, Color32 y) noexcept {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

}  // namespace eng
