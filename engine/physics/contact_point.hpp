#pragma once
// One point of a contact, seen from one of the two colliders.
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

class Collider;

struct ContactPoint {
  Vector3 point;
  // Unit normal pointing from the other collider toward this one.
  Vector3 normal;
  // Negative while the shapes overlap.
  float separation = 0.0f;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

}  // namespace eng
