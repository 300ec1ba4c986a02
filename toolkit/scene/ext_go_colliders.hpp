#pragma once
// ExtGo, colliders: builders that fetch a box, sphere or capsule collider under a policy and set it up, and the
// read and write pairs of each collider kind's values (fetched under Get, used without a test).
#include <utility>

#include "engine/math/vector3.hpp"
#include "engine/physics/physic_material.hpp"
#include "engine/render/mesh.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/scene/ext_go_receiver.hpp"
#include "toolkit/values/vector3_helpers.hpp"

namespace Velmor::ExtGo {

namespace detail {
// Trigger flag, then physic material, then the rest in the builder's order.
template <class C>
eng::Ref<C> SetupCollider(eng::Ref<C> c, bool isT, eng::Ref<eng::PhysicMaterial> mat, eng::Vector3 cen) {
  c->SetIsTrigger(isT);
  c->SetMaterial(std::move(mat));
  c->SetCentre(cen);
  return c;
}
}  // namespace detail

inline eng::Ref<eng::BoxCollider> Bc(const Receiver& a, eng::Vector3 sz, eng::Vector3 cen = V3::O, bool isT = false,
                                     eng::Ref<eng::PhysicMaterial> mat = nullptr, GcTp tp = GcTp::Get) {
  auto c = detail::SetupCollider(Bc(a, tp), isT, std::move(mat), cen);
  c->SetSize(sz);
  return c;
}
inline eng::Ref<eng::SphereCollider> Sc(const Receiver& a, float r, eng::Vector3 cen = V3::O, bool isT = false,
                                        eng::Ref<eng::PhysicMaterial> mat = nullptr, GcTp tp = GcTp::Get) {
  auto c = detail::SetupCollider(Sc(a, tp), isT, std::move(mat), cen);
  c->SetRadius(r);
  return c;
}
// dir: 0 x, 1 y, 2 z.
inline eng::Ref<eng::CapsuleCollider> Cc(const Receiver& a, float r, float h = 1.0f, int dir = 1,
                                         eng::Vector3 cen = V3::O, bool isT = false,
                                         eng::Ref<eng::PhysicMaterial> mat = nullptr, GcTp tp = GcTp::Get) {
  auto c = detail::SetupCollider(Cc(a, tp), isT, std::move(mat), cen);
  c->SetRadius(r);
  c->SetHeight(h);
  c->SetDirection(dir);
  return c;
}

#define VELMOR_EXTGO_COLLIDER_VALUE(Name, Getter, Type, GET, SET)                  \
  inline Type Name(const Receiver& a) { return Getter(a)->GET(); }                 \
  inline void Name(const Receiver& a, Type v) { Getter(a)->SET(std::move(v)); }

VELMOR_EXTGO_COLLIDER_VALUE(ColIsT, Col, bool, IsTrigger, SetIsTrigger)
// Read: the collider's own material instance (copied from a shared one on first read), so changing it changes
// no other collider.
VELMOR_EXTGO_COLLIDER_VALUE(ColMat, Col, eng::Ref<eng::PhysicMaterial>, OwnMaterial, SetMaterial)
VELMOR_EXTGO_COLLIDER_VALUE(BcCen, Bc, eng::Vector3, Centre, SetCentre)
VELMOR_EXTGO_COLLIDER_VALUE(BcSz, Bc, eng::Vector3, Size, SetSize)
VELMOR_EXTGO_COLLIDER_VALUE(ScCen, Sc, eng::Vector3, Centre, SetCentre)
VELMOR_EXTGO_COLLIDER_VALUE(ScR, Sc, float, Radius, SetRadius)
VELMOR_EXTGO_COLLIDER_VALUE(CcCen, Cc, eng::Vector3, Centre, SetCentre)
VELMOR_EXTGO_COLLIDER_VALUE(CcR, Cc, float, Radius, SetRadius)
VELMOR_EXTGO_COLLIDER_VALUE(CcH, Cc, float, Height, SetHeight)
VELMOR_EXTGO_COLLIDER_VALUE(CcDir, Cc, int, Direction, SetDirection)
VELMOR_EXTGO_COLLIDER_VALUE(McCon, Mc, bool, Convex, SetConvex)
VELMOR_EXTGO_COLLIDER_VALUE(WcM, Wc, float, Mass, SetMass)
VELMOR_EXTGO_COLLIDER_VALUE(WcR, Wc, float, Radius, SetRadius)
VELMOR_EXTGO_COLLIDER_VALUE(WcCen, Wc, eng::Vector3, Centre, SetCentre)

#undef VELMOR_EXTGO_COLLIDER_VALUE

// The mesh collider keeps its own vertices and triangles: setting copies the mesh's (null clears them); reading
// gives the mesh that was set, or null when none was.
eng::Ref<eng::Mesh> McMesh(const Receiver& a);
void McMesh(const Receiver& a, const eng::Ref<eng::Mesh>& msh);

}  // namespace Velmor::ExtGo
