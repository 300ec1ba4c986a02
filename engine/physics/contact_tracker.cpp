/*
 * Turns the contact manifolds of a finished simulation step into enter, stay and exit callbacks on
 * behaviours. Gather reduces the manifolds to runs sorted by collider pair, Merge walks those runs
 * alongside the pairs of the previous step to build the new pair list and a list of events, and
 * Dispatch plays the events. The three must run in that order, because runs hold raw collider
 * pointers that Merge turns into handles. Callbacks run in the middle of Dispatch and may call
 * Drop, so pairs are looked up again by key once mutations_ has moved.
 */
#include "engine/physics/contact_tracker.hpp"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/behaviour.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace eng {

namespace {

// Adds the phase to the enter callback of the kind, so ContactCallback must list enter, stay and
// exit next to each other for both kinds, in the order of Phase. A trigger at phase 2 gives
// TriggerEnter + 2, its exit.
constexpr ContactCallback CallbackOf(bool trigger, int phase) {
  return static_cast<ContactCallback>((trigger ? static_cast<int>(ContactCallback::TriggerEnter)
                                               : static_cast<int>(ContactCallback::CollisionEnter)) + phase);
}
constexpr unsigned Bit(ContactCallback callback) { return 1u << static_cast<unsigned>(callback); }
// The enter, stay and exit bits of trigger or of collision callbacks.
constexpr unsigned KindBits(bool trigger) {
  return Bit(CallbackOf(trigger, 0)) | Bit(CallbackOf(trigger, 1)) | Bit(CallbackOf(trigger, 2));
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher) {
  Gather(dispatcher);
  Merge();
  Dispatch();
}

// The qualifying manifold points as runs of one pair, sorted by pair (manifold order within a pair).
void ContactTracker::Gather(btDispatcher& dispatcher) {
  runs_.clear();
  stepPoints_.clear();
  // A collider without a body counts as static here, the same as one on a kinematic body.
  const auto dynamic = [](const Collider& c) { return c.sim_.body && !c.sim_.body->IsKinematic(); };
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while the bounds of two objects overlap, so one without points is no
    // contact.
    if (manifold->getNumContacts() == 0) continue;
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    // Without child shapes, every point of the manifold names the same two colliders.
    const bool perPoint = PhysicsWorld::HasChildShapes(o0) || PhysicsWorld::HasChildShapes(o1);
    // Keeps a run from growing across manifolds: the first point kept from this manifold starts a
    // new run even when the last run has the same key.
    const std::size_t runsBefore = runs_.size();
    Collider* c0 = nullptr;
    Collider* c1 = nullptr;
    bool wanted = false;
    bool trigger = false;
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      // The colliders and the two flags carry over to later points of the manifold unless child
      // shapes can change them from point to point.
      if (j == 0 || perPoint) {
        c0 = PhysicsWorld::ColliderOf(o0, point.m_index0);
        c1 = PhysicsWorld::ColliderOf(o1, point.m_index1);
        wanted = c0 && c1 && c0 != c1;
        // A contact needs a dynamic side, and a pair needs a side that hears of it.
        if (wanted) trigger = c0->IsTrigger() || c1->IsTrigger();
        if (wanted && !trigger) wanted = dynamic(*c0) || dynamic(*c1);
        if (wanted) wanted = (Listening(*c0) | Listening(*c1)) & KindBits(trigger);
      }
      // A trigger pair needs an overlap.
      if (!wanted || (trigger && point.getDistance() > 0.0f)) continue;
      // The smaller instance id becomes a, so a pair has one key whichever way round Bullet lists
      // the bodies. With ids 9 and 4 for c0 and c1, a is c1, the key is {4, 9} and the normal
      // below is negated.
      const bool swapped = c1->InstanceId() < c0->InstanceId();
      Collider* a = swapped ? c1 : c0;
      Collider* b = swapped ? c0 : c1;
      const Key key{a->InstanceId(), b->InstanceId()};
      if (runs_.size() == runsBefore || runs_.back().key != key)
        runs_.push_back({key, a, b, trigger, static_cast<std::uint32_t>(runs_.size()),
                         static_cast<std::uint32_t>(stepPoints_.size()), 0});
      if (trigger) {
        if (!perPoint) break;  // its run is all a trigger pair needs
        continue;
      }
      // Bullet's normal points from body 1 toward body 0.
      const Vector3 normal = FromBullet(point.m_normalWorldOnB);
      // The position is midway between the two surface points. The stored normal points from b
      // toward a, which is Bullet's direction when a is c0 and the opposite when the sides were
      // swapped.
      stepPoints_.push_back({FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                             swapped ? -normal : normal, point.getDistance()});
      ++runs_.back().count;
    }
  }
  // std::sort is not stable, so order breaks ties and keeps the runs of one pair in manifold
  // order.
  std::sort(runs_.begin(), runs_.end(),
            [](const Run& x, const Run& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
}

// The next pairs from the runs and the previous pairs, with the events in pair order.
void ContactTracker::Merge() {
  next_.clear();
  ended_.clear();
  events_.clear();
  nextPoints_.clear();
  auto old = active_.begin();
  std::size_t run = 0;
  while (old != active_.end() || run < runs_.size()) {
    // Both lists are sorted by key, so an old pair that comes before the next run has no contact
    // in this step. With old keys {1,2}, {1,5} and runs {1,5}, {3,4}, the first pair exits, {1,5}
    // stays and {3,4} enters.
    if (run == runs_.size() || (old != active_.end() && old->key < runs_[run].key)) {
      // A pair that never got as far as its enter goes silently, so no exit comes without an
      // enter.
      if (old->entered) {
        events_.push_back({old->key, Phase::Exit, static_cast<std::uint32_t>(ended_.size())});
        ended_.push_back({old->key, std::move(old->a), std::move(old->b), old->trigger, true, 0, 0});
      }
      ++old;
      continue;
    }
    const Run& head = runs_[run];
    Pair pair{head.key, nullptr, nullptr, head.trigger, false, static_cast<std::uint32_t>(nextPoints_.size()), 0};
    // A pair may be spread over several manifolds; copying its runs one after another gives it a
    // single range in nextPoints_. Trigger runs have count 0 and add nothing.
    for (; run < runs_.size() && runs_[run].key == head.key; ++run) {
      const auto from = stepPoints_.begin() + runs_[run].first;
      nextPoints_.insert(nextPoints_.end(), from, from + runs_[run].count);
      pair.count += runs_[run].count;
    }
    if (old != active_.end() && old->key == head.key) {
      pair.a = std::move(old->a);
      pair.b = std::move(old->b);
      // Carried over, not set to true: if Dispatch skipped the enter last time, the pair is
      // announced as an enter again.
      pair.entered = old->entered;
      ++old;
    } else {
      pair.a = Ref<Collider>::FromThis(head.a);
      pair.b = Ref<Collider>::FromThis(head.b);
    }
    // The index is taken before the push below, so it is the place the pair is about to get. It
    // stays right after next_ is swapped into active_.
    events_.push_back({pair.key, pair.entered ? Phase::Stay : Phase::Enter, static_cast<std::uint32_t>(next_.size())});
    next_.push_back(std::move(pair));
  }
  active_.swap(next_);
  points_.swap(nextPoints_);
  next_.clear();
}

void ContactTracker::Dispatch() {
  // Event indices fit active_ only while Drop has not erased from it. Any change of the counter
  // switches the rest of the loop to lookups by key.
  const std::uint64_t mutations = mutations_;
  for (const Event& event : events_) {
    if (event.phase == Phase::Exit) {
      const Pair& ended = ended_[event.index];
      Deliver(Phase::Exit, ended.a, ended.b, ended.trigger, {});
      continue;
    }
    // A callback may have ended the pair or taken a collider out of the simulation since.
    Pair* pair = mutations == mutations_ ? &active_[event.index] : Find(event.key);
    if (!pair || !pair->a.Raw()->sim_.inWorld || !pair->b.Raw()->sim_.inWorld) continue;
    // Set before the callbacks run, so that a Drop made from inside the enter callback finds the
    // pair entered and delivers its exit.
    pair->entered = true;
    // Drop erases pairs but leaves points_ alone, so the ranges of the remaining pairs stay valid.
    const auto points = std::span<const Point>(points_).subspan(pair->first, pair->count);
    Deliver(event.phase, pair->a, pair->b, pair->trigger, points);
  }
  ended_.clear();
}

// Binary search relies on active_ being sorted: Merge appends in key order and the erase in Drop
// keeps the order. The pointer holds only until active_ changes.
ContactTracker::Pair* ContactTracker::Find(const Key& key) {
  const auto it = std::lower_bound(active_.begin(), active_.end(), key,
                                   [](const Pair& pair, const Key& k) { return pair.key < k; });
  return it != active_.end() && it->key == key ? &*it : nullptr;
}

// All matching pairs leave active_ before the first exit is delivered, so a callback that drops
// another collider finds a consistent list. The ended pairs sit in a local vector, which gives
// nested calls their own.
void ContactTracker::Drop(const Collider& collider, bool exits) {
  std::vector<Pair> ended;
  std::erase_if(active_, [&](Pair& pair) {
    if (pair.a.Raw() != &collider && pair.b.Raw() != &collider) return false;
    if (exits && pair.entered) ended.push_back(std::move(pair));
    return true;
  });
  ++mutations_;
  for (const Pair& pair : ended) Deliver(Phase::Exit, pair.a, pair.b, pair.trigger, {});
}

bool ContactTracker::Listens(Collider& collider, ContactCallback callback) { return Listening(collider) & Bit(callback); }

// The callbacks some behaviour of the collider's objects handles; remembered while no behaviour changes.
unsigned ContactTracker::Listening(Collider& collider) {
  Collider::Sim& sim = collider.sim_;
  // One epoch covers all behaviours, so a change to any of them makes each collider recompute its
  // mask at its next use.
  if (sim.listenStamp != Behaviour::ListenEpoch()) {
    unsigned listening = 0;
    VisitReceivers(collider, [&](const Behaviour& behaviour) {
      for (int c = 0; c <= static_cast<int>(ContactCallback::CollisionExit); ++c)
        if (behaviour.Handles(static_cast<ContactCallback>(c))) listening |= Bit(static_cast<ContactCallback>(c));
    });
    // The mask is stored in eight bits, so the values of ContactCallback must stay below 8.
    sim.listening = static_cast<std::uint8_t>(listening);
    sim.listenStamp = Behaviour::ListenEpoch();
  }
  return sim.listening;
}

// Visits the active behaviours that hear of the collider's pairs: on its object, then on its rigid body's object
// when that is another one.
template <class Visit>
void ContactTracker::VisitReceivers(const Collider& self, Visit visit) {
  SceneObject* objects[2] = {self.Owner(), nullptr};
  if (const RigidBody* body = self.sim_.body; body && body->Owner() != objects[0]) objects[1] = body->Owner();
  for (SceneObject* object : objects) {
    if (!object || object->IsDestroyed()) continue;
    for (const auto& component : object->Components())
      if (auto* behaviour = detail::Components().Cast<Behaviour>(*component); behaviour && behaviour->IsActiveAndEnabled())
        visit(*behaviour);
  }
}

// Tells side a first, then side b. The second side is asked again whether it listens, since
// callbacks on the first may have changed that.
void ContactTracker::Deliver(Phase phase, const Ref<Collider>& a, const Ref<Collider>& b, bool trigger,
                             std::span<const Point> points) {
  const ContactCallback callback = CallbackOf(trigger, static_cast<int>(phase));
  if (!Listens(*a.Raw(), callback) && !Listens(*b.Raw(), callback)) return;
  // Held here: a callback may end the pair that owns these handles.
  const Ref<Collider> sides[2] = {a, b};
  for (int side = 0; side < 2; ++side) {
    if (!Listens(*sides[side].Raw(), callback)) continue;
    // Receivers are collected before any is called, so a callback that adds or removes components
    // does not disturb the walk over them. This side's range starts at first and is popped after
    // Notify.
    const std::size_t first = receivers_.size();
    VisitReceivers(*sides[side].Raw(), [&](Behaviour& behaviour) {
      if (behaviour.Handles(callback)) receivers_.push_back(Ref<Behaviour>::FromThis(&behaviour));
    });
    Notify(sides[side], sides[1 - side], phase, trigger, side == 1, points, first);
    receivers_.erase(receivers_.begin() + static_cast<std::ptrdiff_t>(first), receivers_.end());
  }
}

void ContactTracker::Notify(const Ref<Collider>& self, const Ref<Collider>& other, Phase phase, bool trigger,
                            bool flip, std::span<const Point> points, std::size_t first) {
  // By index: a callback may deliver other pairs, which push above and pop back to this range.
  const std::size_t end = receivers_.size();
  const auto each = [&](auto&& call) {
    for (std::size_t i = first; i < end; ++i) {
      // A copy, because a nested delivery may grow receivers_ and move its elements. The active
      // check is repeated for each receiver, as an earlier callback may have disabled it.
      const Ref<Behaviour> behaviour = receivers_[i];
      if (behaviour.Raw()->IsActiveAndEnabled()) RunGuarded([&] { call(*behaviour.Raw()); }, behaviour);
    }
  };
  if (trigger) {
    each([&](Behaviour& behaviour) {
      if (phase == Phase::Enter) behaviour.OnTriggerEnter(other);
      else if (phase == Phase::Stay) behaviour.OnTriggerStay(other);
      else behaviour.OnTriggerExit(other);
    });
    return;
  }
  // Velocity of a side's body as the step began, before contacts changed it.
  const auto impact = [](const Collider& c) { return c.sim_.body ? c.sim_.body->sim_.stepVelocity : Vector3::zero; };
  Collision collision;
  collision.collider = other;
  collision.rigidBody = other.Raw()->AttachedRigidBody();
  // Self minus other, so the two sides see opposite values. A body falling at (0, -5, 0) onto a
  // collider without a body gets (0, -5, 0), and the other side gets (0, 5, 0).
  collision.relativeVelocity = impact(*self.Raw()) - impact(*other.Raw());
  // Exits arrive with an empty span, so their collision has no contacts.
  collision.contacts.reserve(points.size());
  for (const Point& point : points) {
    ContactPoint& seen = collision.contacts.emplace_back();
    seen.point = point.point;
    // Stored normals point toward a; for side b they are turned round so that they point toward
    // the receiver's own collider.
    seen.normal = flip ? -point.normal : point.normal;
    seen.separation = point.separation;
    seen.thisCollider = self;
    seen.otherCollider = other;
  }
  each([&](Behaviour& behaviour) {
    if (phase == Phase::Enter) behaviour.OnCollisionEnter(collision);
    else if (phase == Phase::Stay) behaviour.OnCollisionStay(collision);
    else behaviour.OnCollisionExit(collision);
  });
}

}  // namespace eng
