/*
 * Checks the float Color type, its HSV and linear/gamma conversions, and the byte-based Color32.
 * Most comparisons allow a small tolerance, while byte results and values that must come out
 * exactly are compared for equality.
 */
#include "engine/math/color.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/errors/error_kinds.hpp"

namespace {

using namespace eng;

bool ColorNear(Color a, Color b, float tol = 1e-5f) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
         std::fabs(a.a - b.a) <= tol;
}

TEST(Color, ArithmeticLerpGrayscale) {
  const Color c{0.2f, 0.4f, 0.6f, 0.8f};
  EXPECT_TRUE(ColorNear(c + c, {0.4f, 0.8f, 1.2f, 1.6f}));
  EXPECT_TRUE(ColorNear(c * Color::white, c));
  EXPECT_TRUE(ColorNear(c * 0.5f, {0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_TRUE(ColorNear(Color::Lerp(Color::black, Color::white, 0.5f), {0.5f, 0.5f, 0.5f, 1}));
  // Lerp clamps its factor, so 3 stops at white; LerpUnclamped below carries on to 0 + 2 * (1 - 0)
  // = 2 and leaves channels above 1.
  EXPECT_TRUE(ColorNear(Color::Lerp(Color::black, Color::white, 3.0f), Color::white));
  EXPECT_TRUE(ColorNear(Color::LerpUnclamped(Color::clear, Color::white, 2.0f), {2, 2, 2, 2}));
  EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
  EXPECT_NEAR(Color::red.grayscale(), 0.299f, 1e-6f);
  EXPECT_TRUE(Color(1, 0, 0) == Color::red);  // alpha defaults to 1
  EXPECT_THROW(c[4], ArgumentOutOfRange);
  EXPECT_EQ(c[2], 0.6f);
}

TEST(Color, HsvConversions) {
  float h, s, v;
  Color::RGBToHSV({1, 1, 0, 1}, h, s, v);
  // Hue is a fraction of a full turn: yellow lies at 60 of 360 degrees, so 1/6.
  EXPECT_NEAR(h, 1.0f / 6.0f, 1e-6f);
  EXPECT_EQ(s, 1.0f);
  EXPECT_EQ(v, 1.0f);
  Color::RGBToHSV({0.5f, 0.5f, 0.5f, 1}, h, s, v);
  EXPECT_EQ(h, 0.0f);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(v, 0.5f);
  Color::RGBToHSV({0, 0, 0, 1}, h, s, v);
  EXPECT_EQ(h + s + v, 0.0f);
  Color::RGBToHSV({1, 0, 0.5f, 1}, h, s, v);
  // With red largest, the hue is (0 - 0.5) / 6 = -0.0833, which wraps by a whole turn to 0.9167.
  EXPECT_NEAR(h, 0.9166667f, 1e-6f);
  // The raw result is {2, 1, 1}. Passing false clamps it to 1, while the default keeps the 2; zero
  // saturation returns the value as grey without clamping, even with false.
  EXPECT_TRUE(ColorNear(Color::HSVToRGB(0, 0.5f, 2, false), {1, 1, 1, 1}));
  EXPECT_TRUE(ColorNear(Color::HSVToRGB(0, 0.5f, 2), {2, 1, 1, 1}));
  EXPECT_TRUE(ColorNear(Color::HSVToRGB(0.5f, 0, 3, false), {3, 3, 3, 1}));
  EXPECT_TRUE(ColorNear(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green));
  EXPECT_TRUE(ColorNear(Color::HSVToRGB(2.0f, 1, 1), {0, 0, 0, 1}));  // hue out of range gives black
  // Steps of 0.25 are exact in binary, so the loops do reach 1.0 and cover 125 colours.
  for (float r = 0; r <= 1.0f; r += 0.25f)
    for (float g = 0; g <= 1.0f; g += 0.25f)
      for (float b = 0; b <= 1.0f; b += 0.25f) {
        Color::RGBToHSV({r, g, b, 1}, h, s, v);
        EXPECT_TRUE(ColorNear(Color::HSVToRGB(h, s, v), {r, g, b, 1})) << r << " " << g << " " << b;
      }
}

TEST(Color, LinearAndGamma) {
  const Color c{0.5f, 0.25f, 1.0f, 0.3f};
  const Color lin = c.linear();
  EXPECT_NEAR(lin.r, 0.21404114f, 1e-6f);
  // Alpha is passed through; only the colour channels are converted.
  EXPECT_EQ(lin.a, 0.3f);
  EXPECT_TRUE(ColorNear(lin.gamma(), c, 1e-5f));
}

TEST(Color32, Conversions) {
  const Color32 c32{Color{1.0f, 0.5f, 0.0f, 2.0f}};
  EXPECT_EQ(c32, Color32(255, 128, 0, 255));  // 127.5 rounds to even 128; channels clamped
  // 0.00196 * 255 is 0.4998, just under the tie, and rounds to 0.
  EXPECT_EQ(Color32(Color{-1, 0.00196f, 1.0f / 255.0f, 0}), Color32(0, 0, 1, 0));
  const Color back = Color32{255, 0, 51, 255};
  EXPECT_TRUE(ColorNear(back, {1, 0, 0.2f, 1}));
  for (int i = 0; i < 256; ++i) {
    const auto b = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Color32(Color(Color32{b, b, b, b})), Color32(b, b, b, b)) << i;
  }
  // Here 127.5 is cut to 127, unlike the conversion from Color, which rounds it to 128.
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 100, 10}, 0.5f), Color32(127, 127, 50, 5));
  // 200 * 2 = 400 is capped at 255 instead of wrapping to 144.
  EXPECT_EQ(Color32::LerpUnclamped({0, 0, 0, 0}, {200, 200, 200, 200}, 2.0f), Color32(255, 255, 255, 255));
}

}  // namespace
