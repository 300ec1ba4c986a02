// The records, presets and tables of the catalogue, built once at first use.
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "catalogue/poly.hpp"

namespace {

using namespace Polygon;
using eng::String;
using eng::Vector3;

const AnimData& AnimRow(Anim anim) { return Poly::AnimDic().at(anim); }

TEST(PolyTables, BuildOnceWhenTwoThreadsStartIt) {
  const std::map<Anim, AnimData>* seen[2] = {};
  std::thread a([&seen] { seen[0] = &Poly::AnimDic(); });
  std::thread b([&seen] {
    EXPECT_EQ(Poly::PolyFXDic().size(), 188u);
    seen[1] = &Poly::AnimDic();
  });
  a.join();
  b.join();
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0]->size(), 741u);
}

TEST(PolyAnimDic, RowsSkipOnlyTheActionKindsAndQuorinIdleToWarriorCombo) {
  const auto& rows = Poly::AnimDic();
  EXPECT_EQ(rows.size(), 741u);
  for (int v = 0; v < 838; ++v) {
    const bool row = v == 0 || (v >= 5 && v <= 661) || v >= 755;
    EXPECT_EQ(Poly::Row(rows, static_cast<Anim>(v)) != nullptr, row) << v;
  }
}

TEST(PolyAnimDic, PlainRowsCarryPresetAndYaw) {
  EXPECT_EQ(AnimRow(Anim::Run).chrRotY, 10);
  EXPECT_EQ(AnimRow(Anim::Run).wepRot, Vector3::zero);
  EXPECT_EQ(AnimRow(Anim::Run).type, Anim::Null);
  const AnimData& none = AnimRow(Anim::Null);
  EXPECT_EQ(none.chrRotY, 0);
  EXPECT_EQ(none.fx, PolyFX::Null);
  EXPECT_EQ(none.wpd, nullptr);
  EXPECT_EQ(none.a2, Anim::Null);
  EXPECT_EQ(AnimRow(Anim::Longbow_Draw_Arrow).chrRotY, 57);
  EXPECT_EQ(AnimRow(Anim::Longbow_Draw_Arrow).wepRot, Poly::BowRot);
  EXPECT_EQ(AnimRow(Anim::Longbow_Aim_Recoil).chrRotY, 91.5f);
  EXPECT_EQ(AnimRow(Anim::Sword_Slash_In).wepRot, Poly::SwordIoRot);
  EXPECT_EQ(AnimRow(Anim::Pistol_Sit_Lower).wepRot, Poly::PistolRotLH);
  EXPECT_EQ(AnimRow(Anim::Pistol_Aim_Impact_B).wepRot, Vector3(0, 70, -130));
  EXPECT_EQ(AnimRow(Anim::Rifle_Crawl_F).wepRot, Vector3(0, 90, -90));
  EXPECT_EQ(AnimRow(Anim::Rifle_Crawl_F).chrRotY, -20);
  EXPECT_EQ(AnimRow(Anim::Quorin_RPG_Mage_Idle).chrRotY, 40);
}

// Counts of rows by set, preset weapon rotation and yaw.
TEST(PolyAnimDic, SetsHaveTheirYawsAndRotations) {
  struct Set {
    int first, last;
    std::map<float, int> yaws;
    int actions;
  };
  const Set sets[] = {
      {13, 74, {{60, 30}, {50, 8}, {55, 6}, {0, 5}, {40, 5}, {65, 5}, {25, 2}, {85, 1}}, 18},
      {93, 164, {{60, 53}, {30, 7}, {80, 4}, {90, 3}, {0, 2}, {91.5f, 1}, {57, 1}, {55, 1}}, 2},
      {165, 198, {{30, 13}, {20, 9}, {0, 3}, {10, 3}, {40, 2}, {-10, 1}, {35, 1}, {-40, 1}, {50, 1}}, 0},
      {444, 661, {{0, 51}, {50, 41}, {60, 38}, {25, 29}, {40, 18}, {35, 14}, {20, 8}, {70, 7}, {-20, 4}, {75, 3},
                  {10, 2}, {-10, 2}, {5, 1}}, 5},
      {755, 837, {{40, 74}, {104, 1}, {-102, 1}, {69, 1}, {-22, 1}, {35, 1}, {-1, 1}, {-81, 1}, {87, 1}, {-114, 1}}, 30},
  };
  for (const Set& set : sets) {
    std::map<float, int> yaws;
    int actions = 0;
    for (int v = set.first; v <= set.last; ++v) {
      const AnimData& row = AnimRow(static_cast<Anim>(v));
      ++yaws[row.chrRotY];
      actions += row.type != Anim::Null ? 1 : 0;
    }
    EXPECT_EQ(yaws, set.yaws) << set.first;
    EXPECT_EQ(actions, set.actions) << set.first;
  }
  std::map<std::pair<float, float>, int> rifles;
  for (int v = 444; v <= 661; ++v) {
    const Vector3 rot = AnimRow(static_cast<Anim>(v)).wepRot;
    ++rifles[{rot.x, rot.y}];
  }
  EXPECT_EQ(rifles, (std::map<std::pair<float, float>, int>{{{-15, 60}, 132}, {{-15, 45}, 37}, {{-15, 70}, 25},
                                                            {{-5, 45}, 12}, {{-5, 60}, 4}, {{5, 75}, 3},
                                                            {{10, 70}, 2}, {{0, 90}, 2}, {{-15, 30}, 1}}));
}

TEST(PolyAnimDic, ActionRows) {
  const AnimData& grenade = AnimRow(Anim::Rifle_Throw_Grenade);
  EXPECT_EQ(grenade.type, Anim::ThrowGrenade);
  EXPECT_EQ(grenade.t, 0.35f);
  EXPECT_EQ(grenade.t2, 1.5f);
  EXPECT_EQ(grenade.wepRot, Vector3(-15, 60, -90));
  const AnimData& draw = AnimRow(Anim::SwordAndShield_Draw_1);
  EXPECT_EQ(draw.type, Anim::DisarmEquip);
  EXPECT_EQ(draw.a2, Anim::SwordAndShield_Draw_2);
  EXPECT_EQ(draw.p2, Vector3(-0.06f, 0, 0));
  EXPECT_EQ(AnimRow(Anim::GreatSword_Draw_1).wpd, &Poly::Presets().Hand2Data);
  EXPECT_EQ(AnimRow(Anim::GreatSword_Draw_1).chrRotY, -10);
  const AnimData& spell = AnimRow(Anim::Spell_6);
  EXPECT_EQ(spell.type, Anim::MagicAttack);
  EXPECT_EQ(spell.fx, PolyFX::PolygonParticles_FX_PowerBeam_01);
  EXPECT_EQ(spell.fx2, PolyFX::PolygonParticles_FX_PowerDraw_01);
  EXPECT_EQ(spell.part, PolyBodyPart::Hand_R);
  EXPECT_EQ(spell.chrRotY, 85);
  EXPECT_EQ(AnimRow(Anim::Magic_Attack_1H_3).p, Poly::AnimShardShootPos);
  const AnimData& mage = AnimRow(Anim::Quorin_RPG_Mage_Combo04_4);
  EXPECT_EQ(mage.type, Anim::QuorinMage);
  EXPECT_EQ(mage.chrRotY, -114);
  EXPECT_EQ(mage.p, Vector3(-0.03f, 0, 0));
}

TEST(PolyRecords, RowsAreCopiesOfTheirPresets) {
  const PolyPresets& p = Poly::Presets();
  AnimData row = p.Ad.C();
  row.Y45().WepRot(1, 2, 3);
  EXPECT_EQ(row.chrRotY, 45);
  EXPECT_EQ(p.Ad.chrRotY, 0);
  EXPECT_EQ(p.Ad.wepRot, Vector3::zero);
  EXPECT_EQ(AnimData().Y_60().chrRotY, -60);
  PolyAtcData atc = p.PadHead.C();
  atc.Pyz(0.5f, 0.25f).Rx(10).S(2);
  EXPECT_EQ(atc.tf->p, Vector3(0, 0.5f, 0.25f));
  EXPECT_EQ(atc.tf->r, Vector3(10, 0, 0));
  EXPECT_EQ(atc.tf->s, Vector3(2, 2, 2));
  EXPECT_EQ(p.PadHead.tf->p, Vector3::zero);
  EXPECT_FALSE(atc.tf == p.PadHead.tf);
  PolyWepData wep = p.PwdHand.C();
  wep.Ry(90);
  EXPECT_EQ(p.PwdHand.tf->r, Vector3::zero);
  EXPECT_EQ(wep.wepType, WepType::Hand);
}

TEST(PolyAtcDicTest, RowsByKind) {
  const auto& rows = Poly::PolyAtcDic();
  ASSERT_EQ(rows.size(), 542u);
  int nothing = 0, shown = 0;
  std::map<PolyBodyPart, int> parts;
  for (const auto& [atc, row] : rows) {
    if (!row) {
      ++nothing;
      continue;
    }
    if (!row->isCrt) ++shown;
    else ++parts[row->part];
    EXPECT_EQ(row->tf->s, Vector3::one);
  }
  EXPECT_EQ(nothing, 24);
  EXPECT_EQ(shown, 6);
  using B = PolyBodyPart;
  EXPECT_EQ(parts, (std::map<PolyBodyPart, int>{{B::Head, 365}, {B::Shoulder_R, 49}, {B::Hips, 29}, {B::Spine_02, 19},
                                                {B::Spine_01, 16}, {B::Spine_03, 13}, {B::Clavicle_L, 5},
                                                {B::Clavicle_R, 5}, {B::UpperLeg_R, 4}, {B::UpperLeg_L, 3},
                                                {B::Shoulder_L, 1}, {B::Elbow_L, 1}, {B::LowerLeg_L, 1},
                                                {B::LowerLeg_R, 1}}));
  const auto& armour = rows.at(PolyAtc::PolygonBattleRoyale_SM_Char_Attach_Male_Armor_01);
  ASSERT_TRUE(armour.has_value());
  EXPECT_EQ(armour->part, PolyBodyPart::None);
  EXPECT_FALSE(armour->isCrt);
  EXPECT_FALSE(rows.at(PolyAtc::PolygonMilitary_SM_Chr_Attach_Holster_01).has_value());
  const auto& rose = rows.at(PolyAtc::PolygonSpy_SM_Chr_Attach_Rose_01);
  EXPECT_EQ(rose->tf->p, Vector3(0.1f, 0.16f, 0.04f));
  EXPECT_EQ(rose->tf->r, Vector3(20, 0, 50));
  const auto& knee = rows.at(PolyAtc::PolygonApocalypse_SM_Chr_Attach_Armour_Knee_Sports_L_01);
  EXPECT_EQ(knee->part, PolyBodyPart::LowerLeg_L);
  EXPECT_EQ(knee->tf->r, Vector3(-105, 180, -90));
}

TEST(PolyChrAndCape, ScaledAndCapedCharacters) {
  EXPECT_EQ(Poly::PolyChrDic().size(), 46u);
  EXPECT_EQ(Poly::PolyChrDic().at(PolyChr::PolygonFantasyRivals_Character_BR_FortGolem_01).s, 3);
  EXPECT_EQ(Poly::PolyChrDic().at(PolyChr::PolygonFantasyKingdom_SM_Chr_Fairy_01).s, 0.5f);
  EXPECT_EQ(Poly::Row(Poly::PolyChrDic(), PolyChr::PolygonAdventure_Character_Knight_Black), nullptr);
  ASSERT_EQ(Poly::CapeDic().size(), 2u);
  EXPECT_EQ(Poly::CapeDic().at(PolyChr::PolygonFantasyKingdom_SM_Chr_King_01).first, 1);
  EXPECT_EQ(Poly::CapeDic().at(PolyChr::PolygonFantasyKingdom_SM_Chr_Mage_01).first, 2);
  EXPECT_TRUE(Poly::CapeDic().at(PolyChr::PolygonFantasyKingdom_SM_Chr_Mage_01).second.ends_with(u",159,160"));
}

TEST(PolyPartPathDic, BothSchemesFromRoot) {
  const auto& rows = Poly::PartPathDic();
  EXPECT_EQ(rows.size(), 26u);
  EXPECT_EQ(Poly::Row(rows, PolyBodyPart::Null), nullptr);
  EXPECT_EQ(rows.at(PolyBodyPart::None), (std::vector<String>{u"", u""}));
  EXPECT_EQ(rows.at(PolyBodyPart::Hand_L),
            (std::vector<String>{u"Root/Hips/Spine_01/Spine_02/Spine_03/Clavicle_L/Shoulder_L/Elbow_L/Hand_L",
                                 u"root/pelvis/spine_01/spine_02/spine_03/clavicle_l/upperarm_l/lowerarm_l/hand_l"}));
  EXPECT_EQ(rows.at(PolyBodyPart::Toes_R), (std::vector<String>{u"Root/Hips/UpperLeg_R/LowerLeg_R/Ankle_R/Ball_R/Toes_R",
                                                                u"root/pelvis/thigh_r/calf_r/foot_r/ball_r/toes_r"}));
  EXPECT_EQ(rows.at(PolyBodyPart::Head)[1], u"root/pelvis/spine_01/spine_02/spine_03/neck_01/head");
}

TEST(PolyWepDicTest, RowsByHoldingKind) {
  const auto& rows = Poly::PolyWepDic();
  ASSERT_EQ(rows.size(), 745u);
  EXPECT_EQ(Poly::Row(rows, PolyWep::Null), nullptr);
  std::map<WepType, int> kinds;
  for (const auto& [wep, row] : rows) ++kinds[row.wepType];
  using W = WepType;
  EXPECT_EQ(kinds, (std::map<WepType, int>{{W::Hand, 372}, {W::LongGun, 102}, {W::Attach, 70}, {W::Shield, 68},
                                           {W::HandGun, 58}, {W::Ammo, 31}, {W::Bomb, 22}, {W::Arrow, 6},
                                           {W::HeavyMGun, 5}, {W::Bow, 4}, {W::Mini, 3}, {W::Quiver, 2},
                                           {W::MiniGun, 2}}));
  const PolyWepData& scythe = rows.at(PolyWep::PolygonAdventure_SM_Wep_Scythe_01);
  EXPECT_EQ(scythe.tf->p, Vector3(0, -0.65f, -0.01f));
  EXPECT_EQ(scythe.tf->r, Vector3(0, -90, -10));
  EXPECT_EQ(rows.at(PolyWep::PolygonWar_SM_Wep_German_RocketLauncher_01).tf->p, Vector3(0, 0.03f, 0));
  EXPECT_EQ(rows.at(PolyWep::PolygonApocalypse_SM_Wep_Revolver_02).wepType, WepType::LongGun);
}

}  // namespace
