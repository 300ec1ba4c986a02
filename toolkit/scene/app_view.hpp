#pragma once
// A: whether a point lies within a transform's view: nearer than dis and within ang degrees to either side of
// its forward axis in its local XZ plane.
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/data/transform_record.hpp"

namespace Velmor::A {

bool IsEnemyEnter(const Tf& tf, eng::Vector3 enemyPos, float dis = 1.5f, float ang = 45.0f);
// On the transform's local values (world values at the root).
bool IsEnemyEnter(const eng::Ref<eng::Transform>& tf, eng::Vector3 enemyPos, float dis = 1.5f, float ang = 45.0f);

}  // namespace Velmor::A
