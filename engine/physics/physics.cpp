/*
 * Forwards the simulation settings to the physics world and answers ray, sweep and overlap queries
 * through Bullet. Each query calls Sync before it tests, so that Bullet sees the current scene,
 * and then passes a callback object that filters candidates and keeps the hits. The filter works
 * in two stages: MayAccept drops whole objects by their broadphase proxy, and Accepts decides on
 * the collider that was really hit. Hits stay raw pointers within a query and become handles on
 * the way out.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <string>
#include <type_traits>

#include <btBulletDynamicsCommon.h>

#include "engine/core/scene_object.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

namespace {

// Casts longer than this are cut to it, so that an unlimited distance stays finite.
constexpr float kMaxCastDistance = 1e6f;

// The message spells out the upper bound, so it has to change together with kLayerCount.
void CheckLayer(int layer) {
  if (layer < 0 || layer >= Physics::kLayerCount)
    throw ArgumentOutOfRange("layer " + std::to_string(layer) + " is outside 0..31");
}

struct QueryFilter {
  int layerMask;
  bool triggers;

  // The global trigger setting is read once here, so one query applies the same answer to all its
  // candidates.
  QueryFilter(int mask, QueryTriggerInteraction interaction)
      : layerMask(mask),
        triggers(interaction == QueryTriggerInteraction::Collide ||
                 (interaction == QueryTriggerInteraction::UseGlobal && PhysicsWorld::Get().QueriesHitTriggers())) {}

  bool Accepts(const Collider* collider) const {
    // The mask is shifted as unsigned, because kAllLayers is negative. With the default ray mask
    // ~(1 << 2), layer 2 shifts a 0 into the lowest bit and is refused, while layer 3 shifts in a
    // 1.
    return collider && ((static_cast<unsigned>(layerMask) >> collider->Owner()->Layer()) & 1u) &&
           (triggers || !collider->IsTrigger());
  }
  // Objects of a single collider are filtered before the narrow phase; bodies per child shape.
  bool MayAccept(const btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto kind = static_cast<SimKind>(object->getUserIndex());
    if (kind == SimKind::Collider) return Accepts(PhysicsWorld::ColliderOf(object, -1));
    // A body passes here even if none of its colliders will be accepted; objects of other kinds
    // are left out.
    return kind == SimKind::Body;
  }
};

// For a compound shape Bullet reports the child's number in m_triangleIndex. Without shape info,
// -1 stands for no child.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Bullet names the object field differently in its ray and sweep results; the overloads let
// Closest serve both.
const btCollisionObject* HitObject(const btCollisionWorld::LocalRayResult& result) { return result.m_collisionObject; }
const btCollisionObject* HitObject(const btCollisionWorld::LocalConvexResult& result) {
  return result.m_hitCollisionObject;
}

// The nearest hit the filter accepts, of a ray test or of a sweep (which also keeps the hit point).
template <class Callback, class Result>
struct Closest : Callback {
  explicit Closest(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayAccept(proxy); }
  btScalar addSingleResult(Result& result, bool normalInWorldSpace) override {
    const btCollisionObject* object = HitObject(result);
    Collider* collider = PhysicsWorld::ColliderOf(object, ChildIndex(result.m_localShapeInfo));
    // The returned fraction tells Bullet how far it still needs to look. A refused collider
    // returns the old limit, so it does not hide what lies behind it. After a hit at 0.4, one at
    // 0.7 is ignored and one at 0.3 replaces it.
    if (!filter.Accepts(collider) || result.m_hitFraction > this->m_closestHitFraction)
      return this->m_closestHitFraction;
    this->m_closestHitFraction = result.m_hitFraction;
    hit = collider;
    // In spite of its name, Bullet gives m_hitPointLocal of a sweep in world space. A ray result
    // has no point, so Raycast works it out from the distance.
    if constexpr (std::is_same_v<Result, btCollisionWorld::LocalConvexResult>) point = result.m_hitPointLocal;
    else this->m_collisionObject = object;
    // A normal is a direction, so only the rotation of the object applies, not its position.
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return this->m_closestHitFraction;
  }
  QueryFilter filter;
  Collider* hit = nullptr;
  btVector3 point;
  btVector3 normal;
};

using ClosestRay = Closest<btCollisionWorld::RayResultCallback, btCollisionWorld::LocalRayResult>;
using ClosestSweep = Closest<btCollisionWorld::ConvexResultCallback, btCollisionWorld::LocalConvexResult>;

// Collects each accepted collider once. With firstOnly, candidates are refused as soon as one is
// found, which spares their narrow phase.
struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(QueryFilter f, const btCollisionObject& q, bool first) : filter(f), query(&q), firstOnly(first) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return !(firstOnly && !found.empty()) && filter.MayAccept(proxy);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    // Bullet can also report points where the shapes are still apart; a distance of exactly 0
    // counts as an overlap.
    if (point.getDistance() > 0.0f) return 0;
    // The query object may come as either side, so the collider and its child index must be taken
    // together from the opposite one.
    const bool queryIsA = a->getCollisionObject() == query;
    Collider* collider = PhysicsWorld::ColliderOf((queryIsA ? b : a)->getCollisionObject(), queryIsA ? indexB : indexA);
    // A collider may produce several contact points, hence the search for duplicates.
    if (filter.Accepts(collider) && std::find(found.begin(), found.end(), collider) == found.end())
      found.push_back(collider);
    return 0;
  }
  QueryFilter filter;
  const btCollisionObject* query;
  bool firstOnly;
  std::vector<Collider*> found;
};

// The query object lives on the stack and is never added to the world, so it cannot show up in
// other queries. A negative radius is treated as 0.
std::vector<Collider*> SphereOverlaps(Vector3 position, float radius, QueryFilter filter, bool firstOnly) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  btSphereShape sphere(std::max(radius, 0.0f));
  btCollisionObject query;
  query.setCollisionShape(&sphere);
  query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
  Overlaps overlaps(filter, query, firstOnly);
  world.Bullet().contactTest(&query, overlaps);
  return overlaps.found;
}

}  // namespace

Vector3 Physics::Gravity() { return PhysicsWorld::Get().Gravity(); }

void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Get().SetGravity(gravity); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  CheckLayer(layerA);
  CheckLayer(layerB);
  // The world stores which layers collide, the opposite of what is asked here, so the flag is
  // negated on the way in and again on the way out.
  PhysicsWorld::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  CheckLayer(layerA);
  CheckLayer(layerB);
  return !PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

bool Physics::QueriesHitTriggers() { return PhysicsWorld::Get().QueriesHitTriggers(); }

void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().SetQueriesHitTriggers(hit); }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  // Negative distances become 0 and the default infinity becomes kMaxCastDistance, since an
  // infinite end point would leave no usable fraction.
  const float length = std::min(std::max(maxDistance, 0.0f), kMaxCastDistance);
  const btVector3 from = ToBullet(ray.origin());
  const btVector3 to = ToBullet(ray.GetPoint(length));
  ClosestRay result{QueryFilter(layerMask, triggers)};
  world.Bullet().rayTest(from, to, result);
  // On a miss, hit keeps whatever the caller had in it.
  if (!result.hit) return false;
  hit.collider = Ref<Collider>::FromThis(result.hit);
  // The fraction is relative to the shortened length: 0.25 of a cast of 20 gives a distance of 5.
  hit.distance = result.m_closestHitFraction * length;
  hit.point = ray.GetPoint(hit.distance);
  hit.normal = FromBullet(result.normal.normalized());
  return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  const float length = std::min(std::max(maxDistance, 0.0f), kMaxCastDistance);
  btSphereShape sphere(std::max(radius, 0.0f));
  const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin()));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.GetPoint(length)));
  ClosestSweep result{QueryFilter(layerMask, triggers)};
  world.Bullet().convexSweepTest(&sphere, from, to, result);
  if (!result.hit) return false;
  hit.collider = Ref<Collider>::FromThis(result.hit);
  // This is how far the sphere's centre travels until it touches, not the distance from the origin
  // to the hit point.
  hit.distance = result.m_closestHitFraction * length;
  hit.point = FromBullet(result.point);
  hit.normal = FromBullet(result.normal.normalized());
  return true;
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
  // One overlap settles the answer, so the search may stop at the first.
  return !SphereOverlaps(position, radius, QueryFilter(layerMask, triggers), true).empty();
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
  std::vector<Ref<Collider>> out;
  for (Collider* collider : SphereOverlaps(position, radius, QueryFilter(layerMask, triggers), false))
    out.push_back(Ref<Collider>::FromThis(collider));
  return out;
}

}  // namespace eng
