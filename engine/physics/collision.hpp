#pragma once
// What a collision callback receives: the other party of the contact, seen from the receiver.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/contact_point.hpp"

namespace eng {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

class Collision {
 public:
  Ref<Collider> collider;    // the other collider
  Ref<RigidBody> rigidBody;  // its rigid body, or null
  std::vector<ContactPoint> contacts;  // empty in an exit
  // The receiver's velocity minus the other's, as the step began.
  Vector3 relativeVelocity;

  // The other party's object: its rigid body's object when it has one, else its collider's.
  Ref<SceneObject> GetSceneObject() const;
  Ref<Transform> GetTransform() const;
};

}  // namespace eng
