#pragma once
// ExtGo, transforms: the position, Euler-angle and scale families (read, set, replace axes, add), the world
// scale family, rotations, maps between a's local space and the world, and turning and moving.
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/scene/ext_go_components.hpp"
#include "toolkit/values/vector3_extensions.hpp"
#include "toolkit/values/vector3_helpers.hpp"

namespace Velmor::ExtGo {

// One family of 17 over a value read by GET and written by SET: P, PX .. PYz replace axes, PD .. PDyz add.
#define VELMOR_EXTGO_AXES1(M, P) M(P, X, x) M(P, Y, y) M(P, Z, z)
#define VELMOR_EXTGO_AXES2(M, P) M(P, Xy, xy) M(P, Xz, xz) M(P, Yz, yz)
#define VELMOR_EXTGO_AXIS1(P, Ax, ax)                                                                        \
  inline void P##Ax(const detail::Go& a, float v) { P(a, ExtV3::Ax(P(a), v)); }                              \
  inline void P##D##ax(const detail::Go& a, float v) { P##D(a, V3::Ax(v)); }
#define VELMOR_EXTGO_AXIS2(P, Ax, ax)                                                                        \
  inline void P##Ax(const detail::Go& a, float v0, float v1) { P(a, ExtV3::Ax(P(a), v0, v1)); }             \
  inline void P##D##ax(const detail::Go& a, float v0, float v1) { P##D(a, V3::Ax(v0, v1)); }
#define VELMOR_EXTGO_FAMILY(P, GET, SET)                                                                     \
  inline eng::Vector3 P(const detail::Go& a) { return a->GetTransform()->GET(); }                           \
  inline void P(const detail::Go& a, eng::Vector3 v) { a->GetTransform()->SET(v); }                         \
  inline void P(const detail::Go& a, float x, float y, float z) { P(a, V3::V(x, y, z)); }                   \
  inline void P##D(const detail::Go& a, eng::Vector3 v) { P(a, P(a) + v); }                                 \
  inline void P##D(const detail::Go& a, float x, float y, float z) { P##D(a, V3::V(x, y, z)); }             \
  VELMOR_EXTGO_AXES1(VELMOR_EXTGO_AXIS1, P)                                                                  \
  VELMOR_EXTGO_AXES2(VELMOR_EXTGO_AXIS2, P)

VELMOR_EXTGO_FAMILY(Tp, Position, SetPosition)
VELMOR_EXTGO_FAMILY(Tlp, LocalPosition, SetLocalPosition)
VELMOR_EXTGO_FAMILY(Te, EulerAngles, SetEulerAngles)
VELMOR_EXTGO_FAMILY(Tle, LocalEulerAngles, SetLocalEulerAngles)
VELMOR_EXTGO_FAMILY(Tls, LocalScale, SetLocalScale)

#undef VELMOR_EXTGO_FAMILY
#undef VELMOR_EXTGO_AXIS2
#undef VELMOR_EXTGO_AXIS1

namespace detail {
// On the axes where mask is not 0: local scale becomes target / world scale * local scale (TsSet), or local
// scale + amount / world scale (TsAdd).
void TsSet(const Go& a, eng::Vector3 mask, eng::Vector3 target);
void TsAdd(const Go& a, eng::Vector3 mask, eng::Vector3 amount);
}  // namespace detail

// World scale: read, set on some axes, add on some axes (no vector setter).
inline eng::Vector3 Ts(const detail::Go& a) { return a->GetTransform()->LossyScale(); }
inline void Ts(const detail::Go& a, float x, float y, float z) { detail::TsSet(a, V3::I, V3::V(x, y, z)); }
inline void TsD(const detail::Go& a, eng::Vector3 v) { detail::TsAdd(a, V3::I, v); }
inline void TsD(const detail::Go& a, float x, float y, float z) { detail::TsAdd(a, V3::I, V3::V(x, y, z)); }
#define VELMOR_EXTGO_TS1(P, Ax, ax)                                                                          \
  inline void P##Ax(const detail::Go& a, float v) { detail::TsSet(a, V3::Ax(1.0f), V3::Ax(v)); }            \
  inline void P##D##ax(const detail::Go& a, float v) { detail::TsAdd(a, V3::Ax(1.0f), V3::Ax(v)); }
#define VELMOR_EXTGO_TS2(P, Ax, ax)                                                                          \
  inline void P##Ax(const detail::Go& a, float v0, float v1) {                                               \
    detail::TsSet(a, V3::Ax(1.0f), V3::Ax(v0, v1));                                                          \
  }                                                                                                          \
  inline void P##D##ax(const detail::Go& a, float v0, float v1) {                                            \
    detail::TsAdd(a, V3::Ax(1.0f), V3::Ax(v0, v1));                                                          \
  }
VELMOR_EXTGO_AXES1(VELMOR_EXTGO_TS1, Ts)
VELMOR_EXTGO_AXES2(VELMOR_EXTGO_TS2, Ts)
#undef VELMOR_EXTGO_TS2
#undef VELMOR_EXTGO_TS1
#undef VELMOR_EXTGO_AXES2
#undef VELMOR_EXTGO_AXES1

inline eng::Quaternion Tr(const detail::Go& a) { return a->GetTransform()->Rotation(); }
inline void Tr(const detail::Go& a, eng::Quaternion v) { a->GetTransform()->SetRotation(v); }
inline eng::Quaternion Tlr(const detail::Go& a) { return a->GetTransform()->LocalRotation(); }
inline void Tlr(const detail::Go& a, eng::Quaternion v) { a->GetTransform()->SetLocalRotation(v); }

// Directions by the world rotation only, points by the full placement, vectors by scale and rotation.
#define VELMOR_EXTGO_MAP(Name, Engine)                                                                       \
  inline eng::Vector3 Name(const detail::Go& a, eng::Vector3 v) { return a->GetTransform()->Engine(v); }    \
  inline eng::Vector3 Name(const detail::Go& a, float x, float y, float z) { return Name(a, V3::V(x, y, z)); }
VELMOR_EXTGO_MAP(TfDir, TransformDirection)
VELMOR_EXTGO_MAP(TfInvDir, InverseTransformDirection)
VELMOR_EXTGO_MAP(TfPnt, TransformPoint)
VELMOR_EXTGO_MAP(TfInvPnt, InverseTransformPoint)
VELMOR_EXTGO_MAP(TfVec, TransformVector)
VELMOR_EXTGO_MAP(TfInvVec, InverseTransformVector)
#undef VELMOR_EXTGO_MAP

// Forward axis toward tf's position or a world point; up hint (0, 1, 0) unless given.
inline void TfLookAt(const detail::Go& a, const eng::Ref<eng::Transform>& tf, eng::Vector3 up = V3::u) {
  a->GetTransform()->LookAt(*tf, up);
}
inline void TfLookAt(const detail::Go& a, eng::Vector3 pos, eng::Vector3 up = V3::u) {
  a->GetTransform()->LookAt(pos, up);
}

// By Euler angles, or by ang degrees about axis; about a's own axes unless spc says World.
inline void TfRot(const detail::Go& a, eng::Vector3 rot, eng::Space spc = eng::Space::Self) {
  a->GetTransform()->Rotate(rot, spc);
}
inline void TfRot(const detail::Go& a, float x, float y, float z, eng::Space spc = eng::Space::Self) {
  TfRot(a, V3::V(x, y, z), spc);
}
inline void TfRot(const detail::Go& a, eng::Vector3 axis, float ang, eng::Space spc = eng::Space::Self) {
  a->GetTransform()->Rotate(axis, ang, spc);
}
// Position turned about the world point pnt and rotation turned by the same amount.
inline void TfRotAround(const detail::Go& a, eng::Vector3 pnt, eng::Vector3 axis, float ang) {
  a->GetTransform()->RotateAround(pnt, axis, ang);
}

// Along a's own axes (rotation only) unless spc says World; along tf's axes, the world's when tf is null.
inline void TfTra(const detail::Go& a, eng::Vector3 tra, eng::Space spc = eng::Space::Self) {
  a->GetTransform()->Translate(tra, spc);
}
inline void TfTra(const detail::Go& a, float x, float y, float z, eng::Space spc = eng::Space::Self) {
  TfTra(a, V3::V(x, y, z), spc);
}
inline void TfTra(const detail::Go& a, eng::Vector3 tra, const eng::Ref<eng::Transform>& tf) {
  a->GetTransform()->Translate(tra, tf);
}
inline void TfTra(const detail::Go& a, float x, float y, float z, const eng::Ref<eng::Transform>& tf) {
  TfTra(a, V3::V(x, y, z), tf);
}

}  // namespace Velmor::ExtGo
