#include "engine/physics/capsule_collider.hpp"

#include <algorithm>
#include <numbers>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/shape_size.hpp"

namespace eng {

ColliderShape CapsuleCollider::BuildShape(Vector3 scale) const {
  const Vector3 s = AbsScale(scale);
  const int axis = direction_ == 0 || direction_ == 2 ? direction_ : 1;
  const float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
  const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  const float r = ShapeSize(radius_ * across);
  // Bullet's height is the straight part between the two caps.
  const float straight = std::max(std::fabs(height_) * along - 2.0f * r, 0.0f);
  ColliderShape out;
  // A capsule with no straight part is a ball: Bullet's sphere pairs are far cheaper than its general convex path.
  if (straight == 0.0f) out.shape = std::make_unique<btSphereShape>(r);
  else if (axis == 0) out.shape = std::make_unique<btCapsuleShapeX>(r, straight);
  else if (axis == 1) out.shape = std::make_unique<btCapsuleShape>(r, straight);
  else out.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
  const float pi = std::numbers::pi_v<float>;
  out.volume = pi * r * r * straight + 4.0f / 3.0f * pi * r * r * r;
  return out;
}

}  // namespace eng
