/*
 * Tests distance first and heading second, both on the transform record; the Transform overload
 * converts and delegates.
 */
#include "toolkit/scene/app_view.hpp"

#include "toolkit/data/transform_casts.hpp"
#include "toolkit/values/angles.hpp"
#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/vector3_helpers.hpp"

namespace Velmor::A {

bool IsEnemyEnter(const Tf& tf, eng::Vector3 enemyPos, float dis, float ang) {
  // The negated test also refuses a NaN distance; a distance equal to dis is outside.
  if (!(eng::Vector3::Distance(tf->p, enemyPos) < dis)) return false;
  // Wrapped so that left and right differ only in sign: 350 degrees counts as -10.
  const float heading = M::Rep_(Ang::LookD(V3::O, tf.InvPnt(enemyPos)), -180.0f, 180.0f);
  return M::IsBet(heading, -ang, ang);
}

bool IsEnemyEnter(const eng::Ref<eng::Transform>& tf, eng::Vector3 enemyPos, float dis, float ang) {
  return IsEnemyEnter(ExtTypeCast::Tf(*tf, eng::Space::Self, false), enemyPos, dis, ang);
}

}  // namespace Velmor::A
