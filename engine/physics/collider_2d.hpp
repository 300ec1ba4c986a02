#pragma once
// A 2D collider, as data: nothing simulates it.
#include "engine/core/component.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics/rigid_body_2d.hpp"

namespace eng {

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset;

  // The 2D rigid body on this object or the nearest ancestor, or null.
  Ref<RigidBody2D> AttachedRigidBody() const { return GetComponentInParent<RigidBody2D>(); }
};

}  // namespace eng
