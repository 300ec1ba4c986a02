#pragma once
// V3I: constants, factories, range tests, folds, lengths and float-to-int conversions of integer
// 3D vectors. Integer arithmetic wraps.
#include <span>

#include "engine/math/vector3.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/values/vector_builders.hpp"

namespace Velmor::V3I {

VELMOR_VECTOR3_BUILDERS(eng::Vector3Int, int)

eng::Vector3Int C(eng::Vector3Int v, eng::Vector3Int a, eng::Vector3Int b) noexcept;
bool IsBet(eng::Vector3Int v, eng::Vector3Int a, eng::Vector3Int b) noexcept;

// Folds from the first element; Div truncates, a zero divisor gives 0 in that component.
eng::Vector3Int Scl(std::span<const eng::Vector3Int> arr);
eng::Vector3Int Div(std::span<const eng::Vector3Int> arr);
eng::Vector3Int Min(std::span<const eng::Vector3Int> arr);
eng::Vector3Int Max(std::span<const eng::Vector3Int> arr);
float Dis(std::span<const eng::Vector3Int> arr);

inline eng::Vector3Int FloorI(eng::Vector3 v) noexcept { return eng::Vector3Int::FloorToInt(v); }
inline eng::Vector3Int CeilI(eng::Vector3 v) noexcept { return eng::Vector3Int::CeilToInt(v); }
inline eng::Vector3Int RoundI(eng::Vector3 v) noexcept { return eng::Vector3Int::RoundToInt(v); }

inline float Mag(eng::Vector3Int v) noexcept { return v.magnitude(); }
inline int SqrMag(eng::Vector3Int v) noexcept { return v.sqrMagnitude(); }

}  // namespace Velmor::V3I
