/*
 * Runs the physics scene on Bullet. Each step copies scene changes into Bullet, simulates, writes
 * the poses back to the transforms and then updates the contact tracker. A solid collider under a
 * registered body becomes part of that body's shape, while a trigger or a collider with no body
 * above it gets a collision object of its own. Scene changes are found by comparing with values
 * kept in each component's sim_, so code that changes Bullet must refresh those too. Bullet puts a
 * body's origin at its centre of mass, hence the offsets when body poses are copied.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_islands.hpp"
#include "engine/physics/physics_state.hpp"
#include "engine/physics/rigid_body.hpp"

namespace eng {

namespace {

// Resting bodies can sit slightly apart, so WakeArea widens its box by this much: 0 to 1 is
// searched from -0.05 to 1.05.
constexpr float kWakeMargin = 0.05f;

// Replaces Bullet's default product: 0.2 against 0.6 gives 0.4 here instead of 0.12.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// A missing collider or material falls back to the defaults. Sync runs this again, so edits to a
// material reach Bullet without a rebuild.
void ApplyMaterial(btCollisionObject& object, const Collider* collider) {
  const PhysicMaterial* material = collider ? collider->Material().Raw() : nullptr;
  object.setFriction(material ? material->friction : PhysicMaterial::kDefaultFriction);
  object.setRestitution(material ? material->bounciness : PhysicMaterial::kDefaultBounciness);
}

template <class T>
void EraseValue(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Pose of a collider's shape relative to a body object's position and axes.
struct RelativePose {
  Vector3 position;
  Quaternion rotation;
};
// Undoes the body's rotation and position but not its scale, so offsets are in world units along
// the body's axes. An unrotated body at (10, 0, 0) and a shape centre at (12, 1, 0) give (2, 1,
// 0).
RelativePose RelativeTo(const Transform& body, const Transform& shape, Vector3 centre) {
  const Quaternion inverse = Quaternion::Inverse(body.Rotation());
  return {inverse * (shape.TransformPoint(centre) - body.Position()), inverse * shape.Rotation()};
}

}  // namespace

// Constant-time removal: the last item takes the freed slot and learns its new index. Removing
// slot 1 of four moves the item in slot 3 there, so order is not kept. The item must be in the
// list.
template <class T>
void PhysicsWorld::EraseSwap(std::vector<T*>& list, T& item) {
  const std::size_t slot = item.sim_.slot;
  list[slot] = list.back();
  list[slot]->sim_.slot = slot;
  list.pop_back();
}

PhysicsWorld& PhysicsWorld::Get() {
  auto& world = detail::ModuleState<detail::PhysicsState>().world;
  if (!world) world = std::make_unique<PhysicsWorld>();
  return *world;
}

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<ContactIslandWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                  configuration_.get())) {
  layerMasks_.fill(~0u);
  // Set before anything is added, since pairs are screened as they form.
  filter_.owner = this;
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  world_->setGravity(ToBullet(gravity_));
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  // Bodies that sleep keep their bounds; every move of ours updates the bounds it changes.
  world_->setForceUpdateAllAabbs(false);
  world_->getSolverInfo().m_numIterations = kSolverIterations;
}

// Components still registered here live on, so their sim_ is reset. With inWorld false, a body's
// destructor no longer calls into the world.
PhysicsWorld::~PhysicsWorld() {
  for (Collider* collider : colliders_) {
    if (collider->sim_.object) world_->removeCollisionObject(collider->sim_.object.get());
    collider->sim_ = {};
  }
  for (RigidBody* body : bodies_) {
    world_->removeRigidBody(body->body_.get());
    body->body_->setCollisionShape(nullptr);
    for (Collider* collider : body->sim_.colliders) collider->sim_.shape = {};
    body->sim_ = {};
  }
}

void PhysicsWorld::InstallStep() {
  Engine::SetPhysicsStep([](float dt) { PhysicsWorld::Get().Step(dt); });
}

// Registration

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.sim_.inWorld) return;
  if (colliders_.empty() && bodies_.empty()) InstallStep();
  collider.sim_.inWorld = true;
  collider.sim_.slot = colliders_.size();
  colliders_.push_back(&collider);
  Attach(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool exitPairs) {
  if (!collider.sim_.inWorld) return;
  // Pairs end first, so exit callbacks run with the collider still attached.
  tracker_.Drop(collider, exitPairs);
  if (!collider.sim_.inWorld) return;  // an exit callback may have removed it already
  Detach(collider);
  collider.sim_.inWorld = false;
  EraseSwap(colliders_, collider);
}

void PhysicsWorld::AddBody(RigidBody& body) {
  if (body.sim_.inWorld) return;
  if (colliders_.empty() && bodies_.empty()) InstallStep();
  body.sim_.inWorld = true;
  body.sim_.slot = bodies_.size();
  bodies_.push_back(&body);
  body.sim_.layer = body.Owner()->Layer();
  // Takes over colliders from a body higher up or from static objects. OwnerBody accepts only
  // registered bodies, so inWorld has to be set by now.
  ReassignColliders(body, nullptr);
  RebuildBody(body);
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
  if (!body.sim_.inWorld) return;
  btRigidBody& bullet = *body.body_;
  // Bodies that rested on this one are woken once it is gone, or they would sleep on in mid-air.
  if (bullet.getBroadphaseHandle()) {
    btVector3 min, max;
    bullet.getAabb(min, max);
    world_->removeRigidBody(&bullet);
    WakeArea(min, max);
  }
  // Must be false before the colliders move: Attach looks for an owner without an exclusion and
  // would pick this body again, and Detach would rebuild it.
  body.sim_.inWorld = false;
  EraseSwap(bodies_, body);
  ReassignColliders(body, &body);
  bullet.setCollisionShape(nullptr);
  body.sim_.compound.reset();
  body.sim_.byChild.clear();
}

// Finds the nearest registered body on the collider's own object or an ancestor; null makes the
// collider static. An unregistered or excluded body is passed over, so one higher up can take its
// place.
RigidBody* PhysicsWorld::OwnerBody(const Collider& collider, const RigidBody* excluded) const {
  for (const Transform* t = &collider.Owner()->TransformRaw(); t; t = t->ParentRaw()) {
    RigidBody* body = t->Owner()->GetComponent<RigidBody>().Raw();
    if (body && body != excluded && body->sim_.inWorld) return body;
  }
  return nullptr;
}

void PhysicsWorld::ReassignColliders(RigidBody& body, const RigidBody* excluded) {
  // Colliders whose owner stays the same are left alone, such as those under a nested body of
  // their own.
  for (const Ref<Collider>& collider : body.Owner()->GetComponentsInChildren<Collider>(true)) {
    Collider& c = *collider.Raw();
    if (!c.sim_.inWorld || OwnerBody(c, excluded) == c.sim_.body) continue;
    Detach(c);
    Attach(c);
  }
}

// A solid collider under a body only joins its list and marks the shape dirty for RebuildBody. A
// trigger under a body gets a kinematic object that follows it, and a collider without a body gets
// a static one.
void PhysicsWorld::Attach(Collider& collider) {
  RigidBody* body = OwnerBody(collider, nullptr);
  Collider::Sim& sim = collider.sim_;
  sim.body = body;
  sim.listenStamp = 0;  // the body's object may hear of its pairs
  sim.trigger = collider.isTrigger_;
  sim.layer = collider.Owner()->Layer();
  if (body && !sim.trigger) {
    body->sim_.colliders.push_back(&collider);
    body->sim_.shapeDirty = true;
    return;
  }
  if (body) body->sim_.triggers.push_back(&collider);
  const Transform& t = collider.Owner()->TransformRaw();
  sim.scale = t.LossyScale();
  // Recorded even when no shape results, so SyncCollider tries again only after a tracked value
  // changes.
  sim.version = collider.shapeVersion_;
  sim.shape = collider.BuildShape(sim.scale);
  sim.position = t.Position();
  sim.rotation = t.Rotation();
  if (!sim.shape.shape) return;
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(sim.shape.shape.get());
  // The pair filter reads these along with sim.body, sim.trigger and sim.layer once the object is
  // added, so all are set before AddObject.
  object->setUserPointer(&collider);
  object->setUserIndex(static_cast<int>(SimKind::Collider));
  int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (sim.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  // A static object sleeps, so that Bullet skips its pairs with sleeping bodies.
  object->setActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  object->setWorldTransform(ToBullet(sim.rotation, t.TransformPoint(collider.ShapeCentre())));
  ApplyMaterial(*object, &collider);
  AddObject(*object);
  sim.object = std::move(object);
}

// Undoes Attach from the recorded sim.body and sim.trigger, because the component's own values may
// have changed already.
void PhysicsWorld::Detach(Collider& collider) {
  Collider::Sim& sim = collider.sim_;
  if (sim.object) {
    RemoveObject(*sim.object);
    sim.object.reset();
  }
  RigidBody* body = sim.body;
  sim.body = nullptr;
  sim.listenStamp = 0;
  if (body && !sim.trigger) {
    EraseValue(body->sim_.colliders, &collider);
    // The body's shape refers to this collider's: rebuild it before the shape goes.
    if (body->sim_.inWorld) RebuildBody(*body);
  } else if (body) {
    EraseValue(body->sim_.triggers, &collider);
  }
  sim.shape = {};
  sim.compoundIndex = -1;
}

void PhysicsWorld::AddObject(btCollisionObject& object) {
  world_->addCollisionObject(&object);
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  WakeArea(min, max);
}

void PhysicsWorld::RemoveObject(btCollisionObject& object) {
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  world_->removeCollisionObject(&object);
  WakeArea(min, max);
}

// A sleeping body does not react by itself when its support moves or goes away, so changes to the
// world around it call this.
void PhysicsWorld::WakeArea(const btVector3& min, const btVector3& max) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      if (auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject)))
        if (!body->isStaticOrKinematicObject()) body->activate(true);
      return true;
    }
  } waker;
  const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
  broadphase_->aabbTest(min - margin, max + margin, waker);
}

// Bodies

void PhysicsWorld::RebuildBody(RigidBody& body) {
  btRigidBody& bullet = *body.body_;
  // Out of the world first, because the loop below replaces shapes that the body still points to.
  if (bullet.getBroadphaseHandle()) world_->removeRigidBody(&bullet);
  RigidBody::Sim& sim = body.sim_;
  const Transform& t = body.Owner()->TransformRaw();
  const Vector3 position = t.Position();
  const Quaternion rotation = t.Rotation();

  struct Child {
    Collider* collider;
    RelativePose pose;
  };
  std::vector<Child> children;
  float volume = 0.0f;
  Vector3 weighted;
  for (Collider* collider : sim.colliders) {
    Collider::Sim& cs = collider->sim_;
    const Transform& ct = collider->Owner()->TransformRaw();
    cs.scale = ct.LossyScale();
    cs.version = collider->shapeVersion_;
    cs.shape = collider->BuildShape(cs.scale);
    cs.compoundIndex = -1;
    cs.chain.Record(ct, t);
    const RelativePose pose = RelativeTo(t, ct, collider->ShapeCentre());
    if (!cs.shape.shape) continue;
    children.push_back({collider, pose});
    volume += cs.shape.volume;
    weighted += pose.position * cs.shape.volume;
  }
  // Centre of mass weighted by volume: volume 1 at x = 0 and volume 3 at x = 4 give 12 / 4 = 3. If
  // the volumes add up to zero, the plain average of the positions avoids a division by zero.
  Vector3 centre;
  if (!children.empty()) {
    if (volume > 0.0f) {
      centre = weighted / volume;
    } else {
      for (const Child& child : children) centre += child.pose.position;
      centre /= static_cast<float>(children.size());
    }
  }

  sim.byChild.clear();
  // Kept alive until the Bullet body points at its new shape.
  std::unique_ptr<btCompoundShape> previous = std::move(sim.compound);
  // A single unrotated shape is used without a compound. The body's origin is then the shape's
  // centre, so centre takes that exact position instead of the rounded quotient above.
  if (children.size() == 1 && children[0].pose.rotation == Quaternion::identity) {
    centre = children[0].pose.position;
    bullet.setCollisionShape(children[0].collider->sim_.shape.shape.get());
    children[0].collider->sim_.compoundIndex = 0;
    sim.byChild.push_back(children[0].collider);
  } else {
    // Without children this is an empty compound, because Bullet's addRigidBody skips a body that
    // has no shape. Children are placed relative to the centre of mass: with a centre of 3, those
    // at 0 and 4 go to -3 and 1.
    sim.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(children.size()));
    for (const Child& child : children) {
      child.collider->sim_.compoundIndex = sim.compound->getNumChildShapes();
      sim.compound->addChildShape(ToBullet(child.pose.rotation, child.pose.position - centre),
                                  child.collider->sim_.shape.shape.get());
      // Kept in step with the compound's child indices, by which ColliderOf finds the collider.
      sim.byChild.push_back(child.collider);
    }
    bullet.setCollisionShape(sim.compound.get());
  }
  previous.reset();
  sim.centreOfMass = centre;
  ApplyMaterial(bullet, children.empty() ? nullptr : children[0].collider);
  // Inertia depends on the shape and on byChild, so both are set before this.
  body.ApplyMassProps();

  const btTransform pose = ToBullet(rotation, position + rotation * centre);
  bullet.setWorldTransform(pose);
  // With both transforms equal, Bullet derives no velocity for a kinematic body from the jump.
  bullet.setInterpolationWorldTransform(pose);
  sim.position = position;
  sim.rotation = rotation;
  sim.layer = body.Owner()->Layer();
  sim.shapeDirty = false;
  bullet.setUserPointer(&body);
  bullet.setUserIndex(static_cast<int>(SimKind::Body));
  world_->addRigidBody(&bullet);
  body.ApplyGravity();
  bullet.activate(true);
  btVector3 min, max;
  bullet.getAabb(min, max);
  WakeArea(min, max);
}

// Synchronisation

void PhysicsWorld::Sync() {
  if (matrixDirty_) ReaddAll();
  // Owner bodies change by registration (handled there) or by a parent change somewhere.
  const std::uint64_t epoch = Transform::HierarchyEpoch();
  const bool reparented = epoch != hierarchyEpoch_;
  hierarchyEpoch_ = epoch;
  // Colliders go first: they mark a body's shape dirty, and the body pass then rebuilds it within
  // the same sync.
  for (std::size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i], reparented);
  for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
}

void PhysicsWorld::SyncCollider(Collider& collider, bool reparented) {
  Collider::Sim& sim = collider.sim_;
  const Transform& t = collider.Owner()->TransformRaw();
  const Vector3 scale = t.LossyScale();
  const bool reshape = sim.version != collider.shapeVersion_ || !Vector3::ExactlyEqual(scale, sim.scale);
  if (sim.trigger != collider.isTrigger_ || (reparented && OwnerBody(collider, nullptr) != sim.body)) {
    Detach(collider);
    Attach(collider);
    return;
  }
  // The layer is not compared here, because a joined collider pairs under its body's layer.
  if (sim.body && !sim.trigger) {
    if (reshape || !sim.chain.Matches(t, sim.body->Owner()->TransformRaw())) sim.body->sim_.shapeDirty = true;
    return;
  }
  if (reshape || collider.Owner()->Layer() != sim.layer) {
    Detach(collider);
    Attach(collider);
    return;
  }
  if (!sim.object) return;
  ApplyMaterial(*sim.object, &collider);
  const Vector3 position = t.Position();
  const Quaternion rotation = t.Rotation();
  if (Vector3::ExactlyEqual(position, sim.position) && Quaternion::ExactlyEqual(rotation, sim.rotation)) return;
  btVector3 min, max;
  sim.object->getCollisionShape()->getAabb(sim.object->getWorldTransform(), min, max);
  // A static object wakes the bodies at its old place, which may lose support, and later those at
  // the new one. A trigger following a body wakes nothing.
  if (!sim.body) WakeArea(min, max);
  sim.object->setWorldTransform(ToBullet(rotation, t.TransformPoint(collider.ShapeCentre())));
  world_->updateSingleAabb(sim.object.get());
  sim.object->getCollisionShape()->getAabb(sim.object->getWorldTransform(), min, max);
  if (!sim.body) WakeArea(min, max);
  sim.position = position;
  sim.rotation = rotation;
}

void PhysicsWorld::SyncBody(RigidBody& body) {
  RigidBody::Sim& sim = body.sim_;
  btRigidBody& bullet = *body.body_;
  if (sim.shapeDirty || body.Owner()->Layer() != sim.layer) {
    RebuildBody(body);
    return;
  }
  if (!sim.byChild.empty()) ApplyMaterial(bullet, sim.byChild.front());
  const Transform& t = body.Owner()->TransformRaw();
  const Vector3 position = t.Position();
  const Quaternion rotation = t.Rotation();
  // A pose that differs from the recorded one means the scene moved the object. This teleport
  // leaves a dynamic body's velocity as it was.
  if (Vector3::ExactlyEqual(position, sim.position) && Quaternion::ExactlyEqual(rotation, sim.rotation)) return;
  const btTransform pose = ToBullet(rotation, position + rotation * sim.centreOfMass);
  bullet.setWorldTransform(pose);
  bullet.setInterpolationWorldTransform(pose);
  world_->updateSingleAabb(&bullet);
  bullet.activate(true);
  sim.position = position;
  sim.rotation = rotation;
}

// Bullet asks the filter when a pair forms and then keeps the pair, so a changed layer matrix
// takes effect by removing and adding the objects.
void PhysicsWorld::ReaddAll() {
  matrixDirty_ = false;
  for (Collider* collider : colliders_) {
    if (!collider->sim_.object) continue;
    world_->removeCollisionObject(collider->sim_.object.get());
    world_->addCollisionObject(collider->sim_.object.get());
  }
  for (RigidBody* body : bodies_) {
    world_->removeRigidBody(body->body_.get());
    world_->addRigidBody(body->body_.get());
    body->ApplyGravity();
    body->body_->activate(true);
  }
}

// Stepping

void PhysicsWorld::Step(float dt) {
  BeforeStep();
  // A maximum of 0 substeps makes Bullet advance by exactly dt in one step.
  world_->stepSimulation(dt, 0, dt);
  AfterStep();
  tracker_.Update(*dispatcher_);
}

void PhysicsWorld::BeforeStep() {
  Sync();
  for (RigidBody* body : bodies_) {
    btRigidBody& bullet = *body->body_;
    RigidBody::Sim& sim = body->sim_;
    if (sim.move) {
      const btTransform pose = ToBullet(sim.rotation, *sim.move + sim.rotation * sim.centreOfMass);
      bullet.setWorldTransform(pose);
      // For a kinematic body the old interpolation transform stays, and Bullet turns the
      // difference into a velocity that pushes others: 0.1 units in a step of 0.02 s is 5 units
      // per second.
      if (!body->isKinematic_) bullet.setInterpolationWorldTransform(pose);
      world_->updateSingleAabb(&bullet);
      bullet.activate(true);
    }
    if (body->isKinematic_) {
      sim.stepVelocity = Vector3::zero;
      continue;
    }
    // Velocities set directly bypass Bullet's factors; frozen axes stay still.
    bullet.setLinearVelocity(bullet.getLinearVelocity() * bullet.getLinearFactor());
    bullet.setAngularVelocity(bullet.getAngularVelocity() * bullet.getAngularFactor());
    sim.stepVelocity = FromBullet(bullet.getLinearVelocity());
  }
}

void PhysicsWorld::AfterStep() {
  for (RigidBody* body : bodies_) {
    btRigidBody& bullet = *body->body_;
    RigidBody::Sim& sim = body->sim_;
    const bool moved = sim.move.has_value();
    sim.move.reset();
    // A kinematic body is written back only after a MovePosition, a dynamic one only while awake.
    // The move is cleared either way, so it lasts for one step.
    if (body->isKinematic_ ? !moved : !bullet.isActive()) continue;
    const btTransform& pose = bullet.getWorldTransform();
    const Quaternion rotation = FromBullet(pose.getRotation());
    Transform& t = body->Owner()->TransformRaw();
    t.SetRotation(rotation);
    // Reverses the offset used when copying in: unrotated, an origin of (5, 3, 0) and a centre of
    // mass of (0, 1, 0) put the object at (5, 2, 0).
    t.SetPosition(FromBullet(pose.getOrigin()) - rotation * sim.centreOfMass);
    // Read back rather than reused: if the transform rounds the pose, SyncBody would otherwise
    // take the difference for a teleport.
    sim.position = t.Position();
    sim.rotation = t.Rotation();
  }
}

// Settings

void PhysicsWorld::SetGravity(Vector3 gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBullet(gravity));
  // The bodies opt out of world gravity, so each gets the new value itself, and sleeping ones are
  // woken to feel it.
  for (RigidBody* body : bodies_) {
    body->ApplyGravity();
    body->body_->activate(true);
  }
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  // Both directions are stored so that argument order does not matter: separating 3 and 5 clears
  // bit 5 of mask 3 and bit 3 of mask 5. Layers must lie in 0 to 31. The change takes effect at
  // the next sync.
  const auto set = [&](int x, int y) {
    if (collide) layerMasks_[x] |= 1u << y;
    else layerMasks_[x] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
  matrixDirty_ = true;
}

// Lookups

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) noexcept {
  switch (static_cast<SimKind>(object->getUserIndex())) {
    case SimKind::Collider:
      return static_cast<Collider*>(object->getUserPointer());
    case SimKind::Body: {
      const auto& children = static_cast<RigidBody*>(object->getUserPointer())->sim_.byChild;
      if (children.empty()) return nullptr;
      // A body with one shape may have no compound, so the index means nothing there. A negative
      // or too large index also yields the first collider.
      if (children.size() == 1 || childIndex < 0 || static_cast<std::size_t>(childIndex) >= children.size())
        return children.front();
      return children[static_cast<std::size_t>(childIndex)];
    }
    case SimKind::None:
      break;
  }
  return nullptr;
}

bool PhysicsWorld::HasChildShapes(const btCollisionObject* object) noexcept {
  return static_cast<SimKind>(object->getUserIndex()) == SimKind::Body &&
         static_cast<RigidBody*>(object->getUserPointer())->sim_.byChild.size() > 1;
}

// The object must be tagged as a body or a collider; the pair filter has turned others away before
// it asks.
int PhysicsWorld::SimLayerOf(const btCollisionObject* object) noexcept {
  if (static_cast<SimKind>(object->getUserIndex()) == SimKind::Body)
    return static_cast<RigidBody*>(object->getUserPointer())->sim_.layer;
  return static_cast<Collider*>(object->getUserPointer())->sim_.layer;
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const btCollisionObject* objects[2] = {static_cast<const btCollisionObject*>(a->m_clientObject),
                                         static_cast<const btCollisionObject*>(b->m_clientObject)};
  RigidBody* bodies[2] = {};
  bool dynamic[2] = {};
  bool trigger[2] = {};
  for (int i = 0; i < 2; ++i) {
    const auto kind = static_cast<SimKind>(objects[i]->getUserIndex());
    if (kind == SimKind::Body) {
      bodies[i] = static_cast<RigidBody*>(objects[i]->getUserPointer());
      dynamic[i] = !bodies[i]->IsKinematic();
    } else if (kind == SimKind::Collider) {
      const auto* collider = static_cast<const Collider*>(objects[i]->getUserPointer());
      bodies[i] = collider->sim_.body;
      trigger[i] = collider->sim_.trigger;
    } else {
      return false;
    }
  }
  // Two static objects never pair, not even when one is a trigger.
  if (!bodies[0] && !bodies[1]) return false;
  // A trigger ignores the body it follows and that body's other triggers.
  if (bodies[0] == bodies[1]) return false;
  // With no dynamic body, a pair needs a trigger: a kinematic body meets a static trigger but not
  // a static wall.
  if (!dynamic[0] && !dynamic[1] && !trigger[0] && !trigger[1]) return false;
  return owner->LayersCollide(SimLayerOf(objects[0]), SimLayerOf(objects[1]));
}

}  // namespace eng
