/*
 * Builds the Bullet sphere and its volume from the local radius and the transform's scale.
 */
#include "engine/physics/sphere_collider.hpp"

#include <algorithm>
#include <numbers>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/shape_size.hpp"

namespace eng {

ColliderShape SphereCollider::BuildShape(Vector3 scale) const {
  const Vector3 s = AbsScale(scale);
  // Radius 0.5 under scale (1, -3, 2) gives 1.5.
  const float r = ShapeSize(radius_ * std::max({s.x, s.y, s.z}));
  ColliderShape out;
  out.shape = std::make_unique<btSphereShape>(r);
  out.volume = 4.0f / 3.0f * std::numbers::pi_v<float> * r * r * r;
  return out;
}

}  // namespace eng
