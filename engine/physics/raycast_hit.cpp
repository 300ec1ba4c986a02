/*
 * Follows the hit's collider to its body or transform, so both lookups need a hit with collider
 * set.
 */
#include "engine/physics/raycast_hit.hpp"

#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace eng {

Ref<RigidBody> RaycastHit::GetRigidBody() const { return collider->AttachedRigidBody(); }

Ref<Transform> RaycastHit::GetTransform() const { return collider->GetTransform(); }

}  // namespace eng
