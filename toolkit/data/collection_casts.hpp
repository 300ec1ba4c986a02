#pragma once
// ExtTypeCast: new arrays and lists from any sequence, and lists of 2D and 3D points turned into
// each other.
#include <ranges>
#include <vector>

#include "engine/math/vector3.hpp"

namespace Velmor::ExtTypeCast {

template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> Arr(const R& a) {
  return std::vector<std::ranges::range_value_t<R>>(std::ranges::begin(a), std::ranges::end(a));
}
template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> List(const R& a) {
  return Arr(a);
}

// (x, y) and (x, z) of 3D points; (x, y, 0) of 2D points; 2D points laid on the plane at height y.
std::vector<eng::Vector2> ListV2(const std::vector<eng::Vector3>& a);
std::vector<eng::Vector2> ListXz(const std::vector<eng::Vector3>& a);
std::vector<eng::Vector3> ListV3(const std::vector<eng::Vector2>& a);
std::vector<eng::Vector3> ListXz(const std::vector<eng::Vector2>& a, float y);

}  // namespace Velmor::ExtTypeCast
