/*
 * Defines the range functions and folds of the 2D and 3D integer vectors. The range functions work
 * axis by axis through the scalar functions of M, while the folds pass their span on to the shared
 * detail functions, so a change there affects both dimensions.
 */
#include "toolkit/values/int_vector2_helpers.hpp"
#include "toolkit/values/int_vector3_helpers.hpp"
#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/vector_components.hpp"

namespace Velmor {

namespace {

// Gives AllOf a single function with fixed int parameters, so no overload has to be chosen when it
// is passed; the treatment of the limits is that of M::IsBet.
bool Between(int x, int a, int b) noexcept { return M::IsBet(x, a, b); }

}  // namespace

namespace V2I {

// Each axis uses only its own components of a and b, so one axis cannot affect another.
eng::Vector2Int C(eng::Vector2Int v, eng::Vector2Int a, eng::Vector2Int b) noexcept {
  return {M::C_(v.x, a.x, b.x), M::C_(v.y, a.y, b.y)};
}
bool IsBet(eng::Vector2Int v, eng::Vector2Int a, eng::Vector2Int b) noexcept { return detail::AllOf(v, a, b, Between); }
eng::Vector2Int Scl(std::span<const eng::Vector2Int> arr) { return detail::FoldScl(arr); }
// Order matters, as each step truncates: (100, 90), (5, 3), (2, 4) goes through (20, 30) to (10,
// 7).
eng::Vector2Int Div(std::span<const eng::Vector2Int> arr) { return detail::FoldDiv(arr); }
eng::Vector2Int Min(std::span<const eng::Vector2Int> arr) { return detail::FoldMin(arr); }
eng::Vector2Int Max(std::span<const eng::Vector2Int> arr) { return detail::FoldMax(arr); }
float Dis(std::span<const eng::Vector2Int> arr) { return detail::FoldDis(arr); }

}  // namespace V2I

namespace V3I {

eng::Vector3Int C(eng::Vector3Int v, eng::Vector3Int a, eng::Vector3Int b) noexcept {
  return {M::C_(v.x, a.x, b.x), M::C_(v.y, a.y, b.y), M::C_(v.z, a.z, b.z)};
}
bool IsBet(eng::Vector3Int v, eng::Vector3Int a, eng::Vector3Int b) noexcept { return detail::AllOf(v, a, b, Between); }
eng::Vector3Int Scl(std::span<const eng::Vector3Int> arr) { return detail::FoldScl(arr); }
eng::Vector3Int Div(std::span<const eng::Vector3Int> arr) { return detail::FoldDiv(arr); }
eng::Vector3Int Min(std::span<const eng::Vector3Int> arr) { return detail::FoldMin(arr); }
eng::Vector3Int Max(std::span<const eng::Vector3Int> arr) { return detail::FoldMax(arr); }
float Dis(std::span<const eng::Vector3Int> arr) { return detail::FoldDis(arr); }

}  // namespace V3I

}  // namespace Velmor
