#pragma once
// ExtV4: operations on a 4D vector as its own: component replacement, sign masks, component-wise
// product and quotient, lengths, conversions and the text form.
#include <array>

#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/values/culture.hpp"
#include "toolkit/values/vector4_helpers.hpp"
#include "toolkit/values/vector_builders.hpp"

namespace Velmor::ExtV4 {

VELMOR_EXT_VECTOR4_BUILDERS(eng::Vector4, float)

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
