/*
 * Resolves the other party's object, preferring its rigid body, which may sit on an ancestor of
 * the collider. Without a body, collider must be set.
 */
#include "engine/physics/collision.hpp"

#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace eng {

Ref<SceneObject> Collision::GetSceneObject() const {
  if (!rigidBody.IsNull()) return rigidBody->GetSceneObject();
  return collider->GetSceneObject();
}

Ref<Transform> Collision::GetTransform() const { return GetSceneObject()->GetTransform(); }

}  // namespace eng
