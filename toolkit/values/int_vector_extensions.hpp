/*
 * Offers the integer vector helpers as functions that take the vector as their first argument.
 * Products, quotients and lengths forward to V2I and V3I, which keeps the rules for wrapping and
 * zero divisors in one place; the overloads taking separate components build a vector and call the
 * two-vector form. Conversions use the vector types' own conversions or pick the components by
 * hand.
 */
#pragma once
// ExtV2I and ExtV3I: operations on an integer vector as its own: component replacement, sign masks
// (negation wraps), component-wise product and quotient, lengths, conversions and the text form.
#include <array>

#include "engine/core/text.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/values/culture.hpp"
#include "toolkit/values/int_vector2_helpers.hpp"
#include "toolkit/values/int_vector3_helpers.hpp"
#include "toolkit/values/vector_builders.hpp"

namespace Velmor::ExtV2I {

VELMOR_EXT_VECTOR2_BUILDERS(eng::Vector2Int, int)

// Quotients truncate; a zero divisor gives 0 in that component.
inline eng::Vector2Int Scl(eng::Vector2Int a, eng::Vector2Int v) { return Velmor::V2I::Scl(std::array{a, v}); }
// The fold starts from the first element, so a is the dividend: (7, 9) by (2, 0) gives (3, 0).
inline eng::Vector2Int Div(eng::Vector2Int a, eng::Vector2Int v) { return Velmor::V2I::Div(std::array{a, v}); }
inline eng::Vector2Int Scl(eng::Vector2Int a, int x, int y) { return Scl(a, eng::Vector2Int(x, y)); }
inline eng::Vector2Int Div(eng::Vector2Int a, int x, int y) { return Div(a, eng::Vector2Int(x, y)); }

inline float Mag(eng::Vector2Int a) noexcept { return Velmor::V2I::Mag(a); }
// The integer squared length, as a float.
inline float SqrMag(eng::Vector2Int a) noexcept { return static_cast<float>(Velmor::V2I::SqrMag(a)); }

constexpr eng::Vector2 V2(eng::Vector2Int a) noexcept { return a; }
// Converts to Vector2 explicitly, because C++ applies at most one user-defined conversion
// implicitly.
constexpr eng::Vector3 V3(eng::Vector2Int a) noexcept { return eng::Vector2(a); }
constexpr eng::Vector3Int V3I(eng::Vector2Int a) noexcept { return a; }
constexpr eng::Vector4 V4(eng::Vector2Int a) noexcept { return eng::Vector4(eng::Vector2(a)); }
// (v.x, 0, v.y).
constexpr eng::Vector3Int Xz(eng::Vector2Int v) noexcept { return {v.x, 0, v.y}; }

eng::String S(eng::Vector2Int a, const Culture& culture = Culture::Invariant());

}  // namespace Velmor::ExtV2I

namespace Velmor::ExtV3I {

VELMOR_EXT_VECTOR3_BUILDERS(eng::Vector3Int, int)

inline eng::Vector3Int Scl(eng::Vector3Int a, eng::Vector3Int v) { return Velmor::V3I::Scl(std::array{a, v}); }
// The temporary array lives until the call has returned its result by value, so the span over it
// stays valid throughout.
inline eng::Vector3Int Div(eng::Vector3Int a, eng::Vector3Int v) { return Velmor::V3I::Div(std::array{a, v}); }
inline eng::Vector3Int Scl(eng::Vector3Int a, int x, int y, int z) { return Scl(a, eng::Vector3Int(x, y, z)); }
inline eng::Vector3Int Div(eng::Vector3Int a, int x, int y, int z) { return Div(a, eng::Vector3Int(x, y, z)); }

inline float Mag(eng::Vector3Int a) noexcept { return Velmor::V3I::Mag(a); }
// The sum is made in integers and only then converted, so above 2^24 it may round: (4096, 1, 0)
// gives 16777217, which becomes 16777216 as a float.
inline float SqrMag(eng::Vector3Int a) noexcept { return static_cast<float>(Velmor::V3I::SqrMag(a)); }

// Drops z. The casts are required, since braces reject the narrowing from int to float.
constexpr eng::Vector2 V2(eng::Vector3Int a) noexcept { return {static_cast<float>(a.x), static_cast<float>(a.y)}; }
// Drops z and stays in integers, so x and y are exact.
constexpr eng::Vector2Int V2I(eng::Vector3Int a) noexcept { return {a.x, a.y}; }
constexpr eng::Vector3 V3(eng::Vector3Int a) noexcept { return a; }
constexpr eng::Vector4 V4(eng::Vector3Int a) noexcept { return eng::Vector4(eng::Vector3(a)); }
// (v.x, v.z).
constexpr eng::Vector2Int Xz(eng::Vector3Int v) noexcept { return {v.x, v.z}; }

eng::String S(eng::Vector3Int a, const Culture& culture = Culture::Invariant());

}  // namespace Velmor::ExtV3I
