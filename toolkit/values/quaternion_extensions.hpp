#pragma once
// ExtQ: operations on a quaternion as its own.
#include "engine/core/text.hpp"
#include "engine/math/quaternion.hpp"
#include "toolkit/values/culture.hpp"

namespace Velmor::ExtQ {

inline eng::Quaternion Nor(eng::Quaternion a) noexcept { return a.normalized(); }
inline eng::Quaternion Inv(eng::Quaternion a) noexcept { return eng::Quaternion::Inverse(a); }
// Euler angles in degrees, each in [0, 360).
inline eng::Vector3 E(eng::Quaternion a) noexcept { return a.eulerAngles(); }
// "(x, y, z, w)" in the float text.
eng::String S(eng::Quaternion a, const Culture& culture = Culture::Invariant());

}  // namespace Velmor::ExtQ
