#pragma once
// Bullet's world with simulation islands joined by touching contacts only. Bullet joins bodies whose bounds
// merely overlap, so that one moving body keeps every body near it awake, across walls too.
#include <btBulletDynamicsCommon.h>

namespace eng {

class ContactIslandWorld : public btDiscreteDynamicsWorld {
 public:
  ContactIslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* configuration);
};

}  // namespace eng
