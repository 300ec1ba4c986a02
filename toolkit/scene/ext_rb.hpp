/*
 * Each function ends in one setter call on the body it is given; the velocity forms that replace
 * components read the current value first. Named shortcuts for gravity, kinematic, interpolation
 * and collision detection go through the general form, so a change there reaches them too, whereas
 * the constraint shortcuts call the setter directly. The velocity functions come from macros
 * expanded once for angular and once for linear velocity. The reference is not tested, so the
 * caller must pass a live body.
 */
#pragma once
// ExtRb: short forms on a rigid body: gravity, kinematic flag, interpolation and collision-detection codes,
// constraint bits, and linear and angular velocity (whole, or some components replaced). Codes outside the
// engine's ranges are passed on unchanged.
#include "engine/math/vector3.hpp"
#include "engine/physics/rigid_body.hpp"
#include "toolkit/values/vector3_extensions.hpp"
#include "toolkit/values/vector3_helpers.hpp"

namespace Velmor::ExtRb {

using Body = eng::Ref<eng::RigidBody>;
using Bits = eng::RigidBodyConstraints;

inline void G(const Body& a, bool useGravity = true) { a->SetUseGravity(useGravity); }
inline void NoG(const Body& a) { G(a, false); }
inline void K(const Body& a, bool isKinematic = true) { a->SetIsKinematic(isKinematic); }
inline void NoK(const Body& a) { K(a, false); }

// 0 none, 1 interpolate, 2 extrapolate.
inline void Int(const Body& a, int interpolate) { a->SetInterpolation(interpolate); }
// The enum is passed on as its number, so its values have to agree with the codes that Int0,
// IntInt and IntExt pass as literals.
inline void Int(const Body& a, eng::RigidBodyInterpolation interpolate) { Int(a, static_cast<int>(interpolate)); }
inline void Int0(const Body& a) { Int(a, 0); }
inline void IntInt(const Body& a) { Int(a, 1); }
inline void IntExt(const Body& a) { Int(a, 2); }

// 0 discrete, 1 continuous, 2 continuous dynamic, 3 continuous speculative.
inline void ColDet(const Body& a, int collisionDetection) { a->SetCollisionDetectionMode(collisionDetection); }
// The cast selects the int overload; without it this function would call itself without end.
inline void ColDet(const Body& a, eng::CollisionDetection collisionDetection) {
  ColDet(a, static_cast<int>(collisionDetection));
}
inline void ColDetDis(const Body& a) { ColDet(a, 0); }
inline void ColDetCon(const Body& a) { ColDet(a, 1); }
inline void ColDetConD(const Body& a) { ColDet(a, 2); }
inline void ColDetConS(const Body& a) { ColDet(a, 3); }

// The mask is built from the arguments alone and the current constraints are not read, so an axis
// left at false is released. Con(a, true, false, true) passes kFreezePositionX | kFreezePositionZ,
// and Con(a) passes 0.
inline void Con(const Body& a, bool isFrzPosX = false, bool isFrzPosY = false, bool isFrzPosZ = false,
                bool isFrzRotX = false, bool isFrzRotY = false, bool isFrzRotZ = false) {
  a->SetConstraints((isFrzPosX ? Bits::kFreezePositionX : 0) | (isFrzPosY ? Bits::kFreezePositionY : 0) |
                    (isFrzPosZ ? Bits::kFreezePositionZ : 0) | (isFrzRotX ? Bits::kFreezeRotationX : 0) |
                    (isFrzRotY ? Bits::kFreezeRotationY : 0) | (isFrzRotZ ? Bits::kFreezeRotationZ : 0));
}
inline void Con0(const Body& a) { a->SetConstraints(Bits::kNone); }
// Sets the whole mask too: ConFrzPos followed by ConFrzRot leaves kFreezeRotation, not the two
// combined.
inline void ConFrzPos(const Body& a) { a->SetConstraints(Bits::kFreezePosition); }
inline void ConFrzRot(const Body& a) { a->SetConstraints(Bits::kFreezeRotation); }
inline void ConFrzAll(const Body& a) { a->SetConstraints(Bits::kFreezeAll); }

// One velocity family over a value read by GET and written by SET: P0 zeroes it, P sets it, Px .. Pyz
// replace components of the current value.
#define VELMOR_EXTRB_AXIS1(P, GET, SET, Ax, ax) \
  inline void P##ax(const Body& a, float v) { a->SET(ExtV3::Ax(a->GET(), v)); }
// Ax names the ExtV3 helper and ax forms the function's suffix, hence both spellings. With a
// velocity of (1, 2, 3), Vxz(a, 7, 9) writes (7, 2, 9).
#define VELMOR_EXTRB_AXIS2(P, GET, SET, Ax, ax) \
  inline void P##ax(const Body& a, float v0, float v1) { a->SET(ExtV3::Ax(a->GET(), v0, v1)); }
#define VELMOR_EXTRB_FAMILY(P, GET, SET)                                                         \
  inline void P##0(const Body& a) { a->SET(V3::O); }                                             \
  inline void P(const Body& a, eng::Vector3 v) { a->SET(v); }                                    \
  inline void P(const Body& a, float x, float y, float z) { a->SET(V3::V(x, y, z)); }            \
  VELMOR_EXTRB_AXIS1(P, GET, SET, X, x)                                                          \
  VELMOR_EXTRB_AXIS1(P, GET, SET, Y, y)                                                          \
  VELMOR_EXTRB_AXIS1(P, GET, SET, Z, z)                                                          \
  VELMOR_EXTRB_AXIS2(P, GET, SET, Xy, xy)                                                        \
  VELMOR_EXTRB_AXIS2(P, GET, SET, Xz, xz)                                                        \
  VELMOR_EXTRB_AXIS2(P, GET, SET, Yz, yz)

// The axis macros are expanded here, not where the family macro is defined, so their #undef lines
// must stay below both uses.
VELMOR_EXTRB_FAMILY(Av, AngularVelocity, SetAngularVelocity)
VELMOR_EXTRB_FAMILY(V, Velocity, SetVelocity)

#undef VELMOR_EXTRB_FAMILY
#undef VELMOR_EXTRB_AXIS2
#undef VELMOR_EXTRB_AXIS1

}  // namespace Velmor::ExtRb
