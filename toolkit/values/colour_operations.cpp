/*
 * Derives new colours from a colour passed by value, so the caller's own is not changed. RGB edits
 * work on the channels directly; HSV edits convert to h, s, v, change components and convert back
 * through C's factories. Components given a delta go through one shared wrap-or-clamp step, while
 * plain replacements are passed on as given. Alpha is not part of HSV, so it survives only where
 * it is handed over separately.
 */
#include "toolkit/values/colour_operations.hpp"

#include <string>

#include "engine/errors/error_kinds.hpp"
#include "engine/math/numeric.hpp"
#include "toolkit/values/colour_factories.hpp"
#include "toolkit/values/float_text.hpp"
#include "toolkit/values/scalar_ranges.hpp"

namespace Velmor::ExtC {

namespace {

// For x = 1.25, wrapping gives 0.25 and clamping gives 1.
float WrapOrClamp(float x, bool isRep) noexcept { return M::RepC01(x, isRep); }

// A negative argument keeps the own value, else argument + delta; then wrapOrClamp.
float Pick(float own, float argument, float delta, bool isRep) noexcept {
  // The sign is tested before the delta is added, so 0 is a real replacement value and a delta
  // without an argument has no effect. With own 0.4 and delta 0.3, argument -1 gives 0.4 and
  // argument 0.5 gives 0.8.
  return WrapOrClamp(argument < 0 ? own : argument + delta, isRep);
}

}  // namespace

// Only the edited channel is brought into [0, 1]; the others pass through even when above 1,
// unlike in Drgba.
eng::Color Dr(eng::Color c, float dr, bool isRep) noexcept { return R(c, WrapOrClamp(c.r + dr, isRep)); }
eng::Color Dg(eng::Color c, float dg, bool isRep) noexcept { return G(c, WrapOrClamp(c.g + dg, isRep)); }
eng::Color Db(eng::Color c, float db, bool isRep) noexcept { return B(c, WrapOrClamp(c.b + db, isRep)); }
eng::Color Da(eng::Color c, float da, bool isRep) noexcept { return A(c, WrapOrClamp(c.a + da, isRep)); }

eng::Color Drgba(eng::Color c, float dr, float dg, float db, float da, bool isRep) noexcept {
  return {WrapOrClamp(c.r + dr, isRep), WrapOrClamp(c.g + dg, isRep), WrapOrClamp(c.b + db, isRep),
          WrapOrClamp(c.a + da, isRep)};
}

eng::Color Rgba(eng::Color c, float r, float g, float b, float a, float dr, float dg, float db, float da,
                bool isRep) noexcept {
  return {Pick(c.r, r, dr, isRep), Pick(c.g, g, dg, isRep), Pick(c.b, b, db, isRep), Pick(c.a, a, da, isRep)};
}

std::array<float, 3> Hsv(eng::Color c) noexcept {
  std::array<float, 3> hsv{};
  C::RgbHsv(c, hsv[0], hsv[1], hsv[2]);
  return hsv;
}

float Hsv(eng::Color c, int i) {
  // The check must come before the cast below, which would turn a negative index into a huge one.
  if (i < 0 || i > 2) throw eng::ArgumentOutOfRange("ExtC.Hsv: index " + std::to_string(i) + " is not 0, 1 or 2");
  return Hsv(c)[static_cast<std::size_t>(i)];
}

float H(eng::Color c) noexcept { return Hsv(c)[0]; }
float S(eng::Color c) noexcept { return Hsv(c)[1]; }
float V(eng::Color c) noexcept { return Hsv(c)[2]; }

eng::Color H(eng::Color c, float h) noexcept {
  const auto hsv = Hsv(c);
  // h is not wrapped here, so the caller keeps it in the range HsvRgb accepts; beyond that the
  // result is black. Dh with isRep is the form that goes round the colour wheel.
  return C::HsvRgb(h, hsv[1], hsv[2]);
}
eng::Color S(eng::Color c, float s) noexcept {
  const auto hsv = Hsv(c);
  return C::HsvRgb(hsv[0], s, hsv[2]);
}
eng::Color V(eng::Color c, float v) noexcept {
  const auto hsv = Hsv(c);
  // The conversion runs in its HDR form, so a v above 1 gives channels above 1 instead of being
  // cut.
  return C::HsvRgb(hsv[0], hsv[1], v);
}
eng::Color Hs(eng::Color c, float h, float s) noexcept { return C::HsvRgb(h, s, Hsv(c)[2]); }
eng::Color Hv(eng::Color c, float h, float v) noexcept { return C::HsvRgb(h, Hsv(c)[1], v); }
eng::Color Sv(eng::Color c, float s, float v) noexcept { return C::HsvRgb(Hsv(c)[0], s, v); }

eng::Color Dh(eng::Color c, float dh, bool isRep) noexcept {
  const auto hsv = Hsv(c);
  // Hue 0.9 plus 0.2 wraps to 0.1, while clamping stops at 1, the same red as hue 0.
  return C::HsvRgb(WrapOrClamp(hsv[0] + dh, isRep), hsv[1], hsv[2]);
}
eng::Color Ds(eng::Color c, float ds, bool isRep) noexcept {
  const auto hsv = Hsv(c);
  return C::HsvRgb(hsv[0], WrapOrClamp(hsv[1] + ds, isRep), hsv[2]);
}
eng::Color Dv(eng::Color c, float dv, bool isRep) noexcept {
  const auto hsv = Hsv(c);
  // Even a zero dv limits the value to [0, 1], so a colour brighter than 1 loses the excess.
  return C::HsvRgb(hsv[0], hsv[1], WrapOrClamp(hsv[2] + dv, isRep));
}

eng::Color Dhsva(eng::Color c, float dh, float ds, float dv, float da, bool isRep) noexcept {
  const auto hsv = Hsv(c);
  // Alpha is taken from c itself, because the HSV array does not carry it.
  return C::HsvaRgba(WrapOrClamp(hsv[0] + dh, isRep), WrapOrClamp(hsv[1] + ds, isRep),
                     WrapOrClamp(hsv[2] + dv, isRep), WrapOrClamp(c.a + da, isRep));
}

eng::Color Hsva(eng::Color c, float h, float s, float v, float a, float dh, float ds, float dv, float da,
                bool isRep) noexcept {
  const auto hsv = Hsv(c);
  return C::HsvaRgba(Pick(hsv[0], h, dh, isRep), Pick(hsv[1], s, ds, isRep), Pick(hsv[2], v, dv, isRep),
                     Pick(c.a, a, da, isRep));
}

eng::String Hex(eng::Color c, bool isA, bool isSharp) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  eng::String text = isSharp ? u"#" : u"";
  const float channels[] = {c.r, c.g, c.b, c.a};
  for (int i = 0; i < (isA ? 4 : 3); ++i) {
    // Clamping after rounding keeps both digit indices within the table: 0.5 gives 127.5, rounds
    // to 128 and prints 80; a channel of 2 gives 510, is cut to 255 and prints FF.
    const int byte = M::C(eng::RoundToIntHalfEven(channels[i] * 255.0f), 0, 255);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

eng::String tS(eng::Color c, const Culture& culture) { return u"RGBA" + TupleText({c.r, c.g, c.b, c.a}, culture); }

}  // namespace Velmor::ExtC
