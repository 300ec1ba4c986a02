#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/text.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/values/colour.hpp"
#include "toolkit/values/colour_operations.hpp"

namespace {

using namespace Velmor;
using eng::Color;

bool Same(Color a, Color b) { return Color::ExactlyEqual(a, b); }

::testing::AssertionResult Near(Color got, Color expected, float tolerance = 1e-5f) {
  if (std::fabs(got.r - expected.r) <= tolerance && std::fabs(got.g - expected.g) <= tolerance &&
      std::fabs(got.b - expected.b) <= tolerance && std::fabs(got.a - expected.a) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << eng::ToUtf8(ExtC::tS(got)) << " vs " << eng::ToUtf8(ExtC::tS(expected));
}

TEST(ColourTable, NamedColours) {
#define VELMOR_COUNT(...) +1
  EXPECT_EQ(0 VELMOR_CSS_COLOURS(VELMOR_COUNT, VELMOR_COUNT), 148);
  EXPECT_EQ(0 VELMOR_PALETTE_COLOURS(VELMOR_COUNT), 27);
#undef VELMOR_COUNT
  EXPECT_TRUE(Same(C::g, {0, 1, 0, 1}));
  EXPECT_TRUE(Same(C::green, {0, 1, 0, 1}));
  EXPECT_TRUE(Same(C::lime, {0, 1, 0, 1}));
  EXPECT_TRUE(Same(C::darkGreen, {0, 100 / 255.0f, 0, 1}));
  EXPECT_TRUE(Same(C::gray, {0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(Same(C::grey, C::_g));
  EXPECT_TRUE(Same(C::silver, {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}));
  EXPECT_TRUE(Same(C::aqua, C::cyan));
  EXPECT_TRUE(Same(C::fuchsia, C::magenta));
  EXPECT_TRUE(Same(C::yellow, C::y));
  EXPECT_TRUE(Same(C::y, {1, 0.92156863f, 0.015686275f, 1}));
  EXPECT_TRUE(Same(C::_black, {85 / 255.0f, 85 / 255.0f, 85 / 255.0f, 1}));
  EXPECT_TRUE(Same(C::_white, C::I));
  EXPECT_TRUE(Same(C::_orange, {1, 170 / 255.0f, 85 / 255.0f, 1}));
  EXPECT_TRUE(Same(C::O, C::clear));
  EXPECT_TRUE(Same(C::rebeccaPurple, {102 / 255.0f, 51 / 255.0f, 153 / 255.0f, 1}));
  EXPECT_TRUE(Same(C::black, C::_b));
}

TEST(ColourTable, Factories) {
  EXPECT_TRUE(Same(C::Rb(0.2f, 0.4f), {0.2f, 0, 0.4f, 1}));
  EXPECT_TRUE(Same(C::A(0.5f), {0, 0, 0, 0.5f}));
  EXPECT_TRUE(Same(C::Gba(0.1f, 0.2f, 0.3f), {0, 0.1f, 0.2f, 0.3f}));
  EXPECT_TRUE(Near(C::H(0), C::r));
  EXPECT_TRUE(Near(C::H(1.0f / 3), C::g));
  EXPECT_TRUE(Near(C::H(2.0f / 3), C::b));
  EXPECT_TRUE(Near(C::H(1), C::r));
  EXPECT_TRUE(Same(C::H(1.2f), C::_b));
  EXPECT_TRUE(Same(C::S(0), C::I));
  EXPECT_TRUE(Same(C::V(0), {0, 0, 0, 1}));
  EXPECT_TRUE(Near(C::Ha(0.5f, 0.25f), {0, 1, 1, 0.25f}));
  EXPECT_TRUE(Same(C::Lerp(C::O, C::I, 2), C::I));
  EXPECT_TRUE(Same(C::LerpUnc(C::O, C::I, 2), {2, 2, 2, 2}));
}

TEST(ColourTable, HsvConversions) {
  const struct {
    Color colour;
    float h, s, v;
  } cases[] = {
      {{1, 1, 0, 1}, 1.0f / 6, 1, 1},
      {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
      {{0, 0, 0, 1}, 0, 0, 0},
      {{1, 0, 0.5f, 1}, 0.9166667f, 1, 1},
      {{0.2f, 0.4f, 0.8f, 1}, 0.6111111f, 0.75f, 0.8f},
  };
  for (const auto& c : cases) {
    float h = -1, s = -1, v = -1;
    C::RgbHsv(c.colour, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f);
    EXPECT_NEAR(s, c.s, 1e-6f);
    EXPECT_NEAR(v, c.v, 1e-6f);
    EXPECT_TRUE(Near(C::HsvRgb(h, s, v), {c.colour.r, c.colour.g, c.colour.b, 1}));  // round trip
  }
  EXPECT_TRUE(Same(C::HsvRgb(0, 0.5f, 2, false), {1, 1, 1, 1}));
  EXPECT_TRUE(Same(C::HsvRgb(0, 0.5f, 2), {2, 1, 1, 1}));
  EXPECT_TRUE(Same(C::HsvRgb(0.5f, 0, 3, false), {3, 3, 3, 1}));
  EXPECT_TRUE(Same(C::HsvaRgba(0, 0.5f, 2, 0.5f, false), {1, 1, 1, 0.5f}));
}

TEST(ColourOperations, ChannelsAndDeltas) {
  EXPECT_TRUE(Same(ExtC::A(C::r, 0.5f), {1, 0, 0, 0.5f}));
  EXPECT_TRUE(Same(ExtC::Rb({0.5f, 0.5f, 0.5f, 1}, 0.2f, 0.4f), {0.2f, 0.5f, 0.4f, 1}));
  EXPECT_TRUE(Same(ExtC::Dr({0.8f, 0, 0, 1}, 0.5f), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(ExtC::Dr({0.8f, 0, 0, 1}, 0.5f, true), {0.3f, 0, 0, 1}));
  EXPECT_TRUE(Same(ExtC::Drgba({2, 0, 0, 1}), {1, 0, 0, 1}));
  EXPECT_TRUE(Same(ExtC::Da({1, 1, 1, 1}, 0, true), {1, 1, 1, 0}));  // wrap mode sends a full channel to 0
  EXPECT_TRUE(Same(ExtC::Rgba({2, 0.5f, -1, 0.3f}), {1, 0.5f, 0, 0.3f}));
  EXPECT_TRUE(Same(ExtC::Rgba({0.1f, 0.2f, 0.3f, 1}, 0.5f), {0.5f, 0.2f, 0.3f, 1}));
  EXPECT_TRUE(Same(ExtC::Rgba({0.1f, 0.2f, 0.3f, 1}, -1, -1, -1, -1, 0.3f), {0.1f, 0.2f, 0.3f, 1}));
  EXPECT_TRUE(Near(ExtC::Rgba({0.1f, 0.2f, 0.3f, 1}, 0.5f, -1, -1, -1, 0.3f), {0.8f, 0.2f, 0.3f, 1}));
}

TEST(ColourOperations, HueSaturationValue) {
  EXPECT_TRUE(Near(ExtC::H({1, 0, 0, 0.5f}, 1.0f / 3), {0, 1, 0, 1}));
  EXPECT_TRUE(Same(ExtC::Dhsva({1, 0, 0, 0.5f}), {1, 0, 0, 0.5f}));
  EXPECT_TRUE(Near(ExtC::Dv({1, 0.5f, 0, 1}, -0.2f), {0.8f, 0.4f, 0, 1}));
  EXPECT_TRUE(Same(ExtC::Dv({0.1f, 0.1f, 0.1f, 1}, -0.2f), {0, 0, 0, 1}));
  EXPECT_TRUE(Near(ExtC::Dh(C::r, 0.5f, true), C::c));
  EXPECT_TRUE(Near(ExtC::Hsva({1, 0, 0, 0.5f}, -1, 0.5f), {1, 0.5f, 0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(ExtC::S({0.5f, 0.5f, 0.5f, 1}), 0.0f);
  EXPECT_FLOAT_EQ(ExtC::H({0.5f, 0.5f, 0.5f, 1}), 0.0f);
  EXPECT_FLOAT_EQ(ExtC::V(C::_b), 0.0f);
  EXPECT_FLOAT_EQ(ExtC::Hsv({1, 1, 0, 1}, 0), 1.0f / 6);
  EXPECT_THROW(ExtC::Hsv(C::r, 3), eng::ArgumentOutOfRange);
  EXPECT_THROW(ExtC::Hsv(C::r, -1), eng::ArgumentOutOfRange);
  EXPECT_TRUE(eng::Vector4::ExactlyEqual(ExtC::V4({0.1f, 0.2f, 0.3f, 0.4f}), {0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(ColourOperations, Texts) {
  const struct {
    Color colour;
    bool isA, isSharp;
    const char* hex;
  } hexCases[] = {
      {C::I, true, true, "#FFFFFFFF"},     {{1, 0.5f, 0, 1}, false, true, "#FF8000"},
      {C::clear, true, true, "#00000000"}, {{1.2f, -0.1f, 0.5f, 1}, false, true, "#FF0080"},
      {C::r, true, false, "FF0000FF"},
  };
  for (const auto& c : hexCases) EXPECT_EQ(eng::ToUtf8(ExtC::Hex(c.colour, c.isA, c.isSharp)), c.hex);
  EXPECT_EQ(eng::ToUtf8(ExtC::tS(C::I)), "RGBA(1, 1, 1, 1)");
  EXPECT_EQ(eng::ToUtf8(ExtC::tS({1, 0.5f, 0, 1})), "RGBA(1, 0.5, 0, 1)");
  EXPECT_EQ(eng::ToUtf8(ExtC::tS(C::y)), "RGBA(1, 0.9215686, 0.01568628, 1)");
  EXPECT_EQ(eng::ToUtf8(ExtC::tS(C::clear)), "RGBA(0, 0, 0, 0)");
  EXPECT_EQ(eng::ToUtf8(ExtC::tS({0.1f, 0.2f, 0.3f, 1})), "RGBA(0.1, 0.2, 0.3, 1)");
}

}  // namespace
