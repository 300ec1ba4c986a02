#include "engine/physics/contact_tracker.hpp"

#include <btBulletDynamicsCommon.h>

#include "engine/core/behaviour.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace eng {

namespace {

bool IsDynamic(const Collider& collider) {
  const Ref<RigidBody> body = collider.AttachedRigidBody();
  return !body.IsNull() && !body->IsKinematic();
}

}  // namespace

// Velocity of the collider's body as the step began, before contacts changed it.
Vector3 ContactTracker::ImpactVelocity(const Collider& collider) {
  const RigidBody* body = collider.sim_.body;
  return body ? body->sim_.stepVelocity : Vector3::zero;
}

namespace {

// The behaviours that hear of the collider's pairs: on its object, then on its rigid body's object when that is
// another one.
std::vector<Ref<Behaviour>> Receivers(const Collider& self) {
  std::vector<Ref<Behaviour>> out;
  SceneObject* objects[2] = {self.Owner(), nullptr};
  if (const Ref<RigidBody> body = self.AttachedRigidBody(); !body.IsNull() && body.Raw()->Owner() != objects[0])
    objects[1] = body.Raw()->Owner();
  for (SceneObject* object : objects) {
    if (!object || object->IsDestroyed()) continue;
    for (const auto& component : object->Components())
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->IsActiveAndEnabled())
        out.push_back(Ref<Behaviour>::FromThis(behaviour));
  }
  return out;
}

template <class F>
void Notify(const std::vector<Ref<Behaviour>>& receivers, F&& call) {
  for (const Ref<Behaviour>& behaviour : receivers)
    if (behaviour.Raw()->IsActiveAndEnabled()) RunGuarded([&] { call(*behaviour.Raw()); }, behaviour);
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher) {
  std::map<Key, Pair> current;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      Collider* c0 = PhysicsWorld::ColliderOf(manifold->getBody0(), point.m_index0);
      Collider* c1 = PhysicsWorld::ColliderOf(manifold->getBody1(), point.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->IsTrigger() || c1->IsTrigger();
      // A trigger pair needs an overlap; a contact needs a dynamic side.
      if (trigger ? point.getDistance() > 0.0f : !(IsDynamic(*c0) || IsDynamic(*c1))) continue;
      const bool swapped = c1->InstanceId() < c0->InstanceId();
      Collider* a = swapped ? c1 : c0;
      Collider* b = swapped ? c0 : c1;
      auto [it, inserted] = current.try_emplace(Key{a->InstanceId(), b->InstanceId()});
      Pair& pair = it->second;
      if (inserted) {
        pair.a = Ref<Collider>::FromThis(a);
        pair.b = Ref<Collider>::FromThis(b);
        pair.trigger = trigger;
      }
      if (trigger) continue;
      // Bullet's normal points from body 1 toward body 0.
      const Vector3 normal = FromBullet(point.m_normalWorldOnB);
      ContactPoint contact;
      contact.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      contact.normal = swapped ? -normal : normal;
      contact.separation = point.getDistance();
      contact.thisCollider = pair.a;
      contact.otherCollider = pair.b;
      pair.points.push_back(std::move(contact));
    }
  }

  struct Event {
    Key key;
    Phase phase;
    Pair ended;
  };
  std::vector<Event> events;
  auto old = active_.begin();
  auto now = current.begin();
  while (old != active_.end() || now != current.end()) {
    if (now == current.end() || (old != active_.end() && old->first < now->first)) {
      if (old->second.entered) events.push_back({old->first, Phase::Exit, std::move(old->second)});
      ++old;
    } else if (old == active_.end() || now->first < old->first) {
      events.push_back({now->first, Phase::Enter, {}});
      ++now;
    } else {
      now->second.entered = old->second.entered;
      events.push_back({now->first, now->second.entered ? Phase::Stay : Phase::Enter, {}});
      ++old;
      ++now;
    }
  }
  active_ = std::move(current);

  for (Event& event : events) {
    if (event.phase == Phase::Exit) {
      Deliver(Phase::Exit, event.ended);
      continue;
    }
    // A callback may have ended the pair or taken a collider out of the simulation since.
    const auto it = active_.find(event.key);
    if (it == active_.end() || !it->second.a.Raw()->sim_.inWorld || !it->second.b.Raw()->sim_.inWorld) continue;
    it->second.entered = true;
    const Pair pair = it->second;
    Deliver(event.phase, pair);
  }
}

void ContactTracker::Drop(const Collider& collider) {
  std::vector<Pair> ended;
  for (auto it = active_.begin(); it != active_.end();) {
    if (it->second.a.Raw() == &collider || it->second.b.Raw() == &collider) {
      if (it->second.entered) {
        it->second.points.clear();
        ended.push_back(std::move(it->second));
      }
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pair& pair : ended) Deliver(Phase::Exit, pair);
}

void ContactTracker::Deliver(Phase phase, const Pair& pair) {
  for (int side = 0; side < 2; ++side) {
    const Ref<Collider>& self = side == 0 ? pair.a : pair.b;
    const Ref<Collider>& other = side == 0 ? pair.b : pair.a;
    const std::vector<Ref<Behaviour>> receivers = Receivers(*self.Raw());
    if (receivers.empty()) continue;
    if (pair.trigger) {
      Notify(receivers, [&](Behaviour& behaviour) {
        if (phase == Phase::Enter) behaviour.OnTriggerEnter(other);
        else if (phase == Phase::Stay) behaviour.OnTriggerStay(other);
        else behaviour.OnTriggerExit(other);
      });
      continue;
    }
    Collision collision;
    collision.collider = other;
    collision.rigidBody = other.Raw()->AttachedRigidBody();
    collision.relativeVelocity = ImpactVelocity(*self.Raw()) - ImpactVelocity(*other.Raw());
    collision.contacts.reserve(pair.points.size());
    for (const ContactPoint& point : pair.points) {
      ContactPoint seen = point;
      if (side == 1) {
        seen.normal = -point.normal;
        seen.thisCollider = point.otherCollider;
        seen.otherCollider = point.thisCollider;
      }
      collision.contacts.push_back(std::move(seen));
    }
    Notify(receivers, [&](Behaviour& behaviour) {
      if (phase == Phase::Enter) behaviour.OnCollisionEnter(collision);
      else if (phase == Phase::Stay) behaviour.OnCollisionStay(collision);
      else behaviour.OnCollisionExit(collision);
    });
  }
}

}  // namespace eng
