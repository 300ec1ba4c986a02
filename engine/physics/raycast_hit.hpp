#pragma once
// The closest hit of a ray or sphere cast.
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

class Collider;
class RigidBody;
class Transform;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  // Along the cast direction, from its origin (for a sphere cast, to the sphere's centre at the hit).
  float distance = 0.0f;

  // The hit collider's rigid body, or null.
  Ref<RigidBody> GetRigidBody() const;
  Ref<Transform> GetTransform() const;
};

}  // namespace eng
