#pragma once
// What a 2D collision callback receives, as data.
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigid_body_2d.hpp"

namespace eng {

class Collision2D {
 public:
  Ref<Collider2D> collider;  // the other collider
  Ref<RigidBody2D> rigidBody;
  Ref<Collider2D> otherCollider;  // the receiver's own
  Ref<RigidBody2D> otherRigidBody;
  Vector2 relativeVelocity;

  // The other party's object: its 2D rigid body's object when it has one, else its collider's.
  Ref<SceneObject> GetSceneObject() const {
    return rigidBody.IsNull() ? collider->GetSceneObject() : rigidBody->GetSceneObject();
  }
};

}  // namespace eng
