/*
 * Builds a catalogue character, equips it and plays its clips, with timings, offsets and effects
 * taken from the catalogue's AnimData. Play is the way in: it picks a sequence by the clip's type,
 * then by the clip itself, and otherwise plays the clip directly. The sequences share chrGo, an
 * and wepGo, so Chr comes first, and a weapon before any sequence that moves it. For the bow,
 * OnFrame turns input into Play calls, and three flags keep one shot from overlapping the next.
 */
#include "catalogue/polygon_chr.hpp"

#include <algorithm>
#include <cmath>

#include "catalogue/poly.hpp"
#include "catalogue/poly_extension.hpp"
#include "engine/core/time.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/camera_manager.hpp"
#include "game/grenade.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/scene/ext_go_paths.hpp"
#include "toolkit/scene/waits.hpp"
#include "toolkit/values/angles.hpp"
#include "toolkit/values/scalar_rounding.hpp"

namespace {

using namespace Polygon;
namespace Ext = Polygon::PolyExtension;
using eng::Vector3;
using eng::Wait;
using Velmor::Wf::S;

const AnimData& Data(Anim anim) { return Poly::AnimDic().at(anim); }
// Effects are told apart by text in the enumerator's name, so renaming an enumerator can change
// how MagicCor treats it.
bool NameHas(PolyFX fx, std::u16string_view part) { return Velmor::ExtStr::Idx(eng::EnumName(fx), part) >= 0; }

}  // namespace

float PolygonChr::chrScl() const { return Ext::PolyScl(chrGo); }

void PolygonChr::Chr(PolyChr chr) {
  chrGo = Poly::CrtChr(tf(), Velmor::A::Load<eng::AnimatorController>(u"Animations/Human"), chr);
  if (chrGo.IsNull()) return;
  Cm::I()->UpdOff(Ext::PolyBodyPart(chrGo, PolyBodyPart::Toes_L), Ext::PolyBodyPart(chrGo, PolyBodyPart::Toes_R));
  an = chrGo->GetComponent<eng::Animator>();
  if (chr == PolyChr::PolygonFantasyKingdom_SM_Chr_Fairy_01) StaCor(FairyWingsCor());
}

void PolygonChr::Atcs(const std::vector<PolyAtc>& atcs) { Poly::CrtAtcs(chrGo, atcs); }
void PolygonChr::Wep(PolyWep wep) { wepGo = Poly::CrtWep(chrGo, wep); }
// Nothing else in the class sets arrowPf and shotPntTf, so Bow has to come before a draw.
void PolygonChr::Bow(int bowType, bool isPut) { wepGo = Poly::CrtBow(chrGo, arrowPf, shotPntTf, bowType, isPut); }
void PolygonChr::Torch(bool isPut) { wepGo = Poly::CrtTorch(chrGo, isPut); }
void PolygonChr::TorchFire(bool isPrewarm) { fireGo = Poly::AddTorchFire(wepGo, isPrewarm); }
void PolygonChr::Melee(PolyWep wep, bool isPut, bool isUnderarm) {
  wepGo = Poly::CrtMelee(chrGo, wep, isPut, isUnderarm);
}
void PolygonChr::GreatSword(PolyWep wep, bool isPut) { wepGo = Poly::CrtGreatSword(chrGo, wep, isPut); }
void PolygonChr::SwordAndShield(PolyWep wep, PolyWep shield, bool isPut) {
  wepGo = Poly::CrtSwordAndShield(chrGo, wep, shield, isPut);
}

// The catalogue type wins over the clip. Only the default branch uses isChr and isWep.
void PolygonChr::Play(Anim anim, PolyFX fx, PolyFX fx2, PolyWep wep, float expDstTime, float ang, float pwr,
                      bool isChr, bool isWep) {
  switch (Data(anim).type) {
    case Anim::MagicAttack: StaCor(MagicCor(anim, fx, fx2)); return;
    case Anim::DisarmEquip: StaCor(WepDisarmEquipCor(anim)); return;
    case Anim::ThrowGrenade: StaCor(ThrowGrenadeCor(anim, wep, fx, expDstTime, ang, pwr)); return;
    case Anim::QuorinMage: StaCor(QuorinMageCor(anim)); return;
    default: break;
  }
  switch (anim) {
    case Anim::Longbow_Aim_Recoil: StaCor(ArrowShotCor()); return;
    case Anim::Longbow_Draw_Arrow: StaCor(ArrowDrawCor()); return;
    case Anim::Quorin_RPG_Mage_Equip: StaCor(QuorinMageEquipCor()); return;
    case Anim::Quorin_RPG_Mage_Unequip: StaCor(QuorinMageDisarmCor()); return;
    default: Ext::AnimChrWep(an, anim, wepGo, isChr, isWep);
  }
}

void PolygonChr::OnFrame() {
  if (!IsPlaying() || !isBow) return;
  if (IsMbD() && !isDraw && !isUp) Play(Anim::Longbow_Draw_Arrow, PolyFX::Null, PolyFX::Null);
  // The release is remembered, not acted on: after an early one isUp waits until ArrowDrawCor sets
  // isAim, and then the shot follows.
  if (IsMbU() && isDraw) isUp = true;
  if (isUp && isDraw && isAim) Play(Anim::Longbow_Aim_Recoil, PolyFX::Null, PolyFX::Null);
}

eng::Ref<eng::SceneObject> PolygonChr::FxOnRig(PolyFX fx, Vector3 q) const {
  const auto pf = Poly::GetFxPf(fx);
  return pf.IsNull() ? pf : Ins(pf, tf()->TransformPoint(q), Tr(), tf());
}

eng::Sequence PolygonChr::MagicCor(Anim anim, PolyFX fx, PolyFX fx2) {
  const AnimData& ad = Data(anim);
  if (fx == PolyFX::Null) fx = ad.fx;
  const bool isShard = NameHas(fx, u"Shard");
  const bool isExp = NameHas(fx, u"Explosion");
  // A shard effect gets no second effect, even when the caller passes fx2.
  const PolyFX second = isShard ? PolyFX::Null : fx2 != PolyFX::Null ? fx2 : ad.fx2;
  eng::Ref<eng::SceneObject> fx2Go;
  if (const auto pf = second == PolyFX::Null ? eng::Ref<eng::SceneObject>() : Poly::GetFxPf(second); pf) {
    const auto par = ad.part == PolyBodyPart::Null ? tf() : Ext::PolyBodyPart(chrGo, ad.part);
    fx2Go = Ins(pf, par);
    fx2Go->GetTransform()->SetLocalPosition(ad.p2);
    fx2Go->GetTransform()->SetRotation(Tr());
    // chrScl cancels the scale inherited from the bones: with a Root scale of 2 the factor is 0.5.
    // Directly under the rig there is no bone scale to cancel.
    if (ad.part != PolyBodyPart::Null) fx2Go->GetTransform()->SetLocalScale(Vector3::one * chrScl());
  }
  Ext::AnimChr(an, anim);
  co_await S(ad.t);
  if (fx2Go) Ext::PsStop(fx2Go);
  const auto fxGo = FxOnRig(fx, isShard ? (isExp ? Poly::AnimShardExpPos : Poly::AnimShardShootPos) : ad.p);
  co_await S(isShard ? 3.5f : ad.t2);
  if (fxGo) {
    Ext::PsStop(fxGo);
    Dst(fxGo, 1);
  }
  if (fx2Go) Dst(fx2Go, 1);
}

eng::Sequence PolygonChr::WepDisarmEquipCor(Anim anim) {
  const AnimData& ad = Data(anim);
  Ext::AnimChr(an, anim);
  chrGo->GetTransform()->SetLocalPosition(ad.p);
  co_await S(ad.t);
  // The weapon changes parent only after ad.t, then takes the catalogue's place on the new part.
  // ad.wpd is read without a check, so every entry of this type needs one.
  wepGo->GetTransform()->SetParent(Ext::PolyBodyPart(chrGo, ad.wpd->part), true);
  Ext::PolyTf(wepGo, ad.wpd->p, ad.wpd->r, chrScl());
  if (anim == Anim::Torch_Unarmed_Equip_2) {
    co_await S(0.6f);
    fireGo->SetActive(true);
  }
  if (ad.a2 != Anim::Null) {
    chrGo->GetTransform()->SetLocalPosition(ad.p2);
    Ext::AnimChr(an, ad.a2);
  }
  co_await S(ad.t2);
}

eng::Sequence PolygonChr::ThrowGrenadeCor(Anim anim, PolyWep wep, PolyFX expFx, float expDstTime, float ang,
                                          float pwr) {
  // Without its name or the grenade's template the throw does nothing.
  if (Velmor::ExtStr::Idx(eng::EnumName(anim), u"Throw_Grenade") < 0) co_return;
  const auto pf = Poly::GetWep(wep);
  if (pf.IsNull()) co_return;
  const AnimData& ad = Data(anim);
  Ext::AnimChrWep(an, anim, wepGo);
  co_await S(0.03f);
  wepGo->GetTransform()->SetParent(Ext::PolyHandL(chrGo), true);
  co_await S(ad.t - 0.05f);
  const auto holder = eng::SceneObject::Create(u"Grenade");
  holder->GetTransform()->SetParent(Ext::PolyHandR(chrGo), true);
  Ext::PolyTf(holder, {0.1f, 0.03f, -0.05f}, {-90, 0, -10}, chrScl());
  const auto grenade = Ins(pf, holder->GetTransform());
  const PolyWepData& row = Poly::PolyWepDic().at(wep);
  Ext::PolyTf(grenade, row.tf->p, row.tf->r);
  co_await S(ad.t2);
  const auto gtf = grenade->GetTransform();
  // Detach before destroying the holder, or the grenade would go with it as its child.
  gtf->SetParent(nullptr, true);
  Dst(holder);
  gtf->SetPosition(gtf->Position() + F() * 0.3f);
  // With a Null expFx the grenade gets no Grenade component. The lambda copies expFx because it
  // may run after this sequence has ended.
  if (expFx != PolyFX::Null)
    grenade->AddComponent<Grenade>()->Shot([expFx] { return Poly::GetFxPf(expFx); }, expDstTime);
  // ang is in degrees above the rig's forward direction and pwr is the speed: 30 and 10 give (0,
  // 5, 8.66) in the rig's space.
  const float rad = ang * eng::Mathf::Deg2Rad;
  grenade->AddComponent<eng::RigidBody>()->SetVelocity(tf()->TransformDirection({0, std::sin(rad), std::cos(rad)}) * pwr);
  grenade->AddComponent<eng::BoxCollider>();
  co_await S(1.5f);
  wepGo->GetTransform()->SetParent(Ext::PolyHandR(chrGo), true);
}

eng::Sequence PolygonChr::QuorinMageCor(Anim anim) {
  Ext::AnimChr(an, anim);
  UpdTf(anim, Anim::Quorin_RPG_Mage_Idle);
  co_await S(0.5f);
  const auto fx = FxOnRig(PolyFX::PolygonParticles_FX_PowerBeam_01, {-0.2f, 1.15f, 1});
  co_await S(0.5f);
  if (fx) {
    Ext::PsStop(fx);
    Dst(fx, 1);
  }
  co_await Wait::NextFrame();
}

eng::Sequence PolygonChr::QuorinMageEquipCor() {
  Ext::AnimChr(an, Anim::Quorin_RPG_Mage_Equip);
  co_await Velmor::Wf::F(20);
  wepGo->GetTransform()->SetLocalPosition(Vector3{0.6f, 0.4f, 0.3f} * chrScl());
  // The staff grows out of a line with no width and three times its height, then slides to PosRH.
  // Awaiting each blend keeps the moves in order.
  co_await WepBlendCor(&eng::Transform::SetLocalScale, {0, 3, 0}, Vector3::one, 0.15f);
  co_await WepBlendCor(&eng::Transform::SetLocalPosition, wepGo->GetTransform()->LocalPosition(), Poly::PosRH * chrScl(),
                       0.07f);
  co_await S(0.7f);
}

eng::Sequence PolygonChr::QuorinMageDisarmCor() {
  Dst(Velmor::ExtGo::ChildGo(wepGo, 0)->GetComponent<eng::Collider>());
  Ext::AnimChr(an, Anim::Quorin_RPG_Mage_Unequip);
  co_await Velmor::Wf::F(16);
  co_await WepBlendCor(&eng::Transform::SetLocalScale, Vector3::one, {0, 3, 0}, 0.1f);
  co_await S(0.6f);
}

eng::Sequence PolygonChr::WepBlendCor(void (eng::Transform::*set)(Vector3), Vector3 a, Vector3 b, float dur) {
  const float start = eng::Time::Now();
  // t / dur stays below 1 here, so the exact end value comes from the call after the loop. With
  // dur 0.1 and t 0.05, a blend from (0, 3, 0) to one sets (0.5, 2, 0.5). A dur of 0 skips the
  // loop and the division.
  for (float t = 0; (t = eng::Time::Now() - start) < dur;) {
    (wepGo->GetTransform().Get()->*set)(Vector3::Lerp(a, b, t / dur));
    co_await Wait::NextFrame();
  }
  (wepGo->GetTransform().Get()->*set)(b);
}

void PolygonChr::UpdTf(Anim anim, Anim nxtAnim) { StaCor(AnimEndCor(eng::EnumName(anim), UpdTfCor(anim, nxtAnim))); }

// name is taken by value because the sequence still reads it after the caller has returned. The
// animator must reach that state, since the first loop has no time limit.
eng::Sequence PolygonChr::AnimEndCor(eng::String name, eng::Sequence endCor) {
  while (!an->GetCurrentStateInfo().IsName(name)) co_await Wait::NextFrame();
  // The pass ends at a fraction of 0.99, or when a short clip jumps over it (the fraction wraps), or when the
  // animator has left the state.
  const auto fraction = [](float t) { return t - std::floor(t); };
  // Samples of 0.95 and then 1.04 give fractions 0.95 and 0.04; the drop shows that the pass ended
  // between the two frames.
  float last = fraction(an->GetCurrentStateInfo().normalizedTime);
  while (true) {
    const eng::AnimatorStateInfo info = an->GetCurrentStateInfo();
    const float now = fraction(info.normalizedTime);
    if (now >= 0.99f || now < last || !info.IsName(name)) break;
    last = now;
    co_await Wait::NextFrame();
  }
  StaCor(std::move(endCor));
}

eng::Sequence PolygonChr::UpdTfCor(Anim anim, Anim nxtAnim) {
  const Vector3 p = Data(anim).p;
  const auto chr = chrGo->GetTransform();
  // Moves the clip's offset from the character to the rig. The local position must be zero before
  // TransformPoint below, or the old offset would count too.
  chr->SetLocalPosition(Vector3::zero);
  Ext::AnimChr(an, nxtAnim);
  // The character's point -p in the world becomes the rig's world position, whatever the rig's parent.
  Tp(chr->TransformPoint(-p));
  co_await Wait::NextFrame();
}

eng::Sequence PolygonChr::ArrowDrawCor() {
  isDraw = true;
  Ext::AnimChr(an, Anim::Longbow_Draw_Arrow);
  co_await Velmor::Wf::F(18 / drawSpd);
  const WepPutData& d = Poly::Presets().ArrowData;
  arrow = Ins(arrowPf, Ext::PolyBodyPart(chrGo, d.part));
  Ext::PolyTf(arrow->go(), d.p, d.r, chrScl());
  // At least one step, whatever the speed.
  const int n = std::max(1, Velmor::M::RoundI(16 / drawSpd));
  // The step makes up for the rounding. At a drawSpd of 3, n is 5 and the step about 1.07; at 40,
  // 0.4 rounds to 0, so n becomes 1 and the step 0.4.
  const float step = 16 / drawSpd / static_cast<float>(n);
  for (int i = 0; i <= n; ++i) {
    arrow->Tle(Velmor::Ang::Lerp(d.r, d.r2, static_cast<float>(i) / static_cast<float>(n)));
    co_await Velmor::Wf::F(step);
  }
  arrow->shotPntTf = shotPntTf;
  co_await Velmor::Wf::F(14 / drawSpd);
  // Set last, because OnFrame may start the shot as soon as it sees isAim.
  isAim = true;
}

eng::Sequence PolygonChr::ArrowShotCor() {
  // Without a drawn arrow the shot does nothing.
  if (!arrow) co_return;
  // Cleared first so that OnFrame starts no second shot; isUp stays set until the recoil is over,
  // which holds back a new draw.
  isDraw = false;
  Ext::AnimChr(an, Anim::Longbow_Aim_Recoil);
  co_await Velmor::Wf::F(8 / drawSpd);
  arrow->shotPntTf = nullptr;
  shotPntTf->SetLocalPosition({0, 0, -0.12f});
  arrow->Tr(Tr());
  arrow->Shot(10);
  co_await Velmor::Wf::F(14 / drawSpd);
  isAim = false;
  isUp = false;
}

eng::Sequence PolygonChr::FairyWingsCor() {
  const auto wings = Velmor::ExtGo::Child(Ext::PolySpine3(chrGo)->GetSceneObject(), 3, 0);
  const auto left = wings->GetChild(0);
  const auto right = wings->GetChild(1);
  // i is the index of the yaw a swing heads for and 1 - i the one it leaves, so the first swing
  // goes from maxAng to minAng. Later changes to those fields don't reach a running sequence,
  // whereas spd is read every frame and must be above 0.
  const float a[2] = {minAng, maxAng};
  int i = 0;
  float s = eng::Time::Now();
  while (true) {
    const float now = eng::Time::Now();
    if (now - s >= spd) {
      left->SetLocalEulerAngles({-180, a[i], 0});
      right->SetLocalEulerAngles({0, -a[i], 0});
      i = 1 - i;
      s = now;
    }
    // With spd 1, minAng 10 and maxAng 50, a quarter of the first swing gives 40 on the left and
    // -40 on the right, so the wings mirror each other.
    const float u = (now - s) / spd;
    left->SetLocalEulerAngles({-180, Velmor::Ang::Lerp(a[1 - i], a[i], u), 0});
    right->SetLocalEulerAngles({0, Velmor::Ang::Lerp(-a[1 - i], -a[i], u), 0});
    co_await Wait::NextFrame();
  }
}
