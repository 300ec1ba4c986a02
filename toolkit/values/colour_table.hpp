/*
 * Turns two lists of names and bytes into compile-time colour constants, next to ten written by
 * hand. Each list is a macro that applies the macro it is given to every entry, so a new colour
 * needs only a new entry. The handwritten constants come first because gray and grey copy one of
 * them. All constants are opaque except O and clear. The two list macros stay defined after this
 * header, so including files can expand them again for other uses, while the two generator macros
 * are undefined at the end.
 */
#pragma once
// C's 186 named colours: ten short names, a palette of 27 colours with channels 85, 170 or 255,
// clear, and the 148 CSS colour keywords (gray, grey, green and yellow take the short names' values).
#include "engine/math/color.hpp"

// X(name, r, g, b) with the sRGB bytes of each CSS keyword, alphabetical, gray before grey.
#define VELMOR_CSS_COLOURS(X, GRAY)                                                                            \
  X(aliceBlue, 240, 248, 255) X(antiqueWhite, 250, 235, 215) X(aqua, 0, 255, 255) X(aquamarine, 127, 255, 212) \
  X(azure, 240, 255, 255) X(beige, 245, 245, 220) X(bisque, 255, 228, 196) X(black, 0, 0, 0)                   \
  X(blanchedAlmond, 255, 235, 205) X(blue, 0, 0, 255) X(blueViolet, 138, 43, 226) X(brown, 165, 42, 42)        \
  X(burlyWood, 222, 184, 135) X(cadetBlue, 95, 158, 160) X(chartreuse, 127, 255, 0) X(chocolate, 210, 105, 30) \
  X(coral, 255, 127, 80) X(cornflowerBlue, 100, 149, 237) X(cornsilk, 255, 248, 220) X(crimson, 220, 20, 60)   \
  X(cyan, 0, 255, 255) X(darkBlue, 0, 0, 139) X(darkCyan, 0, 139, 139) X(darkGoldenRod, 184, 134, 11)          \
  X(darkGray, 169, 169, 169) X(darkGrey, 169, 169, 169) X(darkGreen, 0, 100, 0) X(darkKhaki, 189, 183, 107)    \
  X(darkMagenta, 139, 0, 139) X(darkOliveGreen, 85, 107, 47) X(darkOrange, 255, 140, 0)                        \
  X(darkOrchid, 153, 50, 204) X(darkRed, 139, 0, 0) X(darkSalmon, 233, 150, 122) X(darkSeaGreen, 143, 188, 143) \
  X(darkSlateBlue, 72, 61, 139) X(darkSlateGray, 47, 79, 79) X(darkSlateGrey, 47, 79, 79)                      \
  X(darkTurquoise, 0, 206, 209) X(darkViolet, 148, 0, 211) X(deepPink, 255, 20, 147)                           \
  X(deepSkyBlue, 0, 191, 255) X(dimGray, 105, 105, 105) X(dimGrey, 105, 105, 105) X(dodgerBlue, 30, 144, 255)  \
  X(fireBrick, 178, 34, 34) X(floralWhite, 255, 250, 240) X(forestGreen, 34, 139, 34) X(fuchsia, 255, 0, 255)  \
  X(gainsboro, 220, 220, 220) X(ghostWhite, 248, 248, 255) X(gold, 255, 215, 0) X(goldenRod, 218, 165, 32)     \
  GRAY(gray) GRAY(grey) X(green, 0, 255, 0) X(greenYellow, 173, 255, 47) X(honeyDew, 240, 255, 240)            \
  X(hotPink, 255, 105, 180) X(indianRed, 205, 92, 92) X(indigo, 75, 0, 130) X(ivory, 255, 255, 240)            \
  X(khaki, 240, 230, 140) X(lavender, 230, 230, 250) X(lavenderBlush, 255, 240, 245) X(lawnGreen, 124, 252, 0) \
  X(lemonChiffon, 255, 250, 205) X(lightBlue, 173, 216, 230) X(lightCoral, 240, 128, 128)                      \
  X(lightCyan, 224, 255, 255) X(lightGoldenRodYellow, 250, 250, 210) X(lightGray, 211, 211, 211)               \
  X(lightGrey, 211, 211, 211) X(lightGreen, 144, 238, 144) X(lightPink, 255, 182, 193)                         \
  X(lightSalmon, 255, 160, 122) X(lightSeaGreen, 32, 178, 170) X(lightSkyBlue, 135, 206, 250)                  \
  X(lightSlateGray, 119, 136, 153) X(lightSlateGrey, 119, 136, 153) X(lightSteelBlue, 176, 196, 222)           \
  X(lightYellow, 255, 255, 224) X(lime, 0, 255, 0) X(limeGreen, 50, 205, 50) X(linen, 250, 240, 230)           \
  X(magenta, 255, 0, 255) X(maroon, 128, 0, 0) X(mediumAquaMarine, 102, 205, 170) X(mediumBlue, 0, 0, 205)     \
  X(mediumOrchid, 186, 85, 211) X(mediumPurple, 147, 112, 219) X(mediumSeaGreen, 60, 179, 113)                 \
  X(mediumSlateBlue, 123, 104, 238) X(mediumSpringGreen, 0, 250, 154) X(mediumTurquoise, 72, 209, 204)         \
  X(mediumVioletRed, 199, 21, 133) X(midnightBlue, 25, 25, 112) X(mintCream, 245, 255, 250)                    \
  X(mistyRose, 255, 228, 225) X(moccasin, 255, 228, 181) X(navajoWhite, 255, 222, 173) X(navy, 0, 0, 128)      \
  X(oldLace, 253, 245, 230) X(olive, 128, 128, 0) X(oliveDrab, 107, 142, 35) X(orange, 255, 165, 0)            \
  X(orangeRed, 255, 69, 0) X(orchid, 218, 112, 214) X(paleGoldenRod, 238, 232, 170) X(paleGreen, 152, 251, 152) \
  X(paleTurquoise, 175, 238, 238) X(paleVioletRed, 219, 112, 147) X(papayaWhip, 255, 239, 213)                 \
  X(peachPuff, 255, 218, 185) X(peru, 205, 133, 63) X(pink, 255, 192, 203) X(plum, 221, 160, 221)              \
  X(powderBlue, 176, 224, 230) X(purple, 128, 0, 128) X(rebeccaPurple, 102, 51, 153) X(red, 255, 0, 0)         \
  X(rosyBrown, 188, 143, 143) X(royalBlue, 65, 105, 225) X(saddleBrown, 139, 69, 19) X(salmon, 250, 128, 114)  \
  X(sandyBrown, 244, 164, 96) X(seaGreen, 46, 139, 87) X(seaShell, 255, 245, 238) X(sienna, 160, 82, 45)       \
  X(silver, 192, 192, 192) X(skyBlue, 135, 206, 235) X(slateBlue, 106, 90, 205) X(slateGray, 112, 128, 144)    \
  X(slateGrey, 112, 128, 144) X(snow, 255, 250, 250) X(springGreen, 0, 255, 127) X(steelBlue, 70, 130, 180)    \
  X(tan, 210, 180, 140) X(teal, 0, 128, 128) X(thistle, 216, 191, 216) X(tomato, 255, 99, 71)                  \
  X(turquoise, 64, 224, 208) X(violet, 238, 130, 238) X(wheat, 245, 222, 179) X(white, 255, 255, 255)          \
  X(whiteSmoke, 245, 245, 245) X(yellow, 255, 235, 4) X(yellowGreen, 154, 205, 50)

// X(name, r, g, b) of the palette, red slowest, blue fastest.
#define VELMOR_PALETTE_COLOURS(X)                                                                         \
  X(_black, 85, 85, 85) X(_darkBlue, 85, 85, 170) X(_blue, 85, 85, 255) X(_darkGreen, 85, 170, 85)          \
  X(_darkCyan, 85, 170, 170) X(_blueCyan, 85, 170, 255) X(_green, 85, 255, 85) X(_greenCyan, 85, 255, 170)  \
  X(_cyan, 85, 255, 255) X(_darkRed, 170, 85, 85) X(_darkMagenta, 170, 85, 170)                           \
  X(_blueMagenta, 170, 85, 255) X(_darkYellow, 170, 170, 85) X(_gray, 170, 170, 170)                      \
  X(_lightBlue, 170, 170, 255) X(_yellowGreen, 170, 255, 85) X(_lightGreen, 170, 255, 170)                \
  X(_lightCyan, 170, 255, 255) X(_red, 255, 85, 85) X(_redMagenta, 255, 85, 170) X(_magenta, 255, 85, 255) \
  X(_orange, 255, 170, 85) X(_lightRed, 255, 170, 170) X(_lightMagenta, 255, 170, 255)                    \
  X(_yellow, 255, 255, 85) X(_lightYellow, 255, 255, 170) X(_white, 255, 255, 255)

namespace Velmor::C {

// Transparent black, equal to clear below; _b is the opaque black.
inline constexpr eng::Color O{0, 0, 0, 0};
// All ones, so multiplying a colour by it channel by channel changes nothing. It equals white from
// the CSS list, as 255 / 255 is exactly 1.
inline constexpr eng::Color I{1, 1, 1, 1};
// The case of these short names matters: R, G and B are factory functions in the same namespace,
// and a variable and a function there cannot share a name. Inside a function with a parameter
// called r, g or b, the parameter hides the constant.
inline constexpr eng::Color r{1, 0, 0, 1};
inline constexpr eng::Color g{0, 1, 0, 1};
inline constexpr eng::Color b{0, 0, 1, 1};
inline constexpr eng::Color c{0, 1, 1, 1};
inline constexpr eng::Color m{1, 0, 1, 1};
// Not the pure mix of red and green: green is about 0.92 and blue about 0.016. The entry yellow in
// the CSS list uses the same bytes and must change together with this one; _yellow of the palette
// is a different colour.
inline constexpr eng::Color y{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};
// Exactly half, which no byte can express: 127 / 255 is about 0.498 and 128 / 255 about 0.502. The
// underscore separates this grey from the green g, as it separates the black _b from the blue b.
inline constexpr eng::Color _g{0.5f, 0.5f, 0.5f, 1};
inline constexpr eng::Color _b{0, 0, 0, 1};

// The float divisor matters: with an integer 255, 170 / 255 would be 0 instead of about 0.667. The
// closing semicolon belongs to the macro, so list entries need no separator between them.
#define VELMOR_BYTE_COLOUR(name, R8, G8, B8) \
  inline constexpr eng::Color name{R8 / 255.0f, G8 / 255.0f, B8 / 255.0f, 1};
// Takes only a name, since the list gives these two entries no bytes. Copying _g keeps gray, grey
// and _g identical.
#define VELMOR_GRAY_COLOUR(name) inline constexpr eng::Color name = _g;
// The palette takes each of the 27 combinations of 1/3, 2/3 and 1. No channel reaches 0, so these
// are paler than their namesakes: _blue is (1/3, 1/3, 1) beside the pure blue, and _black is a
// dark grey. The leading underscore is allowed only because the names sit in a namespace; at
// global scope such names are reserved.
VELMOR_PALETTE_COLOURS(VELMOR_BYTE_COLOUR)
inline constexpr eng::Color clear{0, 0, 0, 0};
// The generators are passed by name and expand only where the list puts brackets after them. Each
// entry declares a variable, so its name must be unique within the whole namespace. Several names
// share a value, such as aqua and cyan, or lime and green, so a colour cannot be traced back to
// one name. Note that darkGray, at 169, is lighter than gray, and that tan hides the maths
// function of that name for unqualified use inside this namespace.
VELMOR_CSS_COLOURS(VELMOR_BYTE_COLOUR, VELMOR_GRAY_COLOUR)
#undef VELMOR_GRAY_COLOUR
#undef VELMOR_BYTE_COLOUR

}  // namespace Velmor::C
