#pragma once
// ExtV4: operations on a 4D vector as its own: component replacement, sign masks, component-wise
// product and quotient, lengths, conversions and the text form.
#include <array>

#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/values/culture.hpp"
#include "toolkit/values/sign_letters.hpp"
#include "toolkit/values/vector4_helpers.hpp"

namespace Velmor::ExtV4 {

constexpr eng::Vector4 X(eng::Vector4 v, float x) noexcept { return {x, v.y, v.z, v.w}; }
constexpr eng::Vector4 Y(eng::Vector4 v, float y) noexcept { return {v.x, y, v.z, v.w}; }
constexpr eng::Vector4 Z(eng::Vector4 v, float z) noexcept { return {v.x, v.y, z, v.w}; }
constexpr eng::Vector4 W(eng::Vector4 v, float w) noexcept { return {v.x, v.y, v.z, w}; }
constexpr eng::Vector4 Xy(eng::Vector4 v, float x, float y) noexcept { return {x, y, v.z, v.w}; }
constexpr eng::Vector4 Xz(eng::Vector4 v, float x, float z) noexcept { return {x, v.y, z, v.w}; }
constexpr eng::Vector4 Xw(eng::Vector4 v, float x, float w) noexcept { return {x, v.y, v.z, w}; }
constexpr eng::Vector4 Yz(eng::Vector4 v, float y, float z) noexcept { return {v.x, y, z, v.w}; }
constexpr eng::Vector4 Yw(eng::Vector4 v, float y, float w) noexcept { return {v.x, y, v.z, w}; }
constexpr eng::Vector4 Zw(eng::Vector4 v, float z, float w) noexcept { return {v.x, v.y, z, w}; }
constexpr eng::Vector4 Xyz(eng::Vector4 v, float x, float y, float z) noexcept { return {x, y, z, v.w}; }
constexpr eng::Vector4 Xyw(eng::Vector4 v, float x, float y, float w) noexcept { return {x, y, v.z, w}; }
constexpr eng::Vector4 Xzw(eng::Vector4 v, float x, float z, float w) noexcept { return {x, v.y, z, w}; }
constexpr eng::Vector4 Yzw(eng::Vector4 v, float y, float z, float w) noexcept { return {v.x, y, z, w}; }

#define VELMOR_EXTV4_MASK(L1, L2, L3, L4)                                                            \
  inline eng::Vector4 L1##L2##L3##L4(eng::Vector4 v) noexcept {                                      \
    return {VELMOR_MASK_##L1(v.x), VELMOR_MASK_##L2(v.y), VELMOR_MASK_##L3(v.z), VELMOR_MASK_##L4(v.w)}; \
  }
VELMOR_SIGN_MASKS4(VELMOR_EXTV4_MASK)
#undef VELMOR_EXTV4_MASK

inline eng::Vector4 Scl(eng::Vector4 a, eng::Vector4 v) { return Velmor::V4::Scl(std::array{a, v}); }
inline eng::Vector4 Div(eng::Vector4 a, eng::Vector4 v) { return Velmor::V4::Div(std::array{a, v}); }
inline eng::Vector4 Scl(eng::Vector4 a, float x, float y, float z, float w) {
  return Scl(a, eng::Vector4(x, y, z, w));
}
inline eng::Vector4 Div(eng::Vector4 a, float x, float y, float z, float w) {
  return Div(a, eng::Vector4(x, y, z, w));
}

inline eng::Vector4 Nor(eng::Vector4 a) noexcept { return Velmor::V4::Nor(a); }
inline float Mag(eng::Vector4 a) noexcept { return Velmor::V4::Mag(a); }
inline eng::Vector4 MagC(eng::Vector4 a, float maxLen) noexcept { return Velmor::V4::MagC(a, maxLen); }
inline float SqrMag(eng::Vector4 a) noexcept { return Velmor::V4::SqrMag(a); }

// The colour (x, y, z, w) as (r, g, b, a).
constexpr eng::Color C(eng::Vector4 a) noexcept { return eng::Color(a); }
constexpr eng::Vector2 V2(eng::Vector4 a) noexcept { return {a.x, a.y}; }
inline eng::Vector2Int V2I(eng::Vector4 a) noexcept { return eng::Vector2Int::TruncToInt({a.x, a.y}); }
constexpr eng::Vector3 V3(eng::Vector4 a) noexcept { return {a.x, a.y, a.z}; }
inline eng::Vector3Int V3I(eng::Vector4 a) noexcept { return eng::Vector3Int::TruncToInt({a.x, a.y, a.z}); }

eng::String S(eng::Vector4 a, const Culture& culture = Culture::Invariant());

}  // namespace Velmor::ExtV4
