/*
 * Keeps a body's settings in plain members and mirrors them into a Bullet body that exists from
 * construction, even while the component is outside the world. Registration with PhysicsWorld
 * follows the owner's active state. Setting mass, velocity or gravity use, or adding a force, also
 * wakes the body, since Bullet does not move a sleeping one. Kinematic bodies have zero mass in
 * Bullet and ignore the velocity and force calls.
 */
#include "engine/physics/rigid_body.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

namespace {

// Floor for the mass given to Bullet, which takes 0 to mean an immovable body.
constexpr float kMinMass = 1e-7f;
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

std::unique_ptr<btRigidBody> MakeBullet() {
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, nullptr, btVector3(1, 1, 1));
  auto body = std::make_unique<btRigidBody>(info);
  body->setFlags(BT_DISABLE_WORLD_GRAVITY);
  body->setSleepingThresholds(kSleepLinear, kSleepAngular);
  return body;
}

// A set bit gives factor 0, which cancels motion on that axis: position bits 2 + 8 give (0, 1, 0).
btVector3 Axes(int bits, int x, int y, int z) {
  return {(bits & x) ? 0.0f : 1.0f, (bits & y) ? 0.0f : 1.0f, (bits & z) ? 0.0f : 1.0f};
}

}  // namespace

RigidBody::RigidBody() : body_(MakeBullet()) {}

// The copy gets its own Bullet body and a fresh sim_, so it starts unregistered. The calls below
// pass on settings that the new Bullet body does not have yet, such as damping.
RigidBody::RigidBody(const RigidBody& other)
    : Component(other), mass_(other.mass_), drag_(other.drag_), useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_), interpolation_(other.interpolation_),
      collisionDetection_(other.collisionDetection_), constraints_(other.constraints_), body_(MakeBullet()) {
  SetDrag(drag_);
  SetIsKinematic(isKinematic_);
  ApplyFactors();
  body_->setLinearVelocity(other.body_->getLinearVelocity());
  body_->setAngularVelocity(other.body_->getAngularVelocity());
}

RigidBody::~RigidBody() {
  if (sim_.inWorld) PhysicsWorld::Get().RemoveBody(*this);
}

// Can be called repeatedly: AddBody and RemoveBody return early when nothing changes.
void RigidBody::UpdateRegistration() {
  const SceneObject* owner = Owner();
  if (owner && owner->InScene() && owner->ActiveInHierarchy() && !IsDestroyed()) PhysicsWorld::Get().AddBody(*this);
  else PhysicsWorld::Get().RemoveBody(*this);
}

void RigidBody::OnDestroying() { PhysicsWorld::Get().RemoveBody(*this); }

void RigidBody::SetMass(float mass) {
  mass_ = mass;
  ApplyMassProps();
}

// Drag 2 gives damping 1 - exp(-2), about 0.865, so half a second multiplies the speed by exp(-1),
// about 0.37, however it is split into steps.
void RigidBody::SetDrag(float drag) {
  drag_ = drag;
  // Bullet scales velocity by (1 - damping)^dt; exp(-drag dt) is the drag law.
  body_->setDamping(1.0f - std::exp(-std::max(drag, 0.0f)), body_->getAngularDamping());
}

void RigidBody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  ApplyGravity();
  body_->activate(true);
}

void RigidBody::SetIsKinematic(bool isKinematic) {
  isKinematic_ = isKinematic;
  btDiscreteDynamicsWorld* world = body_->getBroadphaseHandle() ? &PhysicsWorld::Get().Bullet() : nullptr;
  // Taken out and added again below, so that Bullet files it anew and the pair filter sees the new
  // isKinematic_.
  if (world) world->removeRigidBody(body_.get());
  int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body_->setCollisionFlags(flags);
  // Forced, because setActivationState does not leave DISABLE_DEACTIVATION when a body turns
  // dynamic again.
  body_->forceActivationState(isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  if (isKinematic) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  ApplyMassProps();
  if (world) {
    world->addRigidBody(body_.get());
    ApplyGravity();
  }
}

void RigidBody::SetConstraints(int bits) {
  constraints_ = bits;
  ApplyFactors();
}

void RigidBody::ApplyFactors() {
  using C = RigidBodyConstraints;
  body_->setLinearFactor(Axes(constraints_, C::kFreezePositionX, C::kFreezePositionY, C::kFreezePositionZ));
  body_->setAngularFactor(Axes(constraints_, C::kFreezeRotationX, C::kFreezeRotationY, C::kFreezeRotationZ));
}

void RigidBody::ApplyMassProps() {
  btVector3 inertia(0, 0, 0);
  const float mass = isKinematic_ ? 0.0f : std::max(mass_, kMinMass);
  const btCollisionShape* shape = body_->getCollisionShape();
  if (!isKinematic_) {
    // An empty compound has no usable inertia, so a body without child shapes gets a tenth of its
    // mass on each axis: mass 2 gives 0.2.
    if (shape && !sim_.byChild.empty()) shape->calculateLocalInertia(mass, inertia);
    else inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
  }
  body_->setMassProps(mass, inertia);
  body_->updateInertiaTensor();
  body_->activate(true);
}

void RigidBody::ApplyGravity() {
  const Vector3 g = useGravity_ ? PhysicsWorld::Get().Gravity() : Vector3::zero;
  body_->setGravity(ToBullet(g));
}

Vector3 RigidBody::Velocity() const { return FromBullet(body_->getLinearVelocity()); }

void RigidBody::SetVelocity(Vector3 velocity) {
  if (isKinematic_) return;
  body_->setLinearVelocity(ToBullet(velocity));
  body_->activate(true);
}

Vector3 RigidBody::AngularVelocity() const { return FromBullet(body_->getAngularVelocity()); }

void RigidBody::SetAngularVelocity(Vector3 velocity) {
  if (isKinematic_) return;
  body_->setAngularVelocity(ToBullet(velocity));
  body_->activate(true);
}

Vector3 RigidBody::WorldCenterOfMass() const {
  // While registered this is Bullet's position, which follows a changed transform only at the next
  // sync.
  if (sim_.inWorld) return FromBullet(body_->getCenterOfMassPosition());
  const Transform& t = GetSceneObject()->TransformRaw();
  return t.Position() + t.Rotation() * sim_.centreOfMass;
}

// Only stored: BeforeStep applies it and AfterStep clears it, so the last call before a step wins.
void RigidBody::MovePosition(Vector3 position) { sim_.move = position; }

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  // Bullet divides by mass, so the two mass-independent modes multiply by it first: acceleration 3
  // on mass 4 applies force 12. Forces act over the next step, while impulses change the velocity
  // at once.
  const float mass = std::max(mass_, kMinMass);
  switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(ToBullet(force)); break;
    case ForceMode::Acceleration: body_->applyCentralForce(ToBullet(force * mass)); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(ToBullet(force)); break;
    case ForceMode::VelocityChange: body_->applyCentralImpulse(ToBullet(force * mass)); break;
  }
  body_->activate(true);
}

void RigidBody::AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier, ForceMode mode) {
  const Vector3 target = WorldCenterOfMass();
  const float distance = Vector3::Distance(target, centre);
  if (radius > 0.0f && distance > radius) return;
  // Distance is measured from the true centre; only the direction uses the lowered one. Force 100
  // with radius 10 at distance 4 becomes 60.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  const Vector3 from = centre - Vector3(0.0f, upwardsModifier, 0.0f);
  AddForce((target - from).normalized() * (force * falloff), mode);
}

bool RigidBody::IsSleeping() const { return sim_.inWorld && !isKinematic_ && !body_->isActive(); }

void RigidBody::WakeUp() { body_->activate(true); }

}  // namespace eng
