#pragma once
// Scaled shape dimensions, kept above a tiny positive floor so that a zero scale leaves a valid shape.
#include <algorithm>
#include <cmath>

#include "engine/math/vector3.hpp"

namespace eng {

inline constexpr float kMinShapeSize = 1e-5f;

inline float ShapeSize(float size) noexcept { return std::max(std::fabs(size), kMinShapeSize); }
inline Vector3 AbsScale(Vector3 scale) noexcept { return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}; }

}  // namespace eng
