// The assembly of catalogue characters on the stand-in templates, and the rig's scripted actions.
#include <gtest/gtest.h>

#include <limits>

#include "catalogue/poly.hpp"
#include "catalogue/poly_extension.hpp"
#include "catalogue/polygon_chr.hpp"
#include "content/catalogue_standins.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/asset_scope.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/cloth.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/core/finders.hpp"
#include "game/camera_manager.hpp"
#include "game/game_controller.hpp"
#include "game/grenade.hpp"
#include "game/toolkit_host.hpp"
#include "tests/support/test_support.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/data/value_texts.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/values/angles.hpp"

namespace {

using namespace Polygon;
namespace Ext = Polygon::PolyExtension;
using eng::Ref;
using eng::SceneObject;
using eng::Vector3;
using testsupport::ExpectNear;
using Part = Polygon::PolyBodyPart;

// The default character of the tests. It is built with bone scheme 0 and has an entry in the cape
// table, which the cape test relies on.
constexpr PolyChr king = PolyChr::PolygonFantasyKingdom_SM_Chr_King_01;

// The fixture gives each test its own harness with the host and the templates installed, along
// with helpers that pick characters, attachments and weapons from the tables by property, so the
// tests do not depend on particular entries.
class Rig : public ::testing::Test {
 protected:
  // The harness is a member and so exists before this body runs. The host and the templates are
  // put in place before the first frame is stepped, and the game is set to Playing after it, ahead
  // of the rigs the tests create.
  Rig() {
    InstallToolkitHost();
    RegisterCatalogueStandIns();
    harness.Step(1);
    Gc::State = GameState::Playing;
  }

  // Chr builds the character at once, so callers can read chrGo without stepping a frame. Tests
  // that must set a parent or fields before the build make their rig by hand instead.
  static Ref<PolygonChr> NewRig(PolyChr chr = king) {
    auto rig = SceneObject::Create(u"Rig")->AddComponent<PolygonChr>();
    rig->Chr(chr);
    return rig;
  }
  // The bone's name in the scheme the character was built with.
  static eng::String BoneName(Part part, int scheme) {
    const eng::String& path = Poly::PartPathDic().at(part)[static_cast<std::size_t>(scheme)];
    // Takes what follows the last slash: a path ending in lowerarm_l/hand_l gives hand_l. The
    // scheme is the index into the part's two paths, 0 or 1.
    return Velmor::ExtStr::Sub(path, Velmor::ExtStr::LastIdx(path, u'/') + 1);
  }
  // The first character of pack, and the first two attachments of any pack fitted by a template on distinct bones.
  static PolyChr FirstChr(PolyPack pack) {
    for (const PolyChr chr : eng::EnumValues<PolyChr>())
      if (const auto n = PolyName::Crt(chr); n && n->pack == pack && !Poly::Row(Poly::PolyChrDic(), chr)) return chr;
    // The failure is not fatal and a valid character is returned, so the caller runs on while the
    // test is already marked as failed.
    ADD_FAILURE() << "no character of the pack";
    return king;
  }
  static std::vector<PolyAtc> TwoAttachments() {
    std::vector<PolyAtc> atcs;
    for (const auto& [atc, row] : Poly::PolyAtcDic()) {
      // Drops empty rows, rows with isCrt false and rows on the part None, which leaves
      // attachments that are fitted to a bone.
      if (!row || !row->isCrt || row->part == Part::None) continue;
      // Compares the part with that of the attachment already taken, so the second one lands on
      // another bone. Fewer than two may come back, which is why the caller checks the size.
      if (!atcs.empty() && Poly::PolyAtcDic().at(atcs[0])->part == row->part) continue;
      atcs.push_back(atc);
      if (atcs.size() == 2) break;
    }
    return atcs;
  }
  // The bow of type 1, its arrows flying straight.
  static void Bow(const Ref<PolygonChr>& rig) {
    rig->Bow(1, false);
    // Gravity is switched off on the loaded prefab and not on one arrow, so it has to happen
    // before an arrow is drawn. The prefab's name ends in the bow type passed above.
    Velmor::A::LoadGo(u"BowTorch/Prefabs/Arrow1")->GetComponent<eng::RigidBody>()->SetUseGravity(false);
  }
  static void ExpectRotation(const Ref<SceneObject>& go, Vector3 euler) {
    // Rotations are compared by the angle between them, since different Euler triples can describe
    // the same one, such as -180 and 180 about an axis. The tolerance is 0.6 degrees.
    EXPECT_LT(eng::Quaternion::Angle(go->GetTransform()->LocalRotation(), eng::Quaternion::Euler(euler)), 0.6f);
  }
  static PolyWep FirstWep(WepType type) {
    // Gives the first match in the order of the table, or Null when no weapon is of that kind.
    for (const auto& [wep, row] : Poly::PolyWepDic())
      if (row.wepType == type) return wep;
    return PolyWep::Null;
  }
  // Frames stepped until done holds after one.
  int FramesUntil(const std::function<bool()>& done, int max = 200) {
    // A frame is stepped before the first check, so a condition that already holds still costs one
    // frame and gives 1. The result is -1 when max frames pass without success, hence the checks
    // for more than 0.
    for (int n = 1; n <= max; ++n) {
      harness.Step(1);
      if (done()) return n;
    }
    return -1;
  }

  eng::Harness harness;
};

TEST_F(Rig, AttachmentsAndAWeaponSitOnTheBonesTheTablesNameInBothSchemes) {
  struct Case {
    PolyChr chr;
    int scheme;
  };
  // One character for each naming scheme: the king is built with scheme 0 and the hero pack's
  // character with scheme 1. The expected bone names are read from the path table by that index.
  const Case cases[] = {{king, 0}, {FirstChr(PolyPack::PolygonFantasyHeroCharacters), 1}};
  const std::vector<PolyAtc> atcs = TwoAttachments();
  ASSERT_EQ(atcs.size(), 2u);
  const PolyWep sword = FirstWep(WepType::Hand);
  const PolyWep shield = FirstWep(WepType::Shield);
  for (const Case& c : cases) {
    SCOPED_TRACE(eng::ToUtf8(eng::EnumName(c.chr)));
    auto rig = NewRig(c.chr);
    ASSERT_TRUE(rig->chrGo.Present());
    EXPECT_TRUE(rig->chrGo->GetTransform()->Parent().SameAs(rig->tf()));
    ExpectNear(rig->chrGo->GetTransform()->LocalScale(), Vector3::one, 0);
    rig->Atcs(atcs);
    for (const PolyAtc atc : atcs) {
      const PolyAtcData& row = *Poly::PolyAtcDic().at(atc);
      // The bone is looked up by part on the built character, so the same call must find Root/Hips
      // names and root/pelvis names alike.
      const auto bone = Ext::PolyBodyPart(rig->chrGo, row.part);
      EXPECT_EQ(bone->GetSceneObject()->Name(), BoneName(row.part, c.scheme));
      const auto fitted = bone->Find(PolyName::Crt(atc)->name);
      ASSERT_FALSE(fitted.IsNull());
      const float s = Ext::PolyScl(rig->chrGo);
      // The offset in the table is for a character of scale one, so the fitted position is that
      // offset times the character's scale.
      ExpectNear(fitted->LocalPosition(), row.tf->p * s, 1e-5f);
    }
    rig->Wep(sword);
    EXPECT_EQ(rig->wepGo->Name(), u"Weapon");
    EXPECT_EQ(rig->wepGo->GetTransform()->Parent()->GetSceneObject()->Name(), BoneName(Part::Hand_R, c.scheme));
    ExpectNear(rig->wepGo->GetTransform()->LocalPosition(), Poly::PosRH, 1e-5f);
    // The object named Weapon is a holder and the model is its single child, so placing the weapon
    // moves the holder.
    EXPECT_EQ(rig->wepGo->GetTransform()->ChildCount(), 1);
    const auto held = Poly::CrtWep(rig->chrGo, shield);
    // A shield hangs on the left elbow bone and not on the hand. It is made by the static call
    // while the sword stays in the rig's right hand.
    EXPECT_EQ(held->GetTransform()->Parent()->GetSceneObject()->Name(), BoneName(Part::Elbow_L, c.scheme));
  }
}

TEST_F(Rig, TheKingsCapeIsAClothPinnedAtTheListedVerticesAndHeldByTwoCapsules) {
  auto rig = NewRig();
  const auto& [index, pinned] = Poly::CapeDic().at(king);
  // The path is a list of child indices: the king's index is 1, so "3,1" means child 3 of Spine_03
  // and then child 1 of that.
  const auto cape = Poly::ChildGo(Ext::PolySpine3(rig->chrGo)->GetSceneObject(), u"3," + Velmor::ExtTypeCast::tS(index));
  ASSERT_TRUE(cape.Present());
  const auto cloth = cape->GetComponent<eng::Cloth>();
  ASSERT_TRUE(cloth.Present());
  EXPECT_EQ(cloth->damping, 0.5f);
  ASSERT_EQ(cloth->capsuleColliders.size(), 2u);
  EXPECT_EQ(cloth->capsuleColliders[0]->GetSceneObject()->Name(), u"CapF");
  EXPECT_EQ(cloth->capsuleColliders[1]->GetSceneObject()->Name(), u"CapU");
  for (const auto& capsule : cloth->capsuleColliders) {
    // Both capsule objects are inactive and are siblings of the cape, so they hang on the same
    // parent as the cloth they hold.
    EXPECT_FALSE(capsule->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(capsule->GetTransform()->Parent().SameAs(cape->GetTransform()->Parent()));
  }
  // An empty coefficient list would let the loop below pass without checking anything.
  ASSERT_FALSE(cloth->coefficients.empty());
  const std::vector<int> pins = Velmor::ExtStr::IntList(pinned);
  for (std::size_t j = 0; j < cloth->coefficients.size(); ++j) {
    const bool pin = std::find(pins.begin(), pins.end(), static_cast<int>(j)) != pins.end();
    // A listed vertex may move by 0 and is therefore pinned; for all others the largest float
    // leaves the distance unlimited.
    EXPECT_EQ(cloth->coefficients[j].maxDistance, pin ? 0 : std::numeric_limits<float>::max()) << j;
  }
}

TEST_F(Rig, ACharacterOfTheScaleTableScalesItsParentAndTheCameraFollowsItsToes) {
  auto rig = NewRig(PolyChr::PolygonBossZombies_SM_Chr_ZombieBoss_Brute_01);
  // The scale of 2 goes to the rig while the character under it stays at one.
  ExpectNear(rig->Tls(), {2, 2, 2}, 0);
  ExpectNear(rig->chrGo->GetTransform()->LocalScale(), Vector3::one, 0);
  // Building the character also points the camera at its toe bones, left in followTf and right in
  // follow2Tf.
  EXPECT_TRUE(Cm::I()->followTf.SameAs(Ext::PolyBodyPart(rig->chrGo, Part::Toes_L)));
  EXPECT_TRUE(Cm::I()->follow2Tf.SameAs(Ext::PolyBodyPart(rig->chrGo, Part::Toes_R)));
}

TEST_F(Rig, PlainPlayFormsApplyOnlyTheYawAndRotationTheyAskFor) {
  struct Case {
    void (PolygonChr::*play)(Anim);
    bool yaw, rot;
  };
  const Case cases[] = {{&PolygonChr::PlayChr, true, false}, {&PolygonChr::PlayWep, false, true}, {&PolygonChr::PlayChrWep, true, true}};
  constexpr Anim anim = Anim::Rifle_Walk_FL;
  const AnimData& ad = Poly::AnimDic().at(anim);
  // Each case gets a fresh rig, because a yaw or rotation left by the previous form would hide
  // that the next one did not set it.
  for (const Case& c : cases) {
    auto rig = NewRig();
    rig->Wep(FirstWep(WepType::Hand));
    const Vector3 rot = rig->wepGo->GetTransform()->LocalEulerAngles();
    // The clip's weapon rotation must differ from the one the weapon starts with, or the check
    // could not tell applied from untouched.
    ASSERT_NE(ad.wepRot, rot);
    ((*rig).*c.play)(anim);
    EXPECT_EQ(rig->chrGo->GetComponent<eng::Animator>()->GetCurrentStateInfo().name, eng::EnumName(anim));
    // Rifle_Walk_FL has a yaw of 35, so the forms that apply the yaw end at 35 and the other one
    // leaves the character at 0.
    EXPECT_NEAR(rig->chrGo->GetTransform()->LocalEulerAngles().y, c.yaw ? ad.chrRotY : 0, 1e-3f);
    ExpectRotation(rig->wepGo, c.rot ? ad.wepRot : rot);
  }
}

TEST_F(Rig, AFullDrawCountsEighteenSeventeenAndFourteenFramesAndAReleaseShootsTheFrameAfter) {
  auto rig = NewRig(FirstChr(PolyPack::PolygonFantasyHeroCharacters));
  Bow(rig);
  rig->isBow = true;
  // The press lasts one frame. Its release is remembered in IsUp, so the draw runs on to the aim
  // and the shot follows without further input.
  eng::Input::Global().PressPointer({10, 10});
  harness.Step(1);
  EXPECT_TRUE(rig->IsDraw());
  eng::Input::Global().ReleasePointer();
  harness.Step(1);
  EXPECT_TRUE(rig->IsUp());
  // The draw began in the first frame: 18 + 17 + 14 frames to the aim, counted from it.
  const int aimed = FramesUntil([&] { return rig->IsAim(); });
  // With the press in frame 1 and the release in frame 2, aimed is 48 and the aim starts in frame
  // 50, which is 18 + 17 + 14 = 49 frames after frame 1.
  EXPECT_EQ(aimed + 1, 18 + 17 + 14);
  ASSERT_TRUE(rig->DrawnArrow().Present());
  // The draw flag is still set in the frame in which the aim begins and falls one frame later,
  // when the shot starts.
  EXPECT_TRUE(rig->IsDraw());
  harness.Step(1);
  EXPECT_FALSE(rig->IsDraw());  // the shot's first step
  const auto arrow = rig->DrawnArrow();
  EXPECT_FALSE(arrow->isShot);
  // Counted from the first step of the shot in frame 51, the arrow leaves in frame 59 and the aim
  // ends 14 frames later, in frame 73.
  EXPECT_EQ(FramesUntil([&] { return arrow->isShot; }), 8);
  EXPECT_TRUE(arrow->shotPntTf.IsNull());
  // A shot arrow is moved from the bow to the game controller's object, so later movements of the
  // rig do not carry it along.
  EXPECT_TRUE(arrow->P().SameAs(Gc::I()->tf()));
  ExpectNear(rig->ShotPntTf()->LocalPosition(), {0, 0, -0.12f}, 1e-6f);
  EXPECT_EQ(FramesUntil([&] { return !rig->IsAim(); }), 14);
  EXPECT_FALSE(rig->IsUp());
}

TEST_F(Rig, AVeryFastDrawKeepsOneTurningStep) {
  auto rig = NewRig();
  Bow(rig);
  // A high draw speed leaves very little time for turning the arrow, yet it has to stand at the
  // final rotation r2 when the aim begins.
  rig->drawSpd = 40;
  rig->Play(Anim::Longbow_Draw_Arrow, PolyFX::Null, PolyFX::Null);
  EXPECT_GT(FramesUntil([&] { return rig->IsAim(); }), 0);
  ExpectRotation(rig->DrawnArrow()->go(), Poly::Presets().ArrowData.r2);
}

TEST_F(Rig, AShotWithoutADrawnArrowDoesNothing) {
  auto rig = NewRig();
  Bow(rig);
  const auto an = rig->chrGo->GetComponent<eng::Animator>();
  const eng::String before = an->GetCurrentStateInfo().name;
  // The recoil clip needs an arrow from an earlier draw. Without one the call is ignored
  // completely: neither the animation state nor the aim flag changes over the next 30 frames.
  rig->Play(Anim::Longbow_Aim_Recoil, PolyFX::Null, PolyFX::Null);
  harness.Step(30);
  EXPECT_EQ(an->GetCurrentStateInfo().name, before);
  EXPECT_FALSE(rig->IsAim());
}

TEST_F(Rig, AGrenadeThrowReleasesTheGrenadeWithItsBodyAndExplosion) {
  struct Case {
    PolyFX fx;
    bool explodes;
  };
  const PolyWep bomb = FirstWep(WepType::Bomb);
  for (const Case c : {Case{PolyFX::PolygonParticles_FX_Fire_Small_01, true}, Case{PolyFX::Null, false}}) {
    auto rig = NewRig();
    // Turning the rig by 90 degrees makes its forward +x, so a velocity given in world axes
    // instead of the rig's would show up in z.
    rig->tf()->SetEulerAngles({0, 90, 0});
    rig->Wep(FirstWep(WepType::HandGun));
    const AnimData& ad = Poly::AnimDic().at(Anim::Rifle_Throw_Grenade);
    rig->Play(Anim::Rifle_Throw_Grenade, bomb, c.fx, 2, 0, 5);
    // For this row 0.35 + 1.5 = 1.85 seconds are about 111 frames, and three more make sure that
    // the release has happened.
    harness.Step(static_cast<int>((ad.t + ad.t2) * 60) + 3);
    const auto grenade = eng::FindObjectOfType<eng::RigidBody>();
    ASSERT_TRUE(grenade.Present());
    EXPECT_TRUE(grenade->GetTransform()->Parent().IsNull());
    // The Grenade behaviour is added just in the case with an explosion effect, whereas the rigid
    // body and the box collider are there in both cases.
    EXPECT_EQ(grenade->GetSceneObject()->GetComponent<Grenade>().Present(), c.explodes);
    EXPECT_TRUE(grenade->GetSceneObject()->GetComponent<eng::BoxCollider>().Present());
    const Vector3 v = grenade->Velocity();
    // Level along the rig's forward (+x), gravity acting on y alone.
    EXPECT_NEAR(v.x, 5, 1e-3f);
    EXPECT_NEAR(v.z, 0, 1e-3f);
    // The search above finds a body anywhere in the scene, so the rig and its grenade must be gone
    // before the next case. The extra frame lets the destruction take effect.
    eng::Destroy(rig->go());
    eng::Destroy(grenade->GetSceneObject());
    harness.Step(1);
  }
}

TEST_F(Rig, AThrowWithoutAGrenadeTemplateDoesNothing) {
  auto rig = NewRig();
  rig->Wep(FirstWep(WepType::HandGun));
  const auto an = rig->chrGo->GetComponent<eng::Animator>();
  const eng::String before = an->GetCurrentStateInfo().name;
  rig->Play(Anim::Rifle_Throw_Grenade, PolyWep::Null, PolyFX::Null, 2, 0, 5);
  // 120 frames are longer than the 111 or so that this throw needs, so a grenade that was going to
  // be released would exist by now.
  harness.Step(120);
  EXPECT_EQ(an->GetCurrentStateInfo().name, before);
  EXPECT_TRUE(eng::FindObjectOfType<eng::RigidBody>().IsNull());
}

TEST_F(Rig, TheEndHookEndsWhenAShortClipJumpsOverItsEndOrTheStateChanges) {
  auto rig = NewRig();
  const auto an = rig->chrGo->GetComponent<eng::Animator>();
  int ended = 0;
  // A lambda coroutine reaches its captures through the lambda object, so mark has to stay alive
  // for as long as the sequences made from it may run.
  const auto mark = [&ended]() -> eng::Sequence {
    ++ended;
    co_return;
  };
  // A one-second clip that does not loop: 0.983 in frame 59, then held at 1, whose fraction is 0.
  an->Play(u"Quorin_RPG_Mage_Attack01");
  rig->StaCor(rig->AnimEndCor(u"Quorin_RPG_Mage_Attack01", mark()));
  EXPECT_GT(FramesUntil([&] { return ended == 1; }, 90), 0);
  an->Play(u"Quorin_RPG_Mage_Attack02");
  rig->StaCor(rig->AnimEndCor(u"Quorin_RPG_Mage_Attack02", mark()));
  harness.Step(5);
  an->Play(u"Idle");
  // Five frames into a one-second clip its end is far off, so it is the change to Idle that ends
  // the hook, within one frame.
  EXPECT_EQ(FramesUntil([&] { return ended == 2; }, 3), 1);
}

TEST_F(Rig, TheMageAttacksEndMovesTheRigToTheCharactersPointUnderAMovedParent) {
  auto parent = SceneObject::Create(u"Parent");
  parent->GetTransform()->SetPosition({3, 0, -2});
  parent->GetTransform()->SetEulerAngles({0, 90, 0});
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  auto rig = SceneObject::Create(u"Rig")->AddComponent<PolygonChr>();
  // With false the rig keeps its local values under the new parent. Its local x of 1 is doubled by
  // the scale and turned by 90 degrees to -z, so it starts at (3, 0, -4) in the world.
  rig->tf()->SetParent(parent->GetTransform(), false);
  rig->tf()->SetLocalPosition({1, 0, 0});
  rig->Chr(king);
  constexpr Anim attack = Anim::Quorin_RPG_Mage_Combo01_All;
  ASSERT_EQ(Poly::AnimDic().at(attack).type, Anim::QuorinMage);
  // The start is noted before playing because the expected end point is measured from where the
  // rig stood.
  const Vector3 start = rig->Tp();
  rig->Play(attack, PolyFX::Null, PolyFX::Null);
  const auto an = rig->chrGo->GetComponent<eng::Animator>();
  EXPECT_GT(FramesUntil([&] { return an->GetCurrentStateInfo().IsName(u"Quorin_RPG_Mage_Idle"); }, 120), 0);
  // The character's point -p, taken where the rig stood, in the world (the character turned as the idle says).
  const Vector3 target = start + rig->chrGo->GetTransform()->TransformVector(-Poly::AnimDic().at(attack).p);
  ExpectNear(rig->Tp(), target, 1e-4f);
  // The offset passes from the character to the rig, so the character must return to zero or the
  // shift would count twice.
  ExpectNear(rig->chrGo->GetTransform()->LocalPosition(), Vector3::zero, 0);
}

TEST_F(Rig, TheFairysWingsSwingFromTheSecondAngleToTheFirstAndBackEachPhaseLastingSpd) {
  constexpr PolyChr fairy = PolyChr::PolygonFantasyKingdom_SM_Chr_Fairy_01;
  // The template carries its wing pair at the child path (3, 0) under Spine_03.
  ASSERT_EQ(Ext::PolySpine3(Poly::Pf(fairy))->ChildCount(), 4);
  auto rig = SceneObject::Create(u"Rig")->AddComponent<PolygonChr>();
  // The speed and the angle are set before Chr builds the character, which is why the helper for a
  // new rig is not used.
  rig->spd = 0.5f;
  rig->maxAng = 60;
  rig->Chr(fairy);
  const auto wings = Poly::ChildGo(Ext::PolySpine3(rig->chrGo)->GetSceneObject(), u"3,0")->GetTransform();
  struct Step {
    int frames;
    float left;
  };
  // Phase 0 from 60 to 0, phase 1 back, 30 frames each.
  for (const Step step : {Step{15, 30}, Step{15, 0}, Step{15, 30}, Step{15, 60}, Step{6, 48}}) {
    harness.Step(step.frames);
    SCOPED_TRACE(step.left);
    ExpectRotation(wings->GetChild(0)->GetSceneObject(), {-180, step.left, 0});
    // The right wing mirrors the left one with the opposite sign, and the left carries an
    // additional half turn about x.
    ExpectRotation(wings->GetChild(1)->GetSceneObject(), {0, -step.left, 0});
  }
}

TEST_F(Rig, ASpellHoldsItsDrawInTheRightHandThenCastsItsEffectOnTheRigAndClearsBoth) {
  auto rig = NewRig();
  rig->tf()->SetPosition({2, 0, 1});
  rig->tf()->SetEulerAngles({0, 90, 0});
  const AnimData& ad = Poly::AnimDic().at(Anim::Spell_6);
  const int children = rig->Tcc();
  rig->Play(Anim::Spell_6, PolyFX::Null, PolyFX::Null);
  const auto hand = Ext::PolyHandR(rig->chrGo);
  // The draw effect is in the hand as soon as Play returns, before a frame is stepped.
  ASSERT_EQ(hand->ChildCount(), 1);
  const auto draw = hand->GetChild(0);
  ExpectNear(draw->LocalPosition(), ad.p2, 1e-5f);
  ExpectNear(draw->LocalScale(), Vector3::one * rig->chrScl(), 1e-5f);
  // Made with the rig's rotation, then turned with the character by the spell's yaw.
  EXPECT_LT(eng::Quaternion::Angle(draw->Rotation(), rig->chrGo->GetTransform()->Rotation()), 0.01f);
  EXPECT_NEAR(rig->chrGo->GetTransform()->LocalEulerAngles().y, ad.chrRotY, 1e-3f);
  harness.Step(static_cast<int>(ad.t * 60) + 1);
  ASSERT_EQ(rig->Tcc(), children + 1);
  // The cast effect is appended to the rig's children, so its index is the child count from
  // before.
  const auto cast = rig->tf()->GetChild(children);
  ExpectNear(cast->Position(), rig->tf()->TransformPoint(ad.p), 1e-4f);
  // The cast stops the draw effect by setting its particle limit to 0 but does not remove it yet,
  // so particles already out can fade.
  EXPECT_EQ(draw->GetSceneObject()->GetComponent<eng::ParticleSystem>()->Main().maxParticles, 0);
  // For this spell the hold is 1 second and the removal follows 1 second after the stop, 120
  // frames after the cast in all. The effect is still there after 118 frames and gone after 122.
  harness.Step(static_cast<int>(ad.t2 * 60) + 58);
  EXPECT_TRUE(cast.Present());
  harness.Step(4);
  EXPECT_FALSE(cast.Present());
  EXPECT_FALSE(draw.Present());
}

// A shard effect ignores a second effect it is given, casts at the shooting point and holds 3.5 s, not its row's t2.
TEST_F(Rig, AShardEffectCastsAloneAndHoldsThreeAndAHalfSecondsWhateverItsRowSays) {
  auto rig = NewRig();
  rig->tf()->SetPosition({2, 0, 1});
  rig->tf()->SetEulerAngles({0, 90, 0});
  const AnimData& ad = Poly::AnimDic().at(Anim::Magic_Attack_1H_3);
  // The row's own 1.3 seconds would stop the effect after 78 frames. This keeps the two durations
  // clearly apart, so the checks below can tell which one is used.
  ASSERT_EQ(ad.t2, 1.3f);
  const int children = rig->Tcc();
  rig->Play(Anim::Magic_Attack_1H_3, PolyFX::Null, PolyFX::PolygonParticles_FX_PowerDraw_01);
  EXPECT_EQ(rig->Tcc(), children) << "no second effect";
  harness.Step(static_cast<int>(ad.t * 60) + 1);
  ASSERT_EQ(rig->Tcc(), children + 1);
  const auto cast = rig->tf()->GetChild(children);
  ExpectNear(cast->Position(), rig->tf()->TransformPoint(Poly::AnimShardShootPos), 1e-4f);
  const auto emitting = [&cast] {
    return cast->GetSceneObject()->GetComponent<eng::ParticleSystem>()->Main().maxParticles != 0;
  };
  harness.Step(208);  // 3.5 s is 210 frames after the cast
  ASSERT_TRUE(cast.Present());
  EXPECT_TRUE(emitting());
  harness.Step(4);
  EXPECT_FALSE(emitting());
  // The stop at 210 frames plus one second puts the removal at 270. The steps so far make 264 and
  // the next ten make 274, one on each side of it.
  harness.Step(52);  // removed 1 s after it stops
  EXPECT_TRUE(cast.Present());
  harness.Step(10);
  EXPECT_FALSE(cast.Present());
}

TEST_F(Rig, ATorchCarriesItsFireWithAnOrangeLightAndTheEquipLightsItLater) {
  auto rig = NewRig();
  // With true the torch goes to the bone of TorchPutData, so the equip below has to move it to
  // another placement record.
  rig->Torch(true);
  const PolyPresets& p = Poly::Presets();
  EXPECT_EQ(rig->wepGo->GetTransform()->Parent()->GetSceneObject()->Name(), BoneName(p.TorchPutData.part, 0));
  rig->TorchFire(true);
  ASSERT_TRUE(rig->fireGo.Present());
  const auto fire = rig->fireGo->GetTransform();
  EXPECT_TRUE(fire->Parent().SameAs(rig->wepGo->GetTransform()));
  ExpectNear(fire->LocalPosition(), {0, 0.4f, 0}, 1e-5f);
  EXPECT_TRUE(rig->fireGo->GetComponent<eng::ParticleSystem>()->Main().prewarm);
  const auto light = fire->Find(u"Light");
  ASSERT_FALSE(light.IsNull());
  ExpectNear(light->LocalPosition(), Vector3::zero, 0);
  const eng::Color orange = light->GetSceneObject()->GetComponent<eng::Light>()->color;
  EXPECT_EQ(orange, Velmor::ExtStr::Hex(u"FFAA00"));
  // The fire is hidden by hand so that the equip action can be seen to switch it on again.
  rig->fireGo->SetActive(false);
  const AnimData& ad = Poly::AnimDic().at(Anim::Torch_Unarmed_Equip_2);
  rig->Play(Anim::Torch_Unarmed_Equip_2, PolyFX::Null, PolyFX::Null);
  // 0.65 seconds are 39 frames, and one more brings the torch to the bone of the action's
  // placement record.
  harness.Step(static_cast<int>(ad.t * 60) + 1);
  EXPECT_EQ(rig->wepGo->GetTransform()->Parent()->GetSceneObject()->Name(), BoneName(ad.wpd->part, 0));
  ExpectNear(rig->wepGo->GetTransform()->LocalPosition(), ad.wpd->p * rig->chrScl(), 1e-5f);
  // The fire lights after the torch has changed hands: it is still dark 74 frames into the action
  // and burning after 76.
  harness.Step(34);
  EXPECT_FALSE(rig->fireGo->ActiveSelf());
  harness.Step(2);
  EXPECT_TRUE(rig->fireGo->ActiveSelf());
}

TEST_F(Rig, ASecondBowOfTheSameTypeFindsTheArrowBehaviourOnTheTemplate) {
  auto rig = NewRig();
  rig->Bow(1, false);
  rig->Bow(1, true);
  // The first call leaves the Arrow behaviour on the loaded prefab. The second must find it there,
  // as adding another would give each arrow two.
  EXPECT_EQ(Velmor::A::LoadGo(u"BowTorch/Prefabs/Arrow1")->GetComponents<Arrow>().size(), 1u);
  EXPECT_EQ(rig->wepGo->GetTransform()->Parent()->GetSceneObject()->Name(), BoneName(Poly::Presets().BowPutData.part, 0));
  // The shooting point belongs to the new bow, as the first child of its model, and no longer to
  // the bow it replaced.
  EXPECT_TRUE(rig->ShotPntTf().SameAs(rig->wepGo->GetTransform()->GetChild(0)->GetChild(0)));
}

TEST_F(Rig, TheMagesStaffGrowsIntoTheHandAndShrinksAwayWithoutItsCollider) {
  auto rig = NewRig();
  rig->Wep(FirstWep(WepType::Hand));
  const auto staff = rig->wepGo->GetTransform();
  // The collider sits on the model, the holder's child, which is where the unequip has to look for
  // it.
  const auto collider = staff->GetChild(0)->GetSceneObject()->AddComponent<eng::BoxCollider>();
  const float s = rig->chrScl();
  rig->Play(Anim::Quorin_RPG_Mage_Equip, PolyFX::Null, PolyFX::Null);
  harness.Step(20);
  // Halfway through, the staff is at its starting point beside the hand and still under a fifth of
  // its size; 20 frames later it has exactly its full size and place.
  ExpectNear(staff->LocalPosition(), Vector3{0.6f, 0.4f, 0.3f} * s, 1e-5f);
  EXPECT_LT(staff->LocalScale().x, 0.2f);
  harness.Step(20);
  ExpectNear(staff->LocalScale(), Vector3::one, 0);
  ExpectNear(staff->LocalPosition(), Poly::PosRH * s, 0);
  rig->Play(Anim::Quorin_RPG_Mage_Unequip, PolyFX::Null, PolyFX::Null);
  harness.Step(1);
  EXPECT_FALSE(collider.Present());
  harness.Step(30);
  // The staff shrinks to nothing in x and z while its y ends at 3, so it vanishes as an ever
  // thinner line.
  ExpectNear(staff->LocalScale(), {0, 3, 0}, 0);
}

TEST_F(Rig, ParticleStopsReachTheDirectChildrenAndRecolouringKeepsEmptyTexts) {
  const auto ps = [](const Ref<SceneObject>& go) { return go->GetComponent<eng::ParticleSystem>(); };
  const auto node = [](const eng::Ref<eng::Transform>& parent, std::u16string_view name) {
    auto go = SceneObject::Create(eng::String(name));
    go->AddComponent<eng::ParticleSystem>();
    if (parent) go->GetTransform()->SetParent(parent, false);
    return go;
  };
  auto root = node(nullptr, u"Fx");
  auto child = node(root->GetTransform(), u"Child");
  auto grandchild = node(child->GetTransform(), u"Grandchild");
  auto other = node(root->GetTransform(), u"Other");
  // The stop reaches the root and its direct children. The root keeps its loop flag while the
  // children lose theirs, and the grandchild keeps its limit of 1000.
  Ext::PsStop(root);
  EXPECT_EQ(ps(root)->Main().maxParticles, 0);
  EXPECT_TRUE(ps(root)->Main().loop);
  for (const auto& go : {child, other}) {
    EXPECT_EQ(ps(go)->Main().maxParticles, 0);
    EXPECT_FALSE(ps(go)->Main().loop);
  }
  EXPECT_EQ(ps(grandchild)->Main().maxParticles, 1000);
  const eng::Color kept = ps(other)->Main().startColor.colorMax;
  // Root red; its child 0 (by leaf) untouched, child 1 green; the sub-tree of child 0 gives its child 0 bad text.
  auto tree = std::make_shared<Velmor::TreeData<eng::String>>(
      u"#FF0000FF", std::vector<ColourTree>{std::make_shared<Velmor::TreeData<eng::String>>(
                        u"", std::vector<eng::String>{u"#12"})});
  // An empty text leaves a colour alone, so child 0 stays white, whereas the unreadable "#12"
  // turns the grandchild fully transparent black. Child 1 has no entry in the tree and keeps its
  // colour.
  Ext::PsCol(root, tree);
  EXPECT_EQ(ps(root)->Main().startColor.colorMax, eng::Color(1, 0, 0, 1));
  EXPECT_EQ(ps(child)->Main().startColor.colorMax, eng::Color::white);
  EXPECT_EQ(ps(grandchild)->Main().startColor.colorMax, eng::Color(0, 0, 0, 0));
  EXPECT_EQ(ps(other)->Main().startColor.colorMax, kept);
  // The leaf texts go to the children by index: the empty one skips child 0 and the second turns
  // child 1 green. The root's own text is empty, so it stays red from the call before.
  Ext::PsCols(root, Velmor::TreeData<eng::String>(u"", std::vector<eng::String>{u"", u"#00FF00FF"}), {});
  EXPECT_EQ(ps(other)->Main().startColor.colorMax, eng::Color(0, 1, 0, 1));
  EXPECT_EQ(ps(root)->Main().startColor.colorMax, eng::Color(1, 0, 0, 1));
}

}  // namespace
