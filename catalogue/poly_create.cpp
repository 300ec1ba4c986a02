// Poly's character and weapon assembly.
#include <limits>

#include "catalogue/poly.hpp"
#include "catalogue/poly_extension.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/cloth.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_holder.hpp"
#include "game/arrow.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/data/value_texts.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/scene/ext_go_paths.hpp"
#include "toolkit/scene/mb.hpp"
#include "toolkit/scene/object_creation.hpp"

namespace Polygon {

namespace {

using Go = eng::Ref<eng::SceneObject>;
using eng::Vector3;
namespace Ext = Polygon::PolyExtension;

constexpr std::u16string_view bowTorch = u"BowTorch/Prefabs/";

// A white, inactive capsule under par at par's local point p, turned by par's rotation then rot.
eng::Ref<eng::CapsuleCollider> Capsule(std::u16string_view name, const eng::Ref<eng::Transform>& par, Vector3 p,
                                       eng::Quaternion rot, Vector3 s) {
  // TransformPoint applies par's scale to p as well, and multiplying par's rotation by rot on the
  // right makes rot act in par's own frame.
  const Go capsule = Velmor::Crt::Pri(eng::PrimitiveType::Capsule,
                                      Velmor::Tf(eng::String(name), par->TransformPoint(p), par->Rotation() * rot, s),
                                      eng::Color::white, par);
  capsule->SetActive(false);
  return capsule->GetComponent<eng::CapsuleCollider>();
}

// The cape is child number index of child 3 of the third spine bone. pinned lists, as text, the
// mesh vertices that stay fixed to the body.
void Cape(const Go& chr, int index, std::u16string_view pinned) {
  const Go cape = Velmor::ExtGo::ChildGo(Ext::PolySpine3(chr)->GetSceneObject(), 3, index);
  const auto cloth = cape->AddComponent<eng::Cloth>();
  cloth->damping = 0.5f;
  const std::vector<int> pins = Velmor::ExtStr::IntList(pinned);
  // Both capsules hang under the cape's own parent, so they follow the same bone as the cape they
  // collide with.
  const auto par = cape->GetTransform()->Parent();
  const auto capF = Capsule(u"CapF", par, {0, 0, 0.4f}, eng::Quaternion::identity, {1, 0.8f, 1});
  const auto capU = Capsule(u"CapU", par, {0, 0.6f, -0.6f}, eng::Quaternion::Euler(-90, 0, 0), {1, 1, 1});
  cloth->capsuleColliders = {capF, capU};
  // A fresh cloth has no coefficients yet: it takes one per vertex of the cape's mesh.
  std::size_t count = cloth->coefficients.size();
  // Coefficients the cloth already has decide the count; the mesh is asked only when there are
  // none. Without a mesh the count stays 0 and no vertex gets pinned.
  if (const auto holder = cape->GetComponent<eng::MeshHolder>(); count == 0 && holder && holder->SharedMesh())
    count = static_cast<std::size_t>(holder->SharedMesh()->VertexCount());
  constexpr float free = std::numeric_limits<float>::max();
  // The largest float in both fields leaves a vertex practically unlimited, so the cloth moves
  // freely except where a pin sets maxDistance to 0.
  std::vector<eng::ClothSkinningCoefficient> coefficients(count, {free, free});
  // Pins outside the array are skipped: with 4 coefficients, pins 0 and 5 fix vertex 0 only.
  for (const int pin : pins)
    if (pin >= 0 && static_cast<std::size_t>(pin) < count) coefficients[static_cast<std::size_t>(pin)].maxDistance = 0;
  cloth->coefficients = std::move(coefficients);
}

Go LoadBowTorch(std::u16string_view name) { return Velmor::A::LoadGo(eng::String(bowTorch) + eng::String(name)); }

}  // namespace

Go Poly::CrtChr(const eng::Ref<eng::Transform>& parTf, const eng::Ref<eng::AnimatorController>& rac, PolyChr chr) {
  const Go pf = Pf(chr);
  if (pf.IsNull()) return nullptr;
  const Go go = Mb::Ins(pf, parTf->Position(), parTf->Rotation(), parTf);
  go->GetComponent<eng::Animator>()->SetController(rac);
  go->GetTransform()->SetLocalScale(Vector3::one);
  // The catalogue size goes on parTf while the instance itself stays at scale one, so everything
  // under parTf is resized too. CrtWepPf reads this scale back through the character's parent. A
  // character without a row leaves parTf's scale as it was.
  if (const PolyChrData* data = Row(PolyChrDic(), chr)) parTf->SetLocalScale({data->s, data->s, data->s});
  if (const auto* cape = Row(CapeDic(), chr)) Cape(go, cape->first, cape->second);
  return go;
}

void Poly::CrtAtcs(const Go& chrGo, const std::vector<PolyAtc>& atcs) {
  // The inverse of the Root bone's scale, so that table offsets and sizes need not know the rig's:
  // a Root at 100 gives 0.01.
  const float s = Ext::PolyScl(chrGo);
  for (const PolyAtc atc : atcs) {
    const AtcRow* row = Row(PolyAtcDic(), atc);
    // Two cases are passed over alike: an attachment without a row, and one whose row is nullopt
    // because it is unsupported.
    if (row == nullptr || !*row) continue;
    const PolyAtcData& data = **row;
    const auto bone = Ext::PolyBodyPart(chrGo, data.part);
    // Without isCrt the piece is already part of the character's hierarchy, so it is shown by name
    // under the bone and nothing is loaded.
    if (!data.isCrt) {
      const auto parent = data.part == PolyBodyPart::None ? chrGo : bone->GetSceneObject();
      Velmor::ExtGo::ChildNameShow(parent, PolyName::Crt(atc)->name);
      continue;
    }
    const Go pf = Pf(atc);
    if (pf.IsNull()) continue;
    const Go go = Mb::Ins(pf, bone->Position(), bone->Rotation(), bone);
    // Offset and size both take s; scaling just one of them would shift the piece off its place on
    // the bone.
    Ext::PolyTf(go, data.tf->p * s, data.tf->r, data.tf->s * s);
  }
}

Go Poly::CrtWep(const Go& chrGo, PolyWep wep) {
  // A weapon without a row throws std::out_of_range here, before CrtWepPf could answer it with
  // null. Null therefore means that no template was found.
  const WepType type = PolyWepDic().at(wep).wepType;
  const PolyPresets& p = Presets();
  // The preset supplies the pose, but the bone is set to the left elbow here whatever the preset
  // names.
  if (type == WepType::Shield) return CrtWepPf(chrGo, wep, WepPutData(p.ShieldData.p, p.ShieldData.r, PolyBodyPart::Elbow_L));
  // Guns are recognised by "Gun" in the enumerator's name, so a new WepType spelled that way gets
  // the gun position. HandGun then takes the pistol rotation, other guns the rifle rotation, and
  // the rest RotRH.
  const bool gun = Velmor::ExtStr::Idx(eng::EnumName(type), u"Gun") >= 0;
  const Vector3 rot = type == WepType::HandGun ? PistolRotRH : gun ? RifleRotRH : RotRH;
  return CrtWepPf(chrGo, wep, WepPutData(gun ? GunPosRH : PosRH, rot, PolyBodyPart::Hand_R));
}

std::vector<Go> Poly::CrtWeps(const Go& chrGo, const std::vector<PolyWep>& weps) {
  std::vector<Go> gos;
  // Nulls are kept, so result i belongs to weps[i].
  for (const PolyWep wep : weps) gos.push_back(CrtWep(chrGo, wep));
  return gos;
}

Go Poly::CrtWepPf(const Go& chrGo, PolyWep wep, const WepPutData& data) {
  const PolyWepData* row = Row(PolyWepDic(), wep);
  if (row == nullptr) return nullptr;
  const Go pf = GetWep(wep);
  if (pf.IsNull()) return nullptr;
  const float s = Ext::PolyScl(chrGo);
  const auto bone = Ext::PolyBodyPart(chrGo, data.part);
  // Two levels keep two poses apart: the holder carries the hand or body pose from data, the
  // instance inside it the weapon's own correction from its row. Callers can turn the holder, as
  // RotWep does, without losing that correction.
  const Go holder = eng::SceneObject::Create(u"Weapon");
  holder->GetTransform()->SetParent(bone, true);
  Ext::PolyTf(holder, data.p, data.r, s);
  const Go go = Mb::Ins(pf, bone->Position(), bone->Rotation(), holder->GetTransform());
  // Divides out the size that CrtChr put on the parent: a template at 1 under a parent at 2 gives
  // v = 0.5. The character must therefore hang under a parent with a non-zero x scale. Only x is
  // read, so both scales are taken as uniform.
  const float v = pf->GetTransform()->LocalScale().x / chrGo->GetTransform()->Parent()->LocalScale().x;
  Ext::PolyTf(go, row->tf->p, row->tf->r, Vector3{v, v, v});
  return holder;
}

Go Poly::CrtWepPf(const Go& chrGo, const Go& pf, const WepPutData& data) {
  // Unlike the overload for catalogue weapons, this adds no holder and no row correction; data
  // alone poses the instance.
  const Go go = Mb::Ins(pf, Ext::PolyBodyPart(chrGo, data.part));
  Ext::PolyTf(go, data.p, data.r, Ext::PolyScl(chrGo));
  return go;
}

Go Poly::CrtMelee(const Go& chrGo, PolyWep wep, bool isPut, bool isUnderarm) {
  const PolyPresets& p = Presets();
  // isUnderarm matters only when the weapon is put away; in the hand both values give HandRData.
  return CrtWepPf(chrGo, wep, !isPut ? p.HandRData : isUnderarm ? p.MeleeUnderarmPutData : p.MeleeOverShoulderPutData);
}

Go Poly::CrtGreatSword(const Go& chrGo, PolyWep wep, bool isPut) {
  const PolyPresets& p = Presets();
  return CrtWepPf(chrGo, wep, isPut ? p.GreatSwordPutData : p.Hand2Data);
}

Go Poly::CrtSwordAndShield(const Go& chrGo, PolyWep wep, PolyWep shield, bool isPut) {
  const PolyPresets& p = Presets();
  // The shield takes the same pose whether the sword is held or put away, and its holder is not
  // returned: the caller gets the sword's.
  if (shield != PolyWep::Null) CrtWepPf(chrGo, shield, p.ShieldData);
  return CrtWepPf(chrGo, wep, isPut ? p.SwordAndShieldPutData : p.HandRData);
}

Go Poly::CrtTorch(const Go& chrGo, bool isPut) {
  const PolyPresets& p = Presets();
  return CrtWepPf(chrGo, LoadBowTorch(u"Torch1"), isPut ? p.TorchPutData : p.TorchData);
}

Go Poly::AddTorchFire(const Go& torchGo, bool isPrewarm) {
  const Go pf = GetFxPf(PolyFX::PolygonParticles_FX_Fire_Small_01);
  if (pf.IsNull()) return nullptr;
  const auto torch = torchGo->GetTransform();
  // The point lies 0.4 along the torch's local y axis, so it follows the torch's tilt and scale.
  const Go fire = Mb::Ins(pf, torch->TransformPoint({0, 0.4f, 0}), torch->Rotation(), torch);
  Ext::PsPrewarm(fire, isPrewarm);
  const Go light = eng::SceneObject::Create(u"Light");
  // With false the light keeps its local pose instead of its world pose, and the zero position
  // then puts it at the fire's origin.
  light->GetTransform()->SetParent(fire->GetTransform(), false);
  light->GetTransform()->SetLocalPosition(Vector3::zero);
  light->AddComponent<eng::Light>()->color = Velmor::ExtStr::Hex(u"FFAA00");
  return fire;
}

Go Poly::CrtBow(const Go& chrGo, eng::Ref<Arrow>& arrowPf, eng::Ref<eng::Transform>& shotPntTf, int bowType,
                bool isPut) {
  const PolyPresets& p = Presets();
  // One number selects the matching set: bowType 2 loads Bow2, Quiver2 and Arrow2.
  const eng::String n = Velmor::ExtTypeCast::tS(bowType);
  const Go bow = CrtWepPf(chrGo, LoadBowTorch(u"Bow" + n), isPut ? p.BowPutData : p.BowData);
  // The quiver is worn on the body in both states, so isPut plays no part here.
  CrtWepPf(chrGo, LoadBowTorch(u"Quiver" + n), p.QuiverPutData);
  const Go arrow = LoadBowTorch(u"Arrow" + n);
  // No arrow is instanced: arrowPf refers to the component on the loaded template, which is added
  // when the template lacks it.
  arrowPf = arrow->GetComponent<Arrow>();
  if (arrowPf.IsNull()) arrowPf = arrow->AddComponent<Arrow>();
  // Relies on the bow's layout: the string's point has to be the first child of its first child.
  shotPntTf = Velmor::ExtGo::Child(bow, 0, 0);
  return bow;
}

}  // namespace Polygon
