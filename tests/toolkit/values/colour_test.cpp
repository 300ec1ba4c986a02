/*
 * Pins the colour constants, the factories that build colours from RGB or HSV parts, and the
 * operations that alter or print an existing colour. Results are compared exactly where they are
 * stored constants or simple arithmetic, and within a tolerance where conversion or addition can
 * round. Channels are floats with 1 as full strength, and values beyond 0 to 1 are accepted as
 * input, so many checks settle whether a call clamps, wraps or lets them through. The large table
 * of named colours is written out separately from the macro lists that the first test counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/text.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/values/colour.hpp"
#include "toolkit/values/colour_operations.hpp"

namespace {

using namespace Velmor;
using eng::Color;

// Exact comparison of the colours, for results that must not drift by even a rounding step.
bool Same(Color a, Color b) { return Color::ExactlyEqual(a, b); }

::testing::AssertionResult Near(Color got, Color expected, float tolerance = 1e-5f) {
  // Each channel has to lie within the tolerance on its own, alpha included. A NaN channel fails
  // too, since a comparison with NaN is false.
  if (std::fabs(got.r - expected.r) <= tolerance && std::fabs(got.g - expected.g) <= tolerance &&
      std::fabs(got.b - expected.b) <= tolerance && std::fabs(got.a - expected.a) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  // Puts both colours into the message, which a plain bool inside EXPECT_TRUE could not show.
  return ::testing::AssertionFailure() << eng::ToUtf8(ExtC::tS(got)) << " vs " << eng::ToUtf8(ExtC::tS(expected));
}

TEST(ColourTable, NamedColours) {
// Each list entry expands to +1 whatever its arguments, so the expression becomes 0 +1 +1 and so
// on and equals the number of entries. Adding or removing a colour means changing the total below.
#define VELMOR_COUNT(...) +1
  // The CSS list takes two macros; passing the counter for both counts an entry whichever of them
  // it goes through.
  EXPECT_EQ(0 VELMOR_CSS_COLOURS(VELMOR_COUNT, VELMOR_COUNT), 148);
  EXPECT_EQ(0 VELMOR_PALETTE_COLOURS(VELMOR_COUNT), 27);
#undef VELMOR_COUNT
  EXPECT_TRUE(Same(C::g, {0, 1, 0, 1}));
  // green is full strength here, unlike the CSS colour of that name, so it equals lime.
  EXPECT_TRUE(Same(C::green, {0, 1, 0, 1}));
  EXPECT_TRUE(Same(C::lime, {0, 1, 0, 1}));
  // The float divisor matters: 100 / 255 in integers would be 0.
  EXPECT_TRUE(Same(C::darkGreen, {0, 100 / 255.0f, 0, 1}));
  // Exactly 0.5, which no byte value gives: 127 / 255 is about 0.498 and 128 / 255 about 0.502.
  EXPECT_TRUE(Same(C::gray, {0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(Same(C::grey, C::_g));
  EXPECT_TRUE(Same(C::silver, {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}));
  EXPECT_TRUE(Same(C::aqua, C::cyan));
  EXPECT_TRUE(Same(C::fuchsia, C::magenta));
  EXPECT_TRUE(Same(C::yellow, C::y));
  // In bytes this is 255, 235, 4 and not the pure yellow of CSS: 235 / 255 = 0.92156863 and 4 /
  // 255 = 0.015686275.
  EXPECT_TRUE(Same(C::y, {1, 0.92156863f, 0.015686275f, 1}));
  // The palette is built from the levels 85, 170 and 255, so _black is a dark grey and differs
  // from black.
  EXPECT_TRUE(Same(C::_black, {85 / 255.0f, 85 / 255.0f, 85 / 255.0f, 1}));
  EXPECT_TRUE(Same(C::_white, C::I));
  EXPECT_TRUE(Same(C::_orange, {1, 170 / 255.0f, 85 / 255.0f, 1}));
  EXPECT_TRUE(Same(C::O, C::clear));
  EXPECT_TRUE(Same(C::rebeccaPurple, {102 / 255.0f, 51 / 255.0f, 153 / 255.0f, 1}));
  EXPECT_TRUE(Same(C::black, C::_b));
}

// Makes an opaque colour from channel values of 0 to 255. The range is not checked, and the float
// divisor keeps the fraction.
Color Bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Checks names by value, which catches a swapped or mistyped entry that a count would miss.
// Alternative spellings such as darkGray and darkGrey have rows of their own, so both have to hold
// the same value. Only gray and grey are given as floats, because 0.5 has no byte equivalent.
TEST(ColourTable, EveryPaletteAndCssColour) {
  const struct {
    const char* name;
    Color got, expected;
  } cases[] = {
      {"_black", C::_black, Bytes(85, 85, 85)}, {"_darkRed", C::_darkRed, Bytes(170, 85, 85)},
      {"_red", C::_red, Bytes(255, 85, 85)}, {"_darkBlue", C::_darkBlue, Bytes(85, 85, 170)},
      {"_darkMagenta", C::_darkMagenta, Bytes(170, 85, 170)}, {"_redMagenta", C::_redMagenta, Bytes(255, 85, 170)},
      {"_blue", C::_blue, Bytes(85, 85, 255)}, {"_blueMagenta", C::_blueMagenta, Bytes(170, 85, 255)},
      {"_magenta", C::_magenta, Bytes(255, 85, 255)}, {"_darkGreen", C::_darkGreen, Bytes(85, 170, 85)},
      {"_darkYellow", C::_darkYellow, Bytes(170, 170, 85)}, {"_orange", C::_orange, Bytes(255, 170, 85)},
      {"_darkCyan", C::_darkCyan, Bytes(85, 170, 170)}, {"_gray", C::_gray, Bytes(170, 170, 170)},
      {"_lightRed", C::_lightRed, Bytes(255, 170, 170)}, {"_blueCyan", C::_blueCyan, Bytes(85, 170, 255)},
      {"_lightBlue", C::_lightBlue, Bytes(170, 170, 255)}, {"_lightMagenta", C::_lightMagenta, Bytes(255, 170, 255)},
      {"_green", C::_green, Bytes(85, 255, 85)}, {"_yellowGreen", C::_yellowGreen, Bytes(170, 255, 85)},
      {"_yellow", C::_yellow, Bytes(255, 255, 85)}, {"_greenCyan", C::_greenCyan, Bytes(85, 255, 170)},
      {"_lightGreen", C::_lightGreen, Bytes(170, 255, 170)}, {"_lightYellow", C::_lightYellow, Bytes(255, 255, 170)},
      {"_cyan", C::_cyan, Bytes(85, 255, 255)}, {"_lightCyan", C::_lightCyan, Bytes(170, 255, 255)},
      {"_white", C::_white, Bytes(255, 255, 255)},
      {"aliceBlue", C::aliceBlue, Bytes(240, 248, 255)}, {"antiqueWhite", C::antiqueWhite, Bytes(250, 235, 215)},
      {"aqua", C::aqua, Bytes(0, 255, 255)}, {"aquamarine", C::aquamarine, Bytes(127, 255, 212)},
      {"azure", C::azure, Bytes(240, 255, 255)}, {"beige", C::beige, Bytes(245, 245, 220)},
      {"bisque", C::bisque, Bytes(255, 228, 196)}, {"black", C::black, Bytes(0, 0, 0)},
      {"blanchedAlmond", C::blanchedAlmond, Bytes(255, 235, 205)}, {"blue", C::blue, Bytes(0, 0, 255)},
      {"blueViolet", C::blueViolet, Bytes(138, 43, 226)}, {"brown", C::brown, Bytes(165, 42, 42)},
      {"burlyWood", C::burlyWood, Bytes(222, 184, 135)}, {"cadetBlue", C::cadetBlue, Bytes(95, 158, 160)},
      {"chartreuse", C::chartreuse, Bytes(127, 255, 0)}, {"chocolate", C::chocolate, Bytes(210, 105, 30)},
      {"coral", C::coral, Bytes(255, 127, 80)}, {"cornflowerBlue", C::cornflowerBlue, Bytes(100, 149, 237)},
      {"cornsilk", C::cornsilk, Bytes(255, 248, 220)}, {"crimson", C::crimson, Bytes(220, 20, 60)},
      {"cyan", C::cyan, Bytes(0, 255, 255)}, {"darkBlue", C::darkBlue, Bytes(0, 0, 139)},
      {"darkCyan", C::darkCyan, Bytes(0, 139, 139)}, {"darkGoldenRod", C::darkGoldenRod, Bytes(184, 134, 11)},
      {"darkGray", C::darkGray, Bytes(169, 169, 169)}, {"darkGrey", C::darkGrey, Bytes(169, 169, 169)},
      {"darkGreen", C::darkGreen, Bytes(0, 100, 0)}, {"darkKhaki", C::darkKhaki, Bytes(189, 183, 107)},
      {"darkMagenta", C::darkMagenta, Bytes(139, 0, 139)}, {"darkOliveGreen", C::darkOliveGreen, Bytes(85, 107, 47)},
      {"darkOrange", C::darkOrange, Bytes(255, 140, 0)}, {"darkOrchid", C::darkOrchid, Bytes(153, 50, 204)},
      {"darkRed", C::darkRed, Bytes(139, 0, 0)}, {"darkSalmon", C::darkSalmon, Bytes(233, 150, 122)},
      {"darkSeaGreen", C::darkSeaGreen, Bytes(143, 188, 143)},
      {"darkSlateBlue", C::darkSlateBlue, Bytes(72, 61, 139)}, {"darkSlateGray", C::darkSlateGray, Bytes(47, 79, 79)},
      {"darkSlateGrey", C::darkSlateGrey, Bytes(47, 79, 79)}, {"darkTurquoise", C::darkTurquoise, Bytes(0, 206, 209)},
      {"darkViolet", C::darkViolet, Bytes(148, 0, 211)}, {"deepPink", C::deepPink, Bytes(255, 20, 147)},
      {"deepSkyBlue", C::deepSkyBlue, Bytes(0, 191, 255)}, {"dimGray", C::dimGray, Bytes(105, 105, 105)},
      {"dimGrey", C::dimGrey, Bytes(105, 105, 105)}, {"dodgerBlue", C::dodgerBlue, Bytes(30, 144, 255)},
      {"fireBrick", C::fireBrick, Bytes(178, 34, 34)}, {"floralWhite", C::floralWhite, Bytes(255, 250, 240)},
      {"forestGreen", C::forestGreen, Bytes(34, 139, 34)}, {"fuchsia", C::fuchsia, Bytes(255, 0, 255)},
      {"gainsboro", C::gainsboro, Bytes(220, 220, 220)}, {"ghostWhite", C::ghostWhite, Bytes(248, 248, 255)},
      {"gold", C::gold, Bytes(255, 215, 0)}, {"goldenRod", C::goldenRod, Bytes(218, 165, 32)},
      {"gray", C::gray, {0.5f, 0.5f, 0.5f, 1}}, {"grey", C::grey, {0.5f, 0.5f, 0.5f, 1}},
      {"green", C::green, Bytes(0, 255, 0)}, {"greenYellow", C::greenYellow, Bytes(173, 255, 47)},
      {"honeyDew", C::honeyDew, Bytes(240, 255, 240)}, {"hotPink", C::hotPink, Bytes(255, 105, 180)},
      {"indianRed", C::indianRed, Bytes(205, 92, 92)}, {"indigo", C::indigo, Bytes(75, 0, 130)},
      {"ivory", C::ivory, Bytes(255, 255, 240)}, {"khaki", C::khaki, Bytes(240, 230, 140)},
      {"lavender", C::lavender, Bytes(230, 230, 250)}, {"lavenderBlush", C::lavenderBlush, Bytes(255, 240, 245)},
      {"lawnGreen", C::lawnGreen, Bytes(124, 252, 0)}, {"lemonChiffon", C::lemonChiffon, Bytes(255, 250, 205)},
      {"lightBlue", C::lightBlue, Bytes(173, 216, 230)}, {"lightCoral", C::lightCoral, Bytes(240, 128, 128)},
      {"lightCyan", C::lightCyan, Bytes(224, 255, 255)},
      {"lightGoldenRodYellow", C::lightGoldenRodYellow, Bytes(250, 250, 210)},
      {"lightGray", C::lightGray, Bytes(211, 211, 211)}, {"lightGrey", C::lightGrey, Bytes(211, 211, 211)},
      {"lightGreen", C::lightGreen, Bytes(144, 238, 144)}, {"lightPink", C::lightPink, Bytes(255, 182, 193)},
      {"lightSalmon", C::lightSalmon, Bytes(255, 160, 122)}, {"lightSeaGreen", C::lightSeaGreen, Bytes(32, 178, 170)},
      {"lightSkyBlue", C::lightSkyBlue, Bytes(135, 206, 250)},
      {"lightSlateGray", C::lightSlateGray, Bytes(119, 136, 153)},
      {"lightSlateGrey", C::lightSlateGrey, Bytes(119, 136, 153)},
      {"lightSteelBlue", C::lightSteelBlue, Bytes(176, 196, 222)},
      {"lightYellow", C::lightYellow, Bytes(255, 255, 224)}, {"lime", C::lime, Bytes(0, 255, 0)},
      {"limeGreen", C::limeGreen, Bytes(50, 205, 50)}, {"linen", C::linen, Bytes(250, 240, 230)},
      {"magenta", C::magenta, Bytes(255, 0, 255)}, {"maroon", C::maroon, Bytes(128, 0, 0)},
      {"mediumAquaMarine", C::mediumAquaMarine, Bytes(102, 205, 170)},
      {"mediumBlue", C::mediumBlue, Bytes(0, 0, 205)}, {"mediumOrchid", C::mediumOrchid, Bytes(186, 85, 211)},
      {"mediumPurple", C::mediumPurple, Bytes(147, 112, 219)},
      {"mediumSeaGreen", C::mediumSeaGreen, Bytes(60, 179, 113)},
      {"mediumSlateBlue", C::mediumSlateBlue, Bytes(123, 104, 238)},
      {"mediumSpringGreen", C::mediumSpringGreen, Bytes(0, 250, 154)},
      {"mediumTurquoise", C::mediumTurquoise, Bytes(72, 209, 204)},
      {"mediumVioletRed", C::mediumVioletRed, Bytes(199, 21, 133)},
      {"midnightBlue", C::midnightBlue, Bytes(25, 25, 112)}, {"mintCream", C::mintCream, Bytes(245, 255, 250)},
      {"mistyRose", C::mistyRose, Bytes(255, 228, 225)}, {"moccasin", C::moccasin, Bytes(255, 228, 181)},
      {"navajoWhite", C::navajoWhite, Bytes(255, 222, 173)}, {"navy", C::navy, Bytes(0, 0, 128)},
      {"oldLace", C::oldLace, Bytes(253, 245, 230)}, {"olive", C::olive, Bytes(128, 128, 0)},
      {"oliveDrab", C::oliveDrab, Bytes(107, 142, 35)}, {"orange", C::orange, Bytes(255, 165, 0)},
      {"orangeRed", C::orangeRed, Bytes(255, 69, 0)}, {"orchid", C::orchid, Bytes(218, 112, 214)},
      {"paleGoldenRod", C::paleGoldenRod, Bytes(238, 232, 170)}, {"paleGreen", C::paleGreen, Bytes(152, 251, 152)},
      {"paleTurquoise", C::paleTurquoise, Bytes(175, 238, 238)},
      {"paleVioletRed", C::paleVioletRed, Bytes(219, 112, 147)}, {"papayaWhip", C::papayaWhip, Bytes(255, 239, 213)},
      {"peachPuff", C::peachPuff, Bytes(255, 218, 185)}, {"peru", C::peru, Bytes(205, 133, 63)},
      {"pink", C::pink, Bytes(255, 192, 203)}, {"plum", C::plum, Bytes(221, 160, 221)},
      {"powderBlue", C::powderBlue, Bytes(176, 224, 230)}, {"purple", C::purple, Bytes(128, 0, 128)},
      {"rebeccaPurple", C::rebeccaPurple, Bytes(102, 51, 153)}, {"red", C::red, Bytes(255, 0, 0)},
      {"rosyBrown", C::rosyBrown, Bytes(188, 143, 143)}, {"royalBlue", C::royalBlue, Bytes(65, 105, 225)},
      {"saddleBrown", C::saddleBrown, Bytes(139, 69, 19)}, {"salmon", C::salmon, Bytes(250, 128, 114)},
      {"sandyBrown", C::sandyBrown, Bytes(244, 164, 96)}, {"seaGreen", C::seaGreen, Bytes(46, 139, 87)},
      {"seaShell", C::seaShell, Bytes(255, 245, 238)}, {"sienna", C::sienna, Bytes(160, 82, 45)},
      {"silver", C::silver, Bytes(192, 192, 192)}, {"skyBlue", C::skyBlue, Bytes(135, 206, 235)},
      {"slateBlue", C::slateBlue, Bytes(106, 90, 205)}, {"slateGray", C::slateGray, Bytes(112, 128, 144)},
      {"slateGrey", C::slateGrey, Bytes(112, 128, 144)}, {"snow", C::snow, Bytes(255, 250, 250)},
      {"springGreen", C::springGreen, Bytes(0, 255, 127)}, {"steelBlue", C::steelBlue, Bytes(70, 130, 180)},
      {"tan", C::tan, Bytes(210, 180, 140)}, {"teal", C::teal, Bytes(0, 128, 128)},
      {"thistle", C::thistle, Bytes(216, 191, 216)}, {"tomato", C::tomato, Bytes(255, 99, 71)},
      {"turquoise", C::turquoise, Bytes(64, 224, 208)}, {"violet", C::violet, Bytes(238, 130, 238)},
      {"wheat", C::wheat, Bytes(245, 222, 179)}, {"white", C::white, Bytes(255, 255, 255)},
      {"whiteSmoke", C::whiteSmoke, Bytes(245, 245, 245)}, {"yellow", C::yellow, Bytes(255, 235, 4)},
      {"yellowGreen", C::yellowGreen, Bytes(154, 205, 50)},
  };
  // The name in the message identifies the row, as every row fails on this same line.
  for (const auto& c : cases) EXPECT_TRUE(Same(c.got, c.expected)) << c.name;
}

// Parts that are not passed take defaults. In RGB form a missing colour channel is 0 and a missing
// alpha is 1; in HSV form a missing hue is 0, and missing saturation, value and alpha are 1.
TEST(ColourTable, Factories) {
  EXPECT_TRUE(Same(C::Rb(0.2f, 0.4f), {0.2f, 0, 0.4f, 1}));
  EXPECT_TRUE(Same(C::A(0.5f), {0, 0, 0, 0.5f}));
  EXPECT_TRUE(Same(C::Gba(0.1f, 0.2f, 0.3f), {0, 0.1f, 0.2f, 0.3f}));
  // Hue is a fraction of a turn, not degrees: thirds land on red, green and blue, and 1 comes back
  // to red.
  EXPECT_TRUE(Near(C::H(0), C::r));
  EXPECT_TRUE(Near(C::H(1.0f / 3), C::g));
  EXPECT_TRUE(Near(C::H(2.0f / 3), C::b));
  EXPECT_TRUE(Near(C::H(1), C::r));
  // Past 1 the hue is not wrapped: 1.2 gives black, not the colour found at 0.2.
  EXPECT_TRUE(Same(C::H(1.2f), C::_b));
  // Zero saturation at full value is white whatever the hue, and zero value is black.
  EXPECT_TRUE(Same(C::S(0), C::I));
  EXPECT_TRUE(Same(C::V(0), {0, 0, 0, 1}));
  EXPECT_TRUE(Near(C::Ha(0.5f, 0.25f), {0, 1, 1, 0.25f}));
  // The factor 2 is held at 1 here, while the unclamped form below carries on to 0 + 2 * (1 - 0) =
  // 2 in each channel.
  EXPECT_TRUE(Same(C::Lerp(C::O, C::I, 2), C::I));
  EXPECT_TRUE(Same(C::LerpUnc(C::O, C::I, 2), {2, 2, 2, 2}));
}

// The RGB rows use distinct values, so a part stored in the wrong channel shows up. The HSV rows
// can be worked by hand: hue 0.25 is 1.5 sixths of a turn, halfway from yellow to green, hence
// (0.5, 1, 0). With saturation 0.5 and value 0.8 the lowest channel becomes 0.8 * 0.5 = 0.4 and
// the middle one 0.8 * (1 - 0.5 * 0.5) = 0.6, hence (0.6, 0.8, 0.4).
TEST(ColourTable, EveryChannelAndHsvFactory) {
  const struct {
    const char* name;
    Color got, expected;
  } cases[] = {
      {"R", C::R(0.1f), {0.1f, 0, 0, 1}},
      {"G", C::G(0.1f), {0, 0.1f, 0, 1}},
      {"B", C::B(0.1f), {0, 0, 0.1f, 1}},
      {"Rg", C::Rg(0.1f, 0.2f), {0.1f, 0.2f, 0, 1}},
      {"Gb", C::Gb(0.1f, 0.2f), {0, 0.1f, 0.2f, 1}},
      {"Ra", C::Ra(0.1f, 0.2f), {0.1f, 0, 0, 0.2f}},
      {"Ga", C::Ga(0.1f, 0.2f), {0, 0.1f, 0, 0.2f}},
      {"Ba", C::Ba(0.1f, 0.2f), {0, 0, 0.1f, 0.2f}},
      {"Rgb", C::Rgb(0.1f, 0.2f, 0.3f), {0.1f, 0.2f, 0.3f, 1}},
      {"Rga", C::Rga(0.1f, 0.2f, 0.3f), {0.1f, 0.2f, 0, 0.3f}},
      {"Rba", C::Rba(0.1f, 0.2f, 0.3f), {0.1f, 0, 0.2f, 0.3f}},
      {"Rgba", C::Rgba(0.1f, 0.2f, 0.3f, 0.4f), {0.1f, 0.2f, 0.3f, 0.4f}},
      {"H", C::H(0.25f), {0.5f, 1, 0, 1}},
      {"S", C::S(0.5f), {1, 0.5f, 0.5f, 1}},
      {"V", C::V(0.8f), {0.8f, 0, 0, 1}},
      {"Hs", C::Hs(0.5f, 0.5f), {0.5f, 1, 1, 1}},
      {"Hv", C::Hv(0.75f, 0.8f), {0.4f, 0, 0.8f, 1}},
      {"Ha", C::Ha(0.25f, 0.5f), {0.5f, 1, 0, 0.5f}},
      {"Sv", C::Sv(0.5f, 0.8f), {0.8f, 0.4f, 0.4f, 1}},
      {"Sa", C::Sa(0.5f, 0.25f), {1, 0.5f, 0.5f, 0.25f}},
      {"Va", C::Va(0.8f, 0.25f), {0.8f, 0, 0, 0.25f}},
      {"Hsv", C::Hsv(0.5f, 0.5f, 0.8f), {0.4f, 0.8f, 0.8f, 1}},
      {"Hsa", C::Hsa(0.75f, 0.5f, 0.25f), {0.75f, 0.5f, 1, 0.25f}},
      {"Hva", C::Hva(0.25f, 0.8f, 0.5f), {0.4f, 0.8f, 0, 0.5f}},
      {"Sva", C::Sva(0.5f, 0.8f, 0.25f), {0.8f, 0.4f, 0.4f, 0.25f}},
      {"Hsva", C::Hsva(0.25f, 0.5f, 0.8f, 0.75f), {0.6f, 0.8f, 0.4f, 0.75f}},
  };
  // Ten times tighter than the default tolerance, but still wide enough for the rounding of a few
  // float products.
  for (const auto& c : cases) EXPECT_TRUE(Near(c.got, c.expected, 1e-6f)) << c.name;
}

// Hue is derived from the strongest channel. For (0.2, 0.4, 0.8) that is blue and the spread is
// 0.6, so s = 0.6 / 0.8 = 0.75 and h = (4 + (0.2 - 0.4) / 0.6) / 6 = 0.6111111. For (1, 0, 0.5)
// the raw hue is -0.5 / 6, and a full turn is added to give 0.9166667. Grey and black have no
// spread and report 0 for both hue and saturation.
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
    // -1 is a result no row expects, so an output left unwritten fails.
    float h = -1, s = -1, v = -1;
    C::RgbHsv(c.colour, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f);
    EXPECT_NEAR(s, c.s, 1e-6f);
    EXPECT_NEAR(v, c.v, 1e-6f);
    EXPECT_TRUE(Near(C::HsvRgb(h, s, v), {c.colour.r, c.colour.g, c.colour.b, 1}));  // round trip
  }
  // The plain result is (2, 1, 1). Passing false limits the channels to 1, while the default on
  // the next line keeps the 2.
  EXPECT_TRUE(Same(C::HsvRgb(0, 0.5f, 2, false), {1, 1, 1, 1}));
  EXPECT_TRUE(Same(C::HsvRgb(0, 0.5f, 2), {2, 1, 1, 1}));
  // With zero saturation the value goes straight into the channels, so 3 comes through even with
  // false.
  EXPECT_TRUE(Same(C::HsvRgb(0.5f, 0, 3, false), {3, 3, 3, 1}));
  EXPECT_TRUE(Same(C::HsvaRgba(0, 0.5f, 2, 0.5f, false), {1, 1, 1, 0.5f}));
}

TEST(ColourOperations, ChannelsAndDeltas) {
  EXPECT_TRUE(Same(ExtC::A(C::r, 0.5f), {1, 0, 0, 0.5f}));
  EXPECT_TRUE(Same(ExtC::Rb({0.5f, 0.5f, 0.5f, 1}, 0.2f, 0.4f), {0.2f, 0.5f, 0.4f, 1}));
  // 0.8 + 0.5 = 1.3 is cut to 1 by default and becomes 0.3 in wrap mode, as the next line shows.
  EXPECT_TRUE(Same(ExtC::Dr({0.8f, 0, 0, 1}, 0.5f), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(ExtC::Dr({0.8f, 0, 0, 1}, 0.5f, true), {0.3f, 0, 0, 1}));
  // Clamping takes place even without a delta, so a call with defaults still changes a channel
  // above 1.
  EXPECT_TRUE(Same(ExtC::Drgba({2, 0, 0, 1}), {1, 0, 0, 1}));
  EXPECT_TRUE(Same(ExtC::Da({1, 1, 1, 1}, 0, true), {1, 1, 1, 0}));  // wrap mode sends a full channel to 0
  // With no further arguments the call only limits the channels: 2 becomes 1 and -1 becomes 0.
  EXPECT_TRUE(Same(ExtC::Rgba({2, 0.5f, -1, 0.3f}), {1, 0.5f, 0, 0.3f}));
  EXPECT_TRUE(Same(ExtC::Rgba({0.1f, 0.2f, 0.3f, 1}, 0.5f), {0.5f, 0.2f, 0.3f, 1}));
  // A negative argument keeps its channel, and the trailing 0.3 is added only to channels that
  // were given. Four times -1 therefore changes nothing, while on the next line red becomes 0.5 +
  // 0.3 = 0.8 and the others stay.
  EXPECT_TRUE(Same(ExtC::Rgba({0.1f, 0.2f, 0.3f, 1}, -1, -1, -1, -1, 0.3f), {0.1f, 0.2f, 0.3f, 1}));
  EXPECT_TRUE(Near(ExtC::Rgba({0.1f, 0.2f, 0.3f, 1}, 0.5f, -1, -1, -1, 0.3f), {0.8f, 0.2f, 0.3f, 1}));
}

TEST(ColourOperations, EveryChannelReplacementAndDelta) {
  // Four different channel values, so a replacement that reaches the wrong channel cannot go
  // unnoticed. In the delta rows, green 0.2 + 0.9 = 1.1 clamps to 1 or wraps to 0.1, and blue 0.3
  // - 0.5 = -0.2 clamps to 0 or wraps up to 0.8.
  const Color c{0.1f, 0.2f, 0.3f, 0.4f};
  const struct {
    const char* name;
    Color got, expected;
  } cases[] = {
      {"R", ExtC::R(c, 0.6f), {0.6f, 0.2f, 0.3f, 0.4f}},
      {"G", ExtC::G(c, 0.6f), {0.1f, 0.6f, 0.3f, 0.4f}},
      {"B", ExtC::B(c, 0.6f), {0.1f, 0.2f, 0.6f, 0.4f}},
      {"A", ExtC::A(c, 0.6f), {0.1f, 0.2f, 0.3f, 0.6f}},
      {"Rg", ExtC::Rg(c, 0.6f, 0.7f), {0.6f, 0.7f, 0.3f, 0.4f}},
      {"Rb", ExtC::Rb(c, 0.6f, 0.7f), {0.6f, 0.2f, 0.7f, 0.4f}},
      {"Ra", ExtC::Ra(c, 0.6f, 0.7f), {0.6f, 0.2f, 0.3f, 0.7f}},
      {"Gb", ExtC::Gb(c, 0.6f, 0.7f), {0.1f, 0.6f, 0.7f, 0.4f}},
      {"Ga", ExtC::Ga(c, 0.6f, 0.7f), {0.1f, 0.6f, 0.3f, 0.7f}},
      {"Ba", ExtC::Ba(c, 0.6f, 0.7f), {0.1f, 0.2f, 0.6f, 0.7f}},
      {"Rgb", ExtC::Rgb(c, 0.6f, 0.7f, 0.8f), {0.6f, 0.7f, 0.8f, 0.4f}},
      {"Rga", ExtC::Rga(c, 0.6f, 0.7f, 0.8f), {0.6f, 0.7f, 0.3f, 0.8f}},
      {"Rba", ExtC::Rba(c, 0.6f, 0.7f, 0.8f), {0.6f, 0.2f, 0.7f, 0.8f}},
      {"Gba", ExtC::Gba(c, 0.6f, 0.7f, 0.8f), {0.1f, 0.6f, 0.7f, 0.8f}},
      {"Dg", ExtC::Dg(c, 0.5f), {0.1f, 0.7f, 0.3f, 0.4f}},
      {"Dg clamped", ExtC::Dg(c, 0.9f), {0.1f, 1, 0.3f, 0.4f}},
      {"Dg wrapped", ExtC::Dg(c, 0.9f, true), {0.1f, 0.1f, 0.3f, 0.4f}},
      {"Db clamped", ExtC::Db(c, -0.5f), {0.1f, 0.2f, 0, 0.4f}},
      {"Db wrapped", ExtC::Db(c, -0.5f, true), {0.1f, 0.2f, 0.8f, 0.4f}},
      {"Da", ExtC::Da(c, 0.5f), {0.1f, 0.2f, 0.3f, 0.9f}},
      {"Da clamped", ExtC::Da(c, -1), {0.1f, 0.2f, 0.3f, 0}},
  };
  for (const auto& k : cases) EXPECT_TRUE(Near(k.got, k.expected, 1e-6f)) << k.name;
}

TEST(ColourOperations, HueSaturationValue) {
  // Setting the hue alone gives an opaque result: the source alpha of 0.5 is not carried over,
  // whereas the call with -1 further down keeps it.
  EXPECT_TRUE(Near(ExtC::H({1, 0, 0, 0.5f}, 1.0f / 3), {0, 1, 0, 1}));
  // Without deltas the colour has to come back exactly, alpha included.
  EXPECT_TRUE(Same(ExtC::Dhsva({1, 0, 0, 0.5f}), {1, 0, 0, 0.5f}));
  // Value drops from 1 to 0.8 and the channels scale with it: 0.5 * 0.8 = 0.4, so hue and
  // saturation are unchanged.
  EXPECT_TRUE(Near(ExtC::Dv({1, 0.5f, 0, 1}, -0.2f), {0.8f, 0.4f, 0, 1}));
  // 0.1 - 0.2 would be negative, so the value stops at 0.
  EXPECT_TRUE(Same(ExtC::Dv({0.1f, 0.1f, 0.1f, 1}, -0.2f), {0, 0, 0, 1}));
  // Half a turn from red is cyan.
  EXPECT_TRUE(Near(ExtC::Dh(C::r, 0.5f, true), C::c));
  // The -1 keeps the hue of red, and halving the saturation lifts green and blue to 0.5.
  EXPECT_TRUE(Near(ExtC::Hsva({1, 0, 0, 0.5f}, -1, 0.5f), {1, 0.5f, 0.5f, 0.5f}));
  // Given a colour alone, these overloads read a component instead of setting one. Grey and black
  // have to yield 0, as dividing by their zero spread or zero maximum would not give a usable
  // number.
  EXPECT_FLOAT_EQ(ExtC::S({0.5f, 0.5f, 0.5f, 1}), 0.0f);
  EXPECT_FLOAT_EQ(ExtC::H({0.5f, 0.5f, 0.5f, 1}), 0.0f);
  EXPECT_FLOAT_EQ(ExtC::V(C::_b), 0.0f);
  // The index selects the component, with 0 for hue. 3 and -1 are outside the range and have to
  // throw, so a wrong index cannot pass for a real component.
  EXPECT_FLOAT_EQ(ExtC::Hsv({1, 1, 0, 1}, 0), 1.0f / 6);
  EXPECT_THROW(ExtC::Hsv(C::r, 3), eng::ArgumentOutOfRange);
  EXPECT_THROW(ExtC::Hsv(C::r, -1), eng::ArgumentOutOfRange);
  EXPECT_TRUE(eng::Vector4::ExactlyEqual(ExtC::V4({0.1f, 0.2f, 0.3f, 0.4f}), {0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(ColourOperations, Texts) {
  const struct {
    Color colour;
    // isA appends the pair of digits for alpha, and isSharp puts the # in front.
    bool isA, isSharp;
    const char* hex;
  } hexCases[] = {
      {C::I, true, true, "#FFFFFFFF"},     {{1, 0.5f, 0, 1}, false, true, "#FF8000"},
      {C::clear, true, true, "#00000000"}, {{1.2f, -0.1f, 0.5f, 1}, false, true, "#FF0080"},
      {C::r, true, false, "FF0000FF"},
  };
  // Channels are limited to 0 to 1 and then rounded to a byte: 0.5 * 255 = 127.5 becomes 128,
  // which is 80 in hex, while 1.2 gives FF and -0.1 gives 00. ToUtf8 makes the engine's string
  // comparable with the char literals.
  for (const auto& c : hexCases) EXPECT_EQ(eng::ToUtf8(ExtC::Hex(c.colour, c.isA, c.isSharp)), c.hex);
  // Whole numbers print without a decimal point.
  EXPECT_EQ(eng::ToUtf8(ExtC::tS(C::I)), "RGBA(1, 1, 1, 1)");
  EXPECT_EQ(eng::ToUtf8(ExtC::tS({1, 0.5f, 0, 1})), "RGBA(1, 0.5, 0, 1)");
  // Floats are printed with up to seven significant digits, so 0.015686275 appears as 0.01568628.
  EXPECT_EQ(eng::ToUtf8(ExtC::tS(C::y)), "RGBA(1, 0.9215686, 0.01568628, 1)");
  EXPECT_EQ(eng::ToUtf8(ExtC::tS(C::clear)), "RGBA(0, 0, 0, 0)");
  EXPECT_EQ(eng::ToUtf8(ExtC::tS({0.1f, 0.2f, 0.3f, 1})), "RGBA(0.1, 0.2, 0.3, 1)");
}

}  // namespace
