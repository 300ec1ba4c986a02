/*
 * Gives each common component kind a short lookup function, so callers need not spell out the
 * template argument of Gc. The getters pass the object and the policy on unchanged, and Gc does
 * the lookup and decides whether to attach. Nothing is cached, so each call looks the component up
 * again. Under the default policy a missing component comes back as null, which the caller has to
 * expect.
 */
#pragma once
// ExtGo, typed getters: Gc of one component kind under a policy (Get unless given).
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/rigid_body_2d.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/physics/wheel_collider.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/particle_system_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/outline.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/world_text.hpp"
#include "toolkit/scene/ext_go_components.hpp"
#include "toolkit/scene/host.hpp"

namespace Velmor::ExtGo {

// Txt(a) just looks up, while Txt(a, GcTp::Add) attaches a new component even when one is there. A
// getter passed as a function pointer loses its default argument, so code that calls one that way
// must give the policy itself.
#define VELMOR_EXTGO_GETTER(Name, Kind) \
  inline eng::Ref<Kind> Name(const detail::Go& a, GcTp tp = GcTp::Get) { return Gc<Kind>(a, tp); }

// Bc, Sc and Cc have further overloads in the collider header that take a size or radius second;
// those call the forms here to fetch the component.
VELMOR_EXTGO_GETTER(Txt, eng::Text)
VELMOR_EXTGO_GETTER(Btn, eng::Button)
VELMOR_EXTGO_GETTER(Img, eng::Image)
VELMOR_EXTGO_GETTER(Tgl, eng::Toggle)
VELMOR_EXTGO_GETTER(Sld, eng::Slider)
VELMOR_EXTGO_GETTER(Drp, eng::Dropdown)
VELMOR_EXTGO_GETTER(Inp, eng::InputField)
VELMOR_EXTGO_GETTER(Tm, eng::TextMesh)
VELMOR_EXTGO_GETTER(Tmp, eng::Text3D)
VELMOR_EXTGO_GETTER(Rb, eng::RigidBody)
VELMOR_EXTGO_GETTER(Rb2, eng::RigidBody2D)
VELMOR_EXTGO_GETTER(Ren, eng::Renderer)
VELMOR_EXTGO_GETTER(Mf, eng::MeshHolder)
VELMOR_EXTGO_GETTER(Mr, eng::MeshRenderer)
VELMOR_EXTGO_GETTER(Col, eng::Collider)
VELMOR_EXTGO_GETTER(Bc, eng::BoxCollider)
VELMOR_EXTGO_GETTER(Sc, eng::SphereCollider)
VELMOR_EXTGO_GETTER(Cc, eng::CapsuleCollider)
VELMOR_EXTGO_GETTER(Mc, eng::MeshCollider)
VELMOR_EXTGO_GETTER(Wc, eng::WheelCollider)
VELMOR_EXTGO_GETTER(Ps, eng::ParticleSystem)
VELMOR_EXTGO_GETTER(Psr, eng::ParticleSystemRenderer)
VELMOR_EXTGO_GETTER(Trl, eng::TrailRenderer)
VELMOR_EXTGO_GETTER(An, eng::Animator)
VELMOR_EXTGO_GETTER(Rt, eng::RectTransform)
VELMOR_EXTGO_GETTER(Lr, eng::LineRenderer)
VELMOR_EXTGO_GETTER(Shadow, eng::Shadow)
VELMOR_EXTGO_GETTER(Outline, eng::Outline)

#undef VELMOR_EXTGO_GETTER

template <class Picker = ::ColorPicker>
eng::Ref<Picker> Cp(const detail::Go& a, GcTp tp = GcTp::Get) {
  // Being a template, this needs the full picker type just where it is called; a declaration is
  // enough here.
  return Gc<Picker>(a, tp);
}

}  // namespace Velmor::ExtGo
