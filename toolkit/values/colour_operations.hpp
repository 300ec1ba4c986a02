#pragma once
// ExtC: operations on a colour as its own: channel replacement, channel deltas that wrap or clamp
// into [0, 1], HSV reads, replacements and deltas (hue in turns), the 4D vector, and the texts.
// wrapOrClamp(x, isRep) is M::RepC01(x, isRep).
#include <array>

#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector4.hpp"
#include "toolkit/values/culture.hpp"

namespace Velmor::ExtC {

constexpr eng::Color A(eng::Color c, float a) noexcept { return {c.r, c.g, c.b, a}; }
constexpr eng::Color R(eng::Color c, float r) noexcept { return {r, c.g, c.b, c.a}; }
constexpr eng::Color G(eng::Color c, float g) noexcept { return {c.r, g, c.b, c.a}; }
constexpr eng::Color B(eng::Color c, float b) noexcept { return {c.r, c.g, b, c.a}; }
constexpr eng::Color Rg(eng::Color c, float r, float g) noexcept { return {r, g, c.b, c.a}; }
constexpr eng::Color Rb(eng::Color c, float r, float b) noexcept { return {r, c.g, b, c.a}; }
constexpr eng::Color Ra(eng::Color c, float r, float a) noexcept { return {r, c.g, c.b, a}; }
constexpr eng::Color Gb(eng::Color c, float g, float b) noexcept { return {c.r, g, b, c.a}; }
constexpr eng::Color Ga(eng::Color c, float g, float a) noexcept { return {c.r, g, c.b, a}; }
constexpr eng::Color Ba(eng::Color c, float b, float a) noexcept { return {c.r, c.g, b, a}; }
constexpr eng::Color Rgb(eng::Color c, float r, float g, float b) noexcept { return {r, g, b, c.a}; }
constexpr eng::Color Rga(eng::Color c, float r, float g, float a) noexcept { return {r, g, c.b, a}; }
constexpr eng::Color Rba(eng::Color c, float r, float b, float a) noexcept { return {r, c.g, b, a}; }
constexpr eng::Color Gba(eng::Color c, float g, float b, float a) noexcept { return {c.r, g, b, a}; }

// That channel x becomes wrapOrClamp(x + d, isRep).
eng::Color Dr(eng::Color c, float dr, bool isRep = false) noexcept;
eng::Color Dg(eng::Color c, float dg, bool isRep = false) noexcept;
eng::Color Db(eng::Color c, float db, bool isRep = false) noexcept;
eng::Color Da(eng::Color c, float da, bool isRep = false) noexcept;
// Every channel through wrapOrClamp, so a zero delta still clamps (or wraps).
eng::Color Drgba(eng::Color c, float dr = 0, float dg = 0, float db = 0, float da = 0, bool isRep = false) noexcept;
// A negative channel argument keeps c's own channel (without its delta); every channel is then
// wrapped or clamped.
eng::Color Rgba(eng::Color c, float r = -1, float g = -1, float b = -1, float a = -1, float dr = 0, float dg = 0,
                float db = 0, float da = 0, bool isRep = false) noexcept;

// h, s, v of c.
std::array<float, 3> Hsv(eng::Color c) noexcept;
// Element i of Hsv(c); i outside 0 .. 2 raises eng::ArgumentOutOfRange.
float Hsv(eng::Color c, int i);
float H(eng::Color c) noexcept;
float S(eng::Color c) noexcept;
float V(eng::Color c) noexcept;
// c's HSV with components replaced, back through C::HsvRgb; alpha becomes 1.
eng::Color H(eng::Color c, float h) noexcept;
eng::Color S(eng::Color c, float s) noexcept;
eng::Color V(eng::Color c, float v) noexcept;
eng::Color Hs(eng::Color c, float h, float s) noexcept;
eng::Color Hv(eng::Color c, float h, float v) noexcept;
eng::Color Sv(eng::Color c, float s, float v) noexcept;
// That component x becomes wrapOrClamp(x + d, isRep); alpha becomes 1.
eng::Color Dh(eng::Color c, float dh, bool isRep = false) noexcept;
eng::Color Ds(eng::Color c, float ds, bool isRep = false) noexcept;
eng::Color Dv(eng::Color c, float dv, bool isRep = false) noexcept;
// h, s, v and alpha each through wrapOrClamp after its delta; alpha is kept.
eng::Color Dhsva(eng::Color c, float dh = 0, float ds = 0, float dv = 0, float da = 0, bool isRep = false) noexcept;
// Like Rgba on h, s, v and alpha.
eng::Color Hsva(eng::Color c, float h = -1, float s = -1, float v = -1, float a = -1, float dh = 0, float ds = 0,
                float dv = 0, float da = 0, bool isRep = false) noexcept;

constexpr eng::Vector4 V4(eng::Color c) noexcept { return {c.r, c.g, c.b, c.a}; }
// "#" (isSharp) and two upper-case hex digits per channel r, g, b (and a when isA); each channel
// is clamp(round(x * 255), 0, 255) with halves to the even neighbour.
eng::String Hex(eng::Color c, bool isA = true, bool isSharp = true);
// "RGBA(r, g, b, a)" in the float text.
eng::String tS(eng::Color c, const Culture& culture = Culture::Invariant());

}  // namespace Velmor::ExtC
