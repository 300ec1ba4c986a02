#pragma once
// V2I: constants, factories, range tests, folds, lengths and float-to-int conversions of integer
// 2D vectors. Integer arithmetic wraps.
#include <span>

#include "engine/math/vector2.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/values/vector_builders.hpp"

namespace Velmor::V2I {

VELMOR_VECTOR2_BUILDERS(eng::Vector2Int, int)

eng::Vector2Int C(eng::Vector2Int v, eng::Vector2Int a, eng::Vector2Int b) noexcept;
bool IsBet(eng::Vector2Int v, eng::Vector2Int a, eng::Vector2Int b) noexcept;

// Folds from the first element; Div truncates, a zero divisor gives 0 in that component.
eng::Vector2Int Scl(std::span<const eng::Vector2Int> arr);
eng::Vector2Int Div(std::span<const eng::Vector2Int> arr);
eng::Vector2Int Min(std::span<const eng::Vector2Int> arr);
eng::Vector2Int Max(std::span<const eng::Vector2Int> arr);
float Dis(std::span<const eng::Vector2Int> arr);

// Per component; saturating, NaN gives 0; RoundI sends halves to the even neighbour.
inline eng::Vector2Int FloorI(eng::Vector2 v) noexcept { return eng::Vector2Int::FloorToInt(v); }
inline eng::Vector2Int CeilI(eng::Vector2 v) noexcept { return eng::Vector2Int::CeilToInt(v); }
inline eng::Vector2Int RoundI(eng::Vector2 v) noexcept { return eng::Vector2Int::RoundToInt(v); }

inline float Mag(eng::Vector2Int v) noexcept { return v.magnitude(); }
inline int SqrMag(eng::Vector2Int v) noexcept { return v.sqrMagnitude(); }

}  // namespace Velmor::V2I
