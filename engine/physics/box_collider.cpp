/*
 * Builds a Bullet box from the scaled size; Bullet takes half extents, hence the factor 0.5.
 */
#include "engine/physics/box_collider.hpp"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/shape_size.hpp"

namespace eng {

ColliderShape BoxCollider::BuildShape(Vector3 scale) const {
  const Vector3 half = Vector3::Scale(AbsScale(size_), AbsScale(scale)) * 0.5f;
  ColliderShape out;
  out.shape = std::make_unique<btBoxShape>(btVector3(ShapeSize(half.x), ShapeSize(half.y), ShapeSize(half.z)));
  // Eight times the product of the halves is the full volume: a 2 x 1 x 1 box gives 8 * 1 * 0.5 *
  // 0.5 = 2.
  out.volume = 8.0f * half.x * half.y * half.z;
  return out;
}

}  // namespace eng
