/*
 * Keeps a collider's membership of the physics world in step with its state. Enabling, attaching
 * and hierarchy changes all lead to UpdateRegistration, which works out afresh whether the
 * collider belongs there. Shape changes only raise a version number.
 */
#include "engine/physics/collider.hpp"

#include <btBulletDynamicsCommon.h>

#include "engine/core/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace eng {

Collider::Collider() = default;

// Leaves out the simulation state and ownsMaterial_, so a copy starts unregistered and shares the
// material until it asks for its own.
Collider::Collider(const Collider& other)
    : Component(other),
      enabled_(other.enabled_),
      isTrigger_(other.isTrigger_),
      material_(other.material_),
      centre_(other.centre_) {}

Collider::~Collider() {
  // Covers a collider destroyed while still registered, so the world keeps no pointer to it.
  if (sim_.inWorld) PhysicsWorld::Get().RemoveCollider(*this, false);
}

void Collider::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRegistration();
}

void Collider::SetIsTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  ShapeChanged();
}

Ref<PhysicMaterial> Collider::OwnMaterial() {
  // Once owned, later calls return the same copy; SetMaterial clears the flag.
  if (material_.IsNull() || ownsMaterial_) return material_;
  const detail::AssetLifeScope life(detail::LifeFor(*this));  // the copy is this collider's
  auto copy = MakeRef<PhysicMaterial>(*material_);
  copy->SetName(material_->Name() + u" (Instance)");
  material_ = std::move(copy);
  ownsMaterial_ = true;
  return material_;
}

Ref<RigidBody> Collider::AttachedRigidBody() const { return Ref<RigidBody>::FromThis(sim_.body); }

void Collider::OnDestroying() { PhysicsWorld::Get().RemoveCollider(*this, !Engine::TearingDown()); }

void Collider::UpdateRegistration() {
  const SceneObject* owner = Owner();
  // All conditions must hold; losing any one removes the collider.
  const bool live = enabled_ && owner && owner->InScene() && owner->ActiveInHierarchy() && !IsDestroyed();
  if (live) PhysicsWorld::Get().AddCollider(*this);
  else PhysicsWorld::Get().RemoveCollider(*this, !Engine::TearingDown());
}

}  // namespace eng
