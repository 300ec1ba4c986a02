#pragma once
// Settings and queries of the 3D simulation. The simulation steps once per fixed step of the frame loop
// (Time::FixedDelta, none while the time scale is 0). Queries see the scene as it is at the call: poses, scales
// and layers set since the last step are taken into account.
#include <limits>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace eng {

class Collider;

// Whether a query reports triggers: as the global setting says, never or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr int kAllLayers = -1;
  // Every layer except 2 (ignore-raycast).
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  static constexpr int kLayerCount = 32;

  // (0, -9.81, 0) at start-up.
  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
  // Collision matrix of layers 0..31 (ArgumentOutOfRange otherwise); everything collides at start-up.
  // Takes effect at the next step.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Whether queries with UseGlobal report triggers (true at start-up).
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // Closest hit along the ray within maxDistance on the layers of layerMask.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The closest hit of a sphere of radius swept along the ray.
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Whether the sphere overlaps any collider.
  static bool CheckSphere(Vector3 position, float radius, int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider the sphere overlaps.
  static std::vector<Ref<Collider>> OverlapSphere(Vector3 position, float radius, int layerMask = kAllLayers,
                                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace eng
