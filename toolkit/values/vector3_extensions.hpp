#pragma once
// ExtV3: operations on a 3D vector as its own: component replacement, sign masks, component-wise
// product and quotient, integer rounding, lengths, conversions and the text form.
#include <array>

#include "engine/core/text.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/values/culture.hpp"
#include "toolkit/values/int_vector3_helpers.hpp"
#include "toolkit/values/vector3_helpers.hpp"
#include "toolkit/values/vector_builders.hpp"

namespace Velmor::ExtV3 {

VELMOR_EXT_VECTOR3_BUILDERS(eng::Vector3, float)

inline eng::Vector3 Scl(eng::Vector3 a, eng::Vector3 v) { return Velmor::V3::Scl(std::array{a, v}); }
inline eng::Vector3 Div(eng::Vector3 a, eng::Vector3 v) { return Velmor::V3::Div(std::array{a, v}); }
inline eng::Vector3 Scl(eng::Vector3 a, float x, float y, float z) { return Scl(a, eng::Vector3(x, y, z)); }
inline eng::Vector3 Div(eng::Vector3 a, float x, float y, float z) { return Div(a, eng::Vector3(x, y, z)); }

inline eng::Vector3Int FloorI(eng::Vector3 a) noexcept { return Velmor::V3I::FloorI(a); }
inline eng::Vector3Int RoundI(eng::Vector3 a) noexcept { return Velmor::V3I::RoundI(a); }
inline eng::Vector3Int CeilI(eng::Vector3 a) noexcept { return Velmor::V3I::CeilI(a); }

inline eng::Vector3 Nor(eng::Vector3 a) noexcept { return Velmor::V3::Nor(a); }
inline float Mag(eng::Vector3 a) noexcept { return Velmor::V3::Mag(a); }
inline eng::Vector3 MagC(eng::Vector3 a, float maxLen) noexcept { return Velmor::V3::MagC(a, maxLen); }
inline float SqrMag(eng::Vector3 a) noexcept { return Velmor::V3::SqrMag(a); }

// Conversions; "I" forms truncate toward zero (saturating, NaN gives 0).
constexpr eng::Vector2 V2(eng::Vector3 a) noexcept { return {a.x, a.y}; }
inline eng::Vector2Int V2I(eng::Vector3 a) noexcept {
  return static_cast<eng::Vector2Int>(eng::Vector3Int::TruncToInt(a));
}
inline eng::Vector3Int V3I(eng::Vector3 a) noexcept { return eng::Vector3Int::TruncToInt(a); }
constexpr eng::Vector4 V4(eng::Vector3 a) noexcept { return {a.x, a.y, a.z, 0}; }
// The point seen from above: (x, z).
constexpr eng::Vector2 Xz(eng::Vector3 v) noexcept { return {v.x, v.z}; }

// "(x, y, z)" in the float text.
eng::String S(eng::Vector3 a, const Culture& culture = Culture::Invariant());

}  // namespace Velmor::ExtV3
