#pragma once
// The one simulation behind the physics components: Bullet's world, the registered colliders and bodies, the
// layer matrix and gravity. Engine internal; content uses Physics, the colliders and RigidBody.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math/vector3.hpp"
#include "engine/physics/contact_tracker.hpp"

namespace eng {

class Collider;
class RigidBody;

// What a Bullet object stands for (its user index); the user pointer is the Collider or the RigidBody.
enum class SimKind : int { None = 0, Collider = 1, Body = 2 };

class PhysicsWorld {
 public:
  // Bullet's solver passes per step, fewer than its ten: enough for bodies that rest side by side rather than
  // in tall stacks.
  static constexpr int kSolverIterations = 8;

  static PhysicsWorld& Get();
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Registration, from the components' lifecycle.
  void AddCollider(Collider& collider);
  // Ends its trigger and contact pairs; exitPairs: delivering their exits now.
  void RemoveCollider(Collider& collider, bool exitPairs);
  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);

  // Brings Bullet in line with the scene: registrations, shapes, scales, teleports, layers.
  void Sync();
  // One fixed step of dt seconds with its trigger and contact callbacks.
  void Step(float dt);

  btDiscreteDynamicsWorld& Bullet() noexcept { return *world_; }
  Vector3 Gravity() const noexcept { return gravity_; }
  void SetGravity(Vector3 gravity);
  bool LayersCollide(int a, int b) const noexcept { return (layerMasks_[a] >> b) & 1u; }
  void SetLayersCollide(int a, int b, bool collide);
  bool QueriesHitTriggers() const noexcept { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) noexcept { queriesHitTriggers_ = hit; }

  // The collider behind a Bullet object and child shape index; null when none.
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex) noexcept;
  // Whether the collider behind a Bullet object depends on the child shape index.
  static bool HasChildShapes(const btCollisionObject* object) noexcept;
  // The layer used for the broadphase pairing of a Bullet object.
  static int SimLayerOf(const btCollisionObject* object) noexcept;
  // Wakes the bodies whose bounds touch the box.
  void WakeArea(const btVector3& min, const btVector3& max);

 private:
  struct PairFilter : btOverlapFilterCallback {
    PhysicsWorld* owner = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  void Attach(Collider& collider);
  void Detach(Collider& collider);
  RigidBody* OwnerBody(const Collider& collider, const RigidBody* excluded) const;
  void ReassignColliders(RigidBody& body, const RigidBody* excluded);
  void SyncCollider(Collider& collider, bool reparented);
  void SyncBody(RigidBody& body);
  void RebuildBody(RigidBody& body);
  void AddObject(btCollisionObject& object);
  void RemoveObject(btCollisionObject& object);
  void ReaddAll();
  void BeforeStep();
  void AfterStep();
  void InstallStep();
  template <class T>
  static void EraseSwap(std::vector<T*>& list, T& item);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  PairFilter filter_;

  std::vector<Collider*> colliders_;
  std::vector<RigidBody*> bodies_;
  ContactTracker tracker_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<std::uint32_t, 32> layerMasks_;
  std::uint64_t hierarchyEpoch_ = 0;  // Transform::HierarchyEpoch() at the last sync
  bool matrixDirty_ = false;
  bool queriesHitTriggers_ = true;
};

}  // namespace eng
