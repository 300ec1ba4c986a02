/*
 * Generates the Rb-prefixed free functions, one inline forwarder per VELMOR_EXTGO_RB line. A call
 * such as RbK(go) converts its first argument to Receiver, fetches the rigid body with Rb(a) and
 * hands it with the remaining arguments to the ExtRb function of the same name. The forwarders
 * hold no state and no logic of their own, so behaviour is changed in ExtRb and only signatures
 * are kept here. The helper macros are undefined at the end, so they do not leak into including
 * files.
 */
#pragma once
// ExtGo, rigid-body forms: each ExtRb short form, prefixed Rb, on a's rigid body (fetched under Get, used
// without a test).
#include "engine/math/vector3.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/scene/ext_go_receiver.hpp"
#include "toolkit/scene/ext_rb.hpp"

namespace Velmor::ExtGo {

// Strips the parentheses that let a list with commas travel as one macro argument. The lists begin
// with a comma because they are pasted straight after a or Rb(a); an empty () leaves nothing
// behind.
#define VELMOR_EXTGO_RB_UNPAREN(...) __VA_ARGS__
#define VELMOR_EXTGO_RB(Name, PARAMS, ARGS)                                        \
  inline void Rb##Name(const Receiver& a VELMOR_EXTGO_RB_UNPAREN PARAMS) {         \
    ExtRb::Name(Rb(a) VELMOR_EXTGO_RB_UNPAREN ARGS);                               \
  }
// With P = Av the xz line yields RbAvxz(a, v0, v1), which calls ExtRb::Avxz(Rb(a), v0, v1). The
// suffixes must match those of ExtRb's velocity family, or the forwarder does not compile.
#define VELMOR_EXTGO_RB_VELOCITY(P)                                                \
  VELMOR_EXTGO_RB(P##0, (), ())                                                    \
  VELMOR_EXTGO_RB(P, (, eng::Vector3 v), (, v))                                    \
  VELMOR_EXTGO_RB(P, (, float x, float y, float z), (, x, y, z))                   \
  VELMOR_EXTGO_RB(P##x, (, float v), (, v))                                        \
  VELMOR_EXTGO_RB(P##y, (, float v), (, v))                                        \
  VELMOR_EXTGO_RB(P##z, (, float v), (, v))                                        \
  VELMOR_EXTGO_RB(P##xy, (, float v0, float v1), (, v0, v1))                       \
  VELMOR_EXTGO_RB(P##xz, (, float v0, float v1), (, v0, v1))                       \
  VELMOR_EXTGO_RB(P##yz, (, float v0, float v1), (, v0, v1))

// Defaults are repeated because the forwarder passes its argument on explicitly: RbG(a) calls
// ExtRb::G(Rb(a), true), so the default declared in ExtRb plays no part here.
VELMOR_EXTGO_RB(G, (, bool useGravity = true), (, useGravity))
VELMOR_EXTGO_RB(NoG, (), ())
VELMOR_EXTGO_RB(K, (, bool isKinematic = true), (, isKinematic))
VELMOR_EXTGO_RB(NoK, (), ())
VELMOR_EXTGO_RB(Int, (, int interpolate), (, interpolate))
VELMOR_EXTGO_RB(Int, (, eng::RigidBodyInterpolation interpolate), (, interpolate))
VELMOR_EXTGO_RB(Int0, (), ())
VELMOR_EXTGO_RB(IntInt, (), ())
VELMOR_EXTGO_RB(IntExt, (), ())
VELMOR_EXTGO_RB(ColDet, (, int collisionDetection), (, collisionDetection))
VELMOR_EXTGO_RB(ColDet, (, eng::CollisionDetection collisionDetection), (, collisionDetection))
VELMOR_EXTGO_RB(ColDetDis, (), ())
VELMOR_EXTGO_RB(ColDetCon, (), ())
VELMOR_EXTGO_RB(ColDetConD, (), ())
VELMOR_EXTGO_RB(ColDetConS, (), ())
VELMOR_EXTGO_RB(Con,
                (, bool isFrzPosX = false, bool isFrzPosY = false, bool isFrzPosZ = false, bool isFrzRotX = false,
                 bool isFrzRotY = false, bool isFrzRotZ = false),
                (, isFrzPosX, isFrzPosY, isFrzPosZ, isFrzRotX, isFrzRotY, isFrzRotZ))
VELMOR_EXTGO_RB(Con0, (), ())
VELMOR_EXTGO_RB(ConFrzPos, (), ())
VELMOR_EXTGO_RB(ConFrzRot, (), ())
VELMOR_EXTGO_RB(ConFrzAll, (), ())
VELMOR_EXTGO_RB_VELOCITY(Av)
VELMOR_EXTGO_RB_VELOCITY(V)

#undef VELMOR_EXTGO_RB_VELOCITY
#undef VELMOR_EXTGO_RB
#undef VELMOR_EXTGO_RB_UNPAREN

}  // namespace Velmor::ExtGo
