#pragma once
// V3I: constants, factories, range tests, folds, lengths and float-to-int conversions of integer
// 3D vectors. Integer arithmetic wraps.
#include <span>

#include "engine/math/vector3.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/values/sign_letters.hpp"

namespace Velmor::V3I {

inline constexpr eng::Vector3Int O{0, 0, 0};
inline constexpr eng::Vector3Int I{1, 1, 1};
inline constexpr eng::Vector3Int l{-1, 0, 0};
inline constexpr eng::Vector3Int r{1, 0, 0};
inline constexpr eng::Vector3Int d{0, -1, 0};
inline constexpr eng::Vector3Int u{0, 1, 0};
inline constexpr eng::Vector3Int b{0, 0, -1};
inline constexpr eng::Vector3Int f{0, 0, 1};
#define VELMOR_V3I_PATTERN(L1, L2, L3) \
  inline constexpr eng::Vector3Int L1##L2##L3{VELMOR_SIGN_##L1, VELMOR_SIGN_##L2, VELMOR_SIGN_##L3};
VELMOR_SIGN_PATTERNS3(VELMOR_V3I_PATTERN)
#undef VELMOR_V3I_PATTERN

constexpr eng::Vector3Int X(int x) noexcept { return {x, 0, 0}; }
constexpr eng::Vector3Int Y(int y) noexcept { return {0, y, 0}; }
constexpr eng::Vector3Int Z(int z) noexcept { return {0, 0, z}; }
constexpr eng::Vector3Int Xy(int x, int y) noexcept { return {x, y, 0}; }
constexpr eng::Vector3Int Xz(int x, int z) noexcept { return {x, 0, z}; }
constexpr eng::Vector3Int Yz(int y, int z) noexcept { return {0, y, z}; }
constexpr eng::Vector3Int Xy(int v) noexcept { return {v, v, 0}; }
constexpr eng::Vector3Int Xz(int v) noexcept { return {v, 0, v}; }
constexpr eng::Vector3Int Yz(int v) noexcept { return {0, v, v}; }
constexpr eng::Vector3Int V(int x, int y, int z) noexcept { return {x, y, z}; }
constexpr eng::Vector3Int V(int v) noexcept { return {v, v, v}; }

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
