/*
 * Replaces Bullet's island manager so that bodies share a simulation island only when they really
 * touch. The world's constructor swaps the manager in, and each update then tags the bodies and
 * unites the tags through the contact manifolds.
 */
#include "engine/physics/contact_islands.hpp"

#include <new>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace eng {

namespace {

class ContactIslands : public btSimulationIslandManager {
 public:
  // Tags the bodies as Bullet does, then unites them by touching contacts instead of overlapping bounds.
  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    int index = 0;
    for (int i = 0; i < objects.size(); ++i) {
      btCollisionObject* object = objects[i];
      // Tags run from 0 without gaps because they index the union-find, which is sized to the
      // final count below.
      if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
      object->setCompanionId(-1);
      object->setHitFraction(1.0f);
    }
    initUnionFind(index);
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
      const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
      // A manifold can exist while only the bounds overlap; without contact points it must not
      // join two islands.
      if (manifold->getNumContacts() == 0) continue;
      const btCollisionObject* a = manifold->getBody0();
      const btCollisionObject* b = manifold->getBody1();
      // Static and kinematic objects do not merge islands, so two boxes resting on one floor stay
      // separate.
      if (a->mergesSimulationIslands() && b->mergesSimulationIslands())
        getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
    }
  }
};

}  // namespace

ContactIslandWorld::ContactIslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                       btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
  // Allocated as the base class allocates and frees its own manager.
  m_islandManager->~btSimulationIslandManager();
  // The destructor was called by hand above, so only the raw memory is released here.
  btAlignedFree(m_islandManager);
  // The base destructor will later free this object with btAlignedFree, so plain new would not
  // match.
  m_islandManager = new (btAlignedAlloc(sizeof(ContactIslands), 16)) ContactIslands();
}

}  // namespace eng
