#pragma once
// ExtV2: operations on a 2D vector as its own: component replacement, sign masks, component-wise
// product and quotient, integer rounding, lengths, conversions and the text form.
#include <array>

#include "engine/core/text.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/values/culture.hpp"
#include "toolkit/values/int_vector2_helpers.hpp"
#include "toolkit/values/vector2_helpers.hpp"
#include "toolkit/values/vector_builders.hpp"

namespace Velmor::ExtV2 {

VELMOR_EXT_VECTOR2_BUILDERS(eng::Vector2, float)

inline eng::Vector2 Scl(eng::Vector2 a, eng::Vector2 v) { return Velmor::V2::Scl(std::array{a, v}); }
inline eng::Vector2 Div(eng::Vector2 a, eng::Vector2 v) { return Velmor::V2::Div(std::array{a, v}); }
inline eng::Vector2 Scl(eng::Vector2 a, float x, float y) { return Scl(a, eng::Vector2(x, y)); }
inline eng::Vector2 Div(eng::Vector2 a, float x, float y) { return Div(a, eng::Vector2(x, y)); }

inline eng::Vector2Int FloorI(eng::Vector2 a) noexcept { return Velmor::V2I::FloorI(a); }
inline eng::Vector2Int RoundI(eng::Vector2 a) noexcept { return Velmor::V2I::RoundI(a); }
inline eng::Vector2Int CeilI(eng::Vector2 a) noexcept { return Velmor::V2I::CeilI(a); }

inline eng::Vector2 Nor(eng::Vector2 a) noexcept { return Velmor::V2::Nor(a); }
inline float Mag(eng::Vector2 a) noexcept { return Velmor::V2::Mag(a); }
inline eng::Vector2 MagC(eng::Vector2 a, float maxLen) noexcept { return Velmor::V2::MagC(a, maxLen); }
inline float SqrMag(eng::Vector2 a) noexcept { return Velmor::V2::SqrMag(a); }

// A float vector of the truncated components (saturating, NaN gives 0).
inline eng::Vector2 V2I(eng::Vector2 a) noexcept { return eng::Vector2Int::TruncToInt(a); }
constexpr eng::Vector3 V3(eng::Vector2 a) noexcept { return {a.x, a.y, 0}; }
inline eng::Vector3Int V3I(eng::Vector2 a) noexcept { return eng::Vector2Int::TruncToInt(a); }
constexpr eng::Vector4 V4(eng::Vector2 a) noexcept { return {a.x, a.y, 0, 0}; }
// The 2D point laid onto the XZ plane at height y: (v.x, y, v.y).
constexpr eng::Vector3 Xz(eng::Vector2 v, float y) noexcept { return {v.x, y, v.y}; }

eng::String S(eng::Vector2 a, const Culture& culture = Culture::Invariant());

}  // namespace Velmor::ExtV2
