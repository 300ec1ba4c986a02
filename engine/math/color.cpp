/*
 * Converts colours between gamma and linear space, RGB and HSV, and float and byte channels, and
 * blends them. The clamped Lerp functions only limit t and pass on to their unclamped forms. Float
 * channels become bytes in two ways: construction from a Color rounds, while byte blending
 * truncates, so the two can differ by one for the same value.
 */
#include "engine/math/color.hpp"

#include <cmath>

#include "engine/math/indexed_members.hpp"
#include "engine/math/numeric.hpp"
#include "engine/math/scalar.hpp"

namespace eng {

namespace {
// The listing order fixes what each index means. Both operator[] overloads go through this table,
// so they share one range check.
constexpr detail::IndexedMembers<Color, float, 4> channels{{&Color::r, &Color::g, &Color::b, &Color::a},
                                                           "Color index must be 0 to 3"};
}  // namespace

float Color::operator[](int i) const { return channels.Of(*this, i); }
float& Color::operator[](int i) { return channels.Of(*this, i); }

Color Color::linear() const noexcept {
  return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const noexcept {
  return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

Color Color::Lerp(Color x, Color y, float t) noexcept { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) noexcept {
  float value, one, two, offset;
  if (rgb.b > rgb.g && rgb.b > rgb.r) {
    value = rgb.b, offset = 4.0f, one = rgb.r, two = rgb.g;
  } else if (rgb.g > rgb.r) {
    value = rgb.g, offset = 2.0f, one = rgb.b, two = rgb.r;
  } else {
    value = rgb.r, offset = 0.0f, one = rgb.g, two = rgb.b;
  }
  v = value;
  if (value == 0.0f) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  const float small = one < two ? one : two;
  // The smaller of the two other channels is the minimum of all three, so diff is the chroma.
  const float diff = value - small;
  if (diff != 0.0f) {
    s = diff / value;
    h = offset + (one - two) / diff;
  } else {
    s = 0.0f;
    // Equal channels always reach here from the red branch, with offset 0 and one equal to two, so
    // a grey gets hue 0 without dividing by zero.
    h = offset + (one - two);
  }
  h /= 6.0f;
  // Reds leaning to blue come out negative. Magenta (1, 0, 1) takes the red branch: (0 - 1) / 1 =
  // -1, then -1/6, which wraps to 5/6.
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) noexcept {
  if (s == 0.0f) return {v, v, v, 1.0f};
  if (v == 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
  const float x = h * 6.0f;
  const float kf = std::floor(x);
  // k is the sixth of the colour wheel and f the position within it. With h = 0.25, s = v = 1, x
  // is 1.5, so k = 1, f = 0.5, p = 0, q = 0.5 and the result is (0.5, 1, 0).
  const int k = ToInt(kf);
  const float f = x - kf;
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  Color c{0.0f, 0.0f, 0.0f, 1.0f};
  switch (k) {
    // Hue 1 gives k = 6 with f = 0, the same red as hue 0; a hue just below 0 gives k = -1 and
    // shares the last sixth.
    case 0: case 6: c = {v, t, p, 1.0f}; break;
    case 1: c = {q, v, p, 1.0f}; break;
    case 2: c = {p, v, t, 1.0f}; break;
    case 3: c = {p, q, v, 1.0f}; break;
    case 4: c = {t, p, v, 1.0f}; break;
    case 5: case -1: c = {v, p, q, 1.0f}; break;
    default: break;
  }
  if (!hdr) {
    c.r = Mathf::Clamp01(c.r);
    c.g = Mathf::Clamp01(c.g);
    c.b = Mathf::Clamp01(c.b);
  }
  return c;
}

namespace {

std::uint8_t ToByte(float channel) {
  // Clamping first keeps the cast within a byte. 0.5 becomes 127.5 and rounds to the even 128.
  return static_cast<std::uint8_t>(RoundToIntHalfEven(Mathf::Clamp01(channel) * 255.0f));
}

std::uint8_t ToByteTruncated(float value) {
  // The clamp matters when t is outside [0, 1]: 200 to 250 at t = 2 reaches 300 and is held at
  // 255.
  return static_cast<std::uint8_t>(Mathf::Clamp(ToInt(value), 0, 255));
}

}  // namespace

Color32::Color32(Color c) noexcept : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

namespace {
constexpr detail::IndexedMembers<Color32, std::uint8_t, 4> channels32{{&Color32::r, &Color32::g, &Color32::b, &Color32::a},
                                                                      "Color32 index must be 0 to 3"};
}  // namespace

std::uint8_t Color32::operator[](int i) const { return channels32.Of(*this, i); }
std::uint8_t& Color32::operator[](int i) { return channels32.Of(*this, i); }

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) noexcept {
  auto ch = [t](std::uint8_t p, std::uint8_t q) {
    // q - p is computed as int, so a falling channel keeps its negative difference: 10 to 5 at 0.5
    // is 7.5, stored as 7.
    return ToByteTruncated(static_cast<float>(p) + static_cast<float>(q - p) * t);
  };
  return {ch(x.r, y.r), ch(x.g, y.g), ch(x.b, y.b), ch(x.a, y.a)};
}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) noexcept { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

}  // namespace eng
