#pragma once
// Hpm: ballistic paths without drag under the scene's gravity (its y component, read at every call). Heights are
// measured from the start point up to the apex. Unreachable targets give NaN; nothing throws.
#include <vector>

#include "engine/math/vector3.hpp"

namespace Velmor::Hpm {

// a + v0 * time + up * (g * time² / 2).
eng::Vector3 Pnt(eng::Vector3 a, eng::Vector3 v0, float time);
// a, then the points at i * time / n for i = 1 .. n; n <= 0 gives [a].
std::vector<eng::Vector3> Pnts(eng::Vector3 a, eng::Vector3 v0, float time, int n);
// The apex height above the start.
float V0_H(eng::Vector3 v0);
// Degrees between v0 and its horizontal part, negative when v0 points down.
float V0_Ang(eng::Vector3 v0);
// The velocity from a over an apex h above a down onto b; time gets the flight time, ang the (unsigned) angle.
eng::Vector3 H_V0(eng::Vector3 a, eng::Vector3 b, float h, float& time, float& ang);
eng::Vector3 H_V0(eng::Vector3 a, eng::Vector3 b, float h);
// The velocity from a at the launch angle ang (degrees) onto b; time gets the flight time, h the apex height.
eng::Vector3 Ang_V0(eng::Vector3 a, eng::Vector3 b, float ang, float& time, float& h);
eng::Vector3 Ang_V0(eng::Vector3 a, eng::Vector3 b, float ang);

}  // namespace Velmor::Hpm
