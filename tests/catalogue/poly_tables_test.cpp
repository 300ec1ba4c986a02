// The records, presets and tables of the catalogue, built once at first use.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "catalogue/poly.hpp"

namespace {

using namespace Polygon;
using eng::String;
using eng::Vector3;

// The lookup uses at, so an anim without a row throws std::out_of_range and fails the test instead
// of comparing a default row. The result refers into the shared table, so callers see the stored
// row itself and not a copy.
const AnimData& AnimRow(Anim anim) { return Poly::AnimDic().at(anim); }

// The race for the first build happens only while nothing earlier in the process has read these
// tables, so this test has to run ahead of the others. Once the tables exist, it still checks that
// both threads are given the same map.
TEST(PolyTables, BuildOnceWhenTwoThreadsStartIt) {
  // Each thread writes its own slot, so the array needs no lock, and the joins below order both
  // writes before the reads.
  const std::map<Anim, AnimData>* seen[2] = {};
  std::thread a([&seen] { seen[0] = &Poly::AnimDic(); });
  std::thread b([&seen] {
    // This thread goes through the effect table first while the other asks for the animation table
    // directly, so the two enter the tables at different points.
    EXPECT_EQ(Poly::PolyFXDic().size(), 188u);
    seen[1] = &Poly::AnimDic();
  });
  a.join();
  b.join();
  // Equal addresses mean that one map was built and shared; two maps with equal contents at
  // different addresses would fail here.
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0]->size(), 741u);
}

// Walking the values as plain numbers catches a row added in a gap as well as one removed. Value
// 0, values 5 to 661 and values 755 to 837 give 1 + 657 + 83 = 741 rows. Values 1 to 4 and 662 to
// 754 have none, which is 97 more, and 741 + 97 = 838.
TEST(PolyAnimDic, RowsSkipOnlyTheActionKindsAndQuorinIdleToWarriorCombo) {
  const auto& rows = Poly::AnimDic();
  EXPECT_EQ(rows.size(), 741u);
  for (int v = 0; v < 838; ++v) {
    const bool row = v == 0 || (v >= 5 && v <= 661) || v >= 755;
    // Row answers a missing key with a null pointer where at would throw, so presence can be
    // compared for each value and the failing number printed.
    EXPECT_EQ(Poly::Row(rows, static_cast<Anim>(v)) != nullptr, row) << v;
  }
}

TEST(PolyAnimDic, PlainRowsCarryPresetAndYaw) {
  EXPECT_EQ(AnimRow(Anim::Run).chrRotY, 10);
  EXPECT_EQ(AnimRow(Anim::Run).wepRot, Vector3::zero);
  EXPECT_EQ(AnimRow(Anim::Run).type, Anim::Null);
  // Anim::Null has a row of its own holding the defaults, so looking it up is valid and does not
  // throw.
  const AnimData& none = AnimRow(Anim::Null);
  EXPECT_EQ(none.chrRotY, 0);
  EXPECT_EQ(none.fx, PolyFX::Null);
  EXPECT_EQ(none.wpd, nullptr);
  EXPECT_EQ(none.a2, Anim::Null);
  EXPECT_EQ(AnimRow(Anim::Longbow_Draw_Arrow).chrRotY, 57);
  EXPECT_EQ(AnimRow(Anim::Longbow_Draw_Arrow).wepRot, Poly::BowRot);
  // 91.5 has an exact binary form, so it can be compared with equality here and used as a map key
  // in the counts below.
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
  // One unbroken range of values, both ends included, with the number of rows expected at each yaw
  // and the number of rows whose type is not Null.
  struct Set {
    int first, last;
    std::map<float, int> yaws;
    int actions;
  };
  // Each value in a range has a row, so its yaw counts must add up to its length: for 165 to 198
  // that is 13 + 9 + 3 + 3 + 2 + 1 + 1 + 1 + 1 = 34. The first range also takes in the Spell rows
  // 25 to 30, hence its 18 actions, 12 of Magic and 6 of Spell.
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
      // A yaw met for the first time starts at zero and becomes a new key, so an unexpected yaw
      // breaks the comparison as an extra entry, besides lowering the count of the yaw it
      // replaced.
      ++yaws[row.chrRotY];
      actions += row.type != Anim::Null ? 1 : 0;
    }
    EXPECT_EQ(yaws, set.yaws) << set.first;
    EXPECT_EQ(actions, set.actions) << set.first;
  }
  // Rifle rows are tallied by the x and y of their weapon rotation. The z is left out here because
  // the test that keys on all three angles checks it as -90. The nine counts add up to 218, the
  // length of 444 to 661.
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
  // This compares addresses: the row must point at the record inside the shared presets, so a
  // pointer to an equal copy would fail.
  EXPECT_EQ(AnimRow(Anim::GreatSword_Draw_1).wpd, &Poly::Presets().Hand2Data);
  EXPECT_EQ(AnimRow(Anim::GreatSword_Draw_1).chrRotY, -10);
  const AnimData& spell = AnimRow(Anim::Spell_6);
  EXPECT_EQ(spell.type, Anim::MagicAttack);
  EXPECT_EQ(spell.fx, PolyFX::PolygonParticles_FX_PowerBeam_01);
  EXPECT_EQ(spell.fx2, PolyFX::PolygonParticles_FX_PowerDraw_01);
  EXPECT_EQ(spell.part, PolyBodyPart::Hand_R);
  EXPECT_EQ(spell.chrRotY, 85);
  // Here the row is tied to the named constant, while the field-by-field test below repeats the
  // same point as numbers. Changing the constant therefore shows up in one of the two.
  EXPECT_EQ(AnimRow(Anim::Magic_Attack_1H_3).p, Poly::AnimShardShootPos);
  const AnimData& mage = AnimRow(Anim::Quorin_RPG_Mage_Combo04_4);
  EXPECT_EQ(mage.type, Anim::QuorinMage);
  EXPECT_EQ(mage.chrRotY, -114);
  EXPECT_EQ(mage.p, Vector3(-0.03f, 0, 0));
}

// Every row by its set (the value name is the set's name or starts with it and "_"): the set's values, and by
// number of rows its presets' weapon rotations, its yaws and its action kinds.
TEST(PolyAnimDic, EverySetsPresetsYawsAndActions) {
  using Rot = std::array<float, 3>;
  using A = Anim;
  // Membership is decided by name; first and last merely bound the values that the set's rows may
  // have. The rotation counts and the yaw counts each add up to the number of rows in the set,
  // while actions counts just the rows that have a type.
  struct Set {
    std::vector<std::u16string_view> names;
    int first, last;
    std::map<Rot, int> rotations;
    std::map<float, int> yaws;
    std::map<Anim, int> actions;
  };
  const Rot zero{0, 0, 0};
  // Ranges may nest because names decide. Spell lies at 25 to 30 inside Magic's 13 to 74, and 56 +
  // 6 = 62 rows fill that range. Sword's six rows sit inside SwordAndShield's 289 to 346, where 52
  // + 6 = 58. Over all sets the rows add up to 741, so a row added to the table needs the counts
  // of its set raised too.
  const Set sets[] = {
      {{u"Null", u"Idle", u"Walk", u"Run"}, 0, 7, {{zero, 4}}, {{0, 3}, {10, 1}}, {}},
      {{u"Victory"}, 8, 12, {{zero, 5}}, {{0, 5}}, {}},
      {{u"Magic"}, 13, 74, {{zero, 56}}, {{60, 27}, {50, 8}, {55, 6}, {0, 5}, {40, 5}, {65, 3}, {25, 2}},
       {{A::MagicAttack, 12}}},
      {{u"Spell"}, 25, 30, {{zero, 6}}, {{60, 3}, {65, 2}, {85, 1}}, {{A::MagicAttack, 6}}},
      {{u"Mutant"}, 75, 92, {{zero, 18}}, {{0, 18}}, {}},
      {{u"Longbow"}, 93, 164, {{{-10, -120, 110}, 72}},
       {{60, 53}, {30, 7}, {80, 4}, {90, 3}, {0, 2}, {91.5f, 1}, {57, 1}, {55, 1}}, {{A::DisarmEquip, 2}}},
      {{u"Pistol"}, 165, 198, {{{-10, 70, -90}, 30}, {{170, 70, 90}, 2}, {{0, 70, -130}, 2}},
       {{30, 13}, {20, 9}, {0, 3}, {10, 3}, {40, 2}, {-10, 1}, {35, 1}, {-40, 1}, {50, 1}}, {}},
      {{u"GreatSword"}, 199, 248, {{{30, 60, -90}, 50}},
       {{0, 26}, {25, 9}, {45, 7}, {10, 2}, {30, 1}, {-10, 1}, {-60, 1}, {35, 1}, {55, 1}, {40, 1}},
       {{A::DisarmEquip, 2}}},
      {{u"Zombie"}, 249, 288, {{zero, 40}},
       {{15, 23}, {0, 9}, {25, 2}, {-10, 1}, {-60, 1}, {30, 1}, {-5, 1}, {-40, 1}, {-15, 1}}, {}},
      {{u"SwordAndShield"}, 289, 346, {{{0, 60, -90}, 52}},
       {{50, 17}, {0, 11}, {10, 8}, {15, 5}, {25, 4}, {20, 3}, {30, 2}, {-5, 1}, {60, 1}}, {{A::DisarmEquip, 2}}},
      {{u"Sword"}, 299, 311, {{{0, 60, -90}, 4}, {{0, 30, -100}, 2}}, {{30, 3}, {0, 2}, {45, 1}}, {}},
      {{u"Melee"}, 347, 393, {{{0, 60, -90}, 47}}, {{40, 30}, {0, 13}, {60, 2}, {30, 1}, {35, 1}},
       {{A::DisarmEquip, 4}}},
      {{u"Torch"}, 394, 443, {{{0, -120, -95}, 50}}, {{20, 25}, {30, 20}, {0, 5}}, {{A::DisarmEquip, 2}}},
      {{u"Rifle"}, 444, 661,
       {{{-15, 60, -90}, 132}, {{-15, 45, -90}, 37}, {{-15, 70, -90}, 25}, {{-5, 45, -90}, 12}, {{-5, 60, -90}, 4},
        {{5, 75, -90}, 3}, {{10, 70, -90}, 2}, {{0, 90, -90}, 2}, {{-15, 30, -90}, 1}},
       {{0, 51}, {50, 41}, {60, 38}, {25, 29}, {40, 18}, {35, 14}, {20, 8}, {70, 7}, {-20, 4}, {75, 3}, {10, 2},
        {-10, 2}, {5, 1}},
       {{A::ThrowGrenade, 5}}},
      {{u"Quorin_RPG_Mage"}, 755, 837, {{zero, 83}},
       {{40, 74}, {104, 1}, {-102, 1}, {69, 1}, {-22, 1}, {35, 1}, {-1, 1}, {-81, 1}, {87, 1}, {-114, 1}},
       {{A::QuorinMage, 30}}},
  };
  // The underscore keeps similar names apart: Sword_Slash_In is of Sword, while
  // SwordAndShield_Draw_1 also starts with Sword but goes on with an A and is not. The equality
  // covers names without a suffix, such as Run, and the size test keeps the index inside the name.
  const auto isOf = [](std::u16string_view name, const Set& set) {
    return std::any_of(set.names.begin(), set.names.end(), [&](std::u16string_view n) {
      return name == n || (name.starts_with(n) && name.size() > n.size() && name[n.size()] == u'_');
    });
  };
  // The three tallies run parallel to sets, so index i in each of them belongs to sets[i].
  std::vector<std::map<Rot, int>> rotations(std::size(sets));
  std::vector<std::map<float, int>> yaws(std::size(sets));
  std::vector<std::map<Anim, int>> actions(std::size(sets));
  for (const auto& [anim, row] : Poly::AnimDic()) {
    const String name = eng::EnumName(anim);
    const int v = static_cast<int>(anim);
    // The length of the array stands for no set found yet, an index that no entry can have.
    std::size_t found = std::size(sets);
    for (std::size_t i = 0; i < std::size(sets); ++i) {
      // The search goes on after a match so that a name belonging to two sets is reported; leaving
      // at the first match would hide the ambiguity.
      if (!isOf(name, sets[i])) continue;
      EXPECT_EQ(found, std::size(sets)) << eng::ToUtf8(name) << " is of two sets";
      found = i;
    }
    // This check has to be fatal, because found is used as an index right below and the not-found
    // value would read past the end of sets.
    ASSERT_LT(found, std::size(sets)) << eng::ToUtf8(name) << " is of no set";
    EXPECT_GE(v, sets[found].first) << eng::ToUtf8(name);
    EXPECT_LE(v, sets[found].last) << eng::ToUtf8(name);
    // The angles are copied into an array because std::array brings the ordering that a map key
    // needs.
    ++rotations[found][{row.wepRot.x, row.wepRot.y, row.wepRot.z}];
    ++yaws[found][row.chrRotY];
    // Rows of type Null are left out, so a set without actions expects an empty map and not a
    // count under Null.
    if (row.type != Anim::Null) ++actions[found][row.type];
  }
  // The comparison waits until all rows are tallied. It runs over the sets and not over the rows,
  // so a set that matched no row is still compared and fails with empty maps.
  for (std::size_t i = 0; i < std::size(sets); ++i) {
    const std::string set = eng::ToUtf8(String(sets[i].names.front()));
    EXPECT_EQ(rotations[i], sets[i].rotations) << set;
    EXPECT_EQ(yaws[i], sets[i].yaws) << set;
    EXPECT_EQ(actions[i], sets[i].actions) << set;
  }
}

// The rows on the rarer presets, and the two odd yaws of the bow.
TEST(PolyAnimDic, RowsOfTheRarerPresets) {
  using A = Anim;
  struct Case {
    Anim anim;
    Vector3 wepRot;
    float yaw;
  };
  // Counts alone would let two rows swap presets unnoticed, so the rows are named here. The list
  // is complete for each rare preset: {-5, 60, -90} is counted four times in the set test and has
  // four cases here. The two bow rows have the common bow rotation and are listed for their yaws.
  const Case cases[] = {
      {A::Sword_Slash_In, {0, 30, -100}, 30},          {A::Sword_Slash_Out, {0, 30, -100}, 30},
      {A::Pistol_Sit_Aim, {170, 70, 90}, 0},           {A::Pistol_Sit_Lower, {170, 70, 90}, 10},
      {A::Pistol_Aim_Impact_B, {0, 70, -130}, 20},     {A::Pistol_Aim_Impact_L, {0, 70, -130}, 20},
      {A::Rifle_Walk_FL, {-15, 30, -90}, 35},          {A::Rifle_Run_B_2, {-5, 60, -90}, 0},
      {A::Rifle_Run_F_2, {-5, 60, -90}, 0},            {A::Rifle_Walk_B_2, {-5, 60, -90}, 0},
      {A::Rifle_Walk_F_2, {-5, 60, -90}, 0},           {A::Rifle_Prone_B, {5, 75, -90}, -20},
      {A::Rifle_Prone_F, {5, 75, -90}, -10},           {A::Rifle_Prone_F_Stop, {5, 75, -90}, 10},
      {A::Rifle_Jump_Down_Object, {10, 70, -90}, 0},   {A::Rifle_Jump_Down_Object_2, {10, 70, -90}, 0},
      {A::Rifle_Crawl_B, {0, 90, -90}, -20},           {A::Rifle_Crawl_F, {0, 90, -90}, -20},
      {A::Longbow_Aim_Recoil, {-10, -120, 110}, 91.5f}, {A::Longbow_Draw_Arrow, {-10, -120, 110}, 57},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(AnimRow(k.anim).wepRot, k.wepRot) << eng::ToUtf8(eng::EnumName(k.anim));
    EXPECT_EQ(AnimRow(k.anim).chrRotY, k.yaw) << eng::ToUtf8(eng::EnumName(k.anim));
  }
}

// Every action row, field by field; the fields an action does not set keep their defaults.
TEST(PolyAnimDic, EveryActionRow) {
  using A = Anim;
  using F = PolyFX;
  using B = PolyBodyPart;
  // The expected contents of one action row. The helpers magic and disarm fill it by position, so
  // swapping two neighbours of one type, such as anim and type, would still compile and mix up the
  // values. The helpers grenade and mage name their fields, which must then follow the order of
  // declaration.
  struct Row {
    Anim anim, type;
    Vector3 wepRot;
    float yaw;
    PolyFX fx = F::Null, fx2 = F::Null;
    Vector3 p, p2;
    PolyBodyPart part = B::Null;
    float t = 0, t2 = 0;
    const WepPutData* wpd = nullptr;
    Anim a2 = A::Null;
  };
  // The last two fields, wpd and a2, are not passed and keep their null defaults, so a magic row
  // that carries either of them fails the comparison.
  const auto magic = [](A anim, float yaw, F fx, Vector3 p, float t, float t2, F fx2 = F::Null, Vector3 p2 = {},
                        B part = B::Null) {
    return Row{anim, A::MagicAttack, Vector3::zero, yaw, fx, fx2, p, p2, part, t, t2};
  };
  const PolyPresets& ps = Poly::Presets();
  // The row keeps the address of wpd, so the argument must be one of the lasting presets; a
  // temporary would leave a dangling pointer. The comparison below goes by this address too.
  const auto disarm = [](A anim, Vector3 rot, float yaw, const WepPutData& wpd, float t, float t2, Vector3 p,
                         Vector3 p2, A a2 = A::Null) {
    return Row{anim, A::DisarmEquip, rot, yaw, F::Null, F::Null, p, p2, B::Null, t, t2, &wpd, a2};
  };
  // The five throws share one weapon rotation, which leaves yaw, t and t2 as what sets them apart.
  const auto grenade = [](A anim, float yaw, float t, float t2) {
    return Row{.anim = anim, .type = A::ThrowGrenade, .wepRot = {-15, 60, -90}, .yaw = yaw, .t = t, .t2 = t2};
  };
  const auto mage = [](A anim, float yaw, Vector3 p = {}) {
    return Row{.anim = anim, .type = A::QuorinMage, .yaw = yaw, .p = p};
  };
  constexpr F beam = F::PolygonParticles_FX_PowerBeam_01;
  constexpr F draw = F::PolygonParticles_FX_PowerDraw_01;
  constexpr F shoot = F::PolygonParticles_FX_ShardIce_Shooting_01;
  // Written out as numbers rather than read from the catalogue, so that the expectation does not
  // move along with the constant it checks.
  const Vector3 shootAt(0, 0.3f, 0.4f);
  const Vector3 bow(-10, -120, 110), twoHands(30, 60, -90), rightHand(0, 60, -90), torch(0, -120, -95);
  // This list holds 18 magic, 12 disarm or equip, 5 grenade and 13 mage rows, and the loop after
  // it appends 17 more mage rows. The total of 65 equals the sum of the action counts in the set
  // test, whose counts catch an action row added to the table but not here.
  std::vector<Row> rows = {
      magic(A::Magic_Attack_1H_1, 65, beam, {0, 1.1f, 1}, 0.9f, 0.5f),
      magic(A::Magic_Attack_1H_2, 60, beam, {0, 1.1f, 0.6f}, 0.6f, 0.6f),
      magic(A::Magic_Attack_1H_3, 60, shoot, shootAt, 0.6f, 1.3f),
      magic(A::Magic_Attack_2H_1, 55, beam, {0, 1.1f, 1}, 1.2f, 0.5f),
      magic(A::Magic_Attack_2H_2, 60, beam, {0, 1.1f, 1}, 1.4f, 0.5f),
      magic(A::Magic_Attack_2H_3, 55, beam, {0, 1.1f, 1}, 1.1f, 2.1f),
      magic(A::Magic_Attack_2H_4, 65, beam, {0, 1, 1}, 1, 1.6f),
      magic(A::Magic_Attack_2H_5, 55, beam, {0, 1.4f, 0.5f}, 2, 0.8f, draw, {0, 1.4f, 0.5f}),
      magic(A::Magic_Attack_Area_2H_1, 65, shoot, shootAt, 1.5f, 1.3f),
      magic(A::Magic_Attack_Area_2H_2, 55, beam, {0, 1.4f, 0.5f}, 1.5f, 1.1f, draw, {0, 1.4f, 0.5f}),
      magic(A::Magic_Cast_Spell_1H_1, 55, F::PolygonParticles_FX_ShardIce_Explosion_01, {0, 0.3f, 3}, 0.5f, 1.3f),
      magic(A::Magic_Cast_Spell_2H_1, 55, shoot, shootAt, 1, 1.3f),
      magic(A::Spell_1, 60, beam, {0, 1.4f, 1.2f}, 0.8f, 0.8f),
      magic(A::Spell_2, 60, beam, {0.2f, 1.1f, 1.4f}, 1.9f, 1),
      magic(A::Spell_3, 65, beam, {0.35f, 1.3f, 1.2f}, 1.4f, 0.9f),
      magic(A::Spell_4, 65, beam, {0.3f, 1.3f, 0.7f}, 1.4f, 0.9f),
      magic(A::Spell_5, 60, beam, {0, 0.9f, 1}, 1.4f, 1.1f),
      magic(A::Spell_6, 85, beam, {0, 1, 1.5f}, 6, 1, draw, {}, B::Hand_R),
      disarm(A::Longbow_Disarm_Bow, bow, 55, ps.BowPutData, 0.4f, 0.55f, {0.07f, 0, 0.03f}, {}),
      disarm(A::Longbow_Equip_Bow, bow, 0, ps.BowData, 0.25f, 0.55f, {}, {}),
      disarm(A::GreatSword_Draw_1, twoHands, -10, ps.Hand2Data, 0.5f, 1, {0.06f, 0, 0}, {0.03f, 0, -0.04f},
             A::GreatSword_Draw_2),
      disarm(A::GreatSword_Sheath_1, twoHands, 0, ps.GreatSwordPutData, 0.65f, 1.1f, {0.13f, 0, -0.1f}, {},
             A::GreatSword_Sheath_2),
      disarm(A::SwordAndShield_Draw_1, rightHand, 0, ps.HandRData, 0.6f, 0.9f, {}, {-0.06f, 0, 0},
             A::SwordAndShield_Draw_2),
      disarm(A::SwordAndShield_Sheath_1, rightHand, 50, ps.SwordAndShieldPutData, 1.1f, 0.9f, {0.07f, 0, 0.04f},
             {-0.05f, 0, 0}, A::SwordAndShield_Sheath_2),
      disarm(A::Melee_Disarm_Over_Shoulder, rightHand, 30, ps.MeleeOverShoulderPutData, 0.8f, 0.9f,
             {0.09f, 0, -0.14f}, {}),
      disarm(A::Melee_Disarm_Underarm, rightHand, 35, ps.MeleeUnderarmPutData, 0.65f, 0.75f, {0.1f, 0, 0}, {}),
      disarm(A::Melee_Unarmed_Equip_Over_Shoulder, rightHand, 0, ps.HandRData, 0.7f, 0.75f, {}, {}),
      disarm(A::Melee_Unarmed_Equip_Underarm, rightHand, 0, ps.HandRData, 0.65f, 0.6f, {}, {}),
      disarm(A::Torch_Unarmed_Equip_1, torch, 0, ps.TorchData, 0.65f, 0.9f, {}, {}),
      disarm(A::Torch_Unarmed_Equip_2, torch, 0, ps.TorchData, 0.65f, 1.6f, {}, {}),
      grenade(A::Rifle_Prone_Throw_Grenade, 25, 0.7f, 2),
      grenade(A::Rifle_Crouch_Throw_Grenade, 50, 0.6f, 1.27f),
      grenade(A::Rifle_Throw_Grenade, 60, 0.35f, 1.5f),
      grenade(A::Rifle_Walk_Throw_Grenade, 60, 0.55f, 1.47f),
      grenade(A::Rifle_Run_Throw_Grenade, 35, 0.35f, 1.35f),
      mage(A::Quorin_RPG_Mage_Combo01_2, 104, {0.08f, 0, 0.02f}),
      mage(A::Quorin_RPG_Mage_Combo01_3, -102, {0.07f, 0, -0.12f}),
      mage(A::Quorin_RPG_Mage_Combo01_All, 40, {0.45f, 0, -0.28f}),
      mage(A::Quorin_RPG_Mage_Combo02_2, 69, {0.04f, 0, 0.01f}),
      mage(A::Quorin_RPG_Mage_Combo02_3, -22, {-0.66f, 0, 0.41f}),
      mage(A::Quorin_RPG_Mage_Combo02_All, 40, {-0.35f, 0, 0.22f}),
      mage(A::Quorin_RPG_Mage_Combo03_2, 35, {0.02f, 0, 0.13f}),
      mage(A::Quorin_RPG_Mage_Combo03_3, -1, {-0.04f, 0, 0.17f}),
      mage(A::Quorin_RPG_Mage_Combo04_1, 40, {0.17f, 0, -0.1f}),
      mage(A::Quorin_RPG_Mage_Combo04_2, -81, {0.02f, 0, -0.03f}),
      mage(A::Quorin_RPG_Mage_Combo04_3, 87, {0.2f, 0, 0.01f}),
      mage(A::Quorin_RPG_Mage_Combo04_4, -114, {-0.03f, 0, 0}),
      mage(A::Quorin_RPG_Mage_Combo04_All, 40, {0.7f, 0, -0.43f}),
  };
  // The other mage actions turn by 40 and keep the character's position.
  for (const A anim : {A::Quorin_RPG_Mage_Attack01, A::Quorin_RPG_Mage_Attack02, A::Quorin_RPG_Mage_Attack03,
                        A::Quorin_RPG_Mage_Attack04, A::Quorin_RPG_Mage_Attack05, A::Quorin_RPG_Mage_Attack06,
                        A::Quorin_RPG_Mage_Combo01_1, A::Quorin_RPG_Mage_Combo02_1, A::Quorin_RPG_Mage_Combo03_1,
                        A::Quorin_RPG_Mage_Combo03_All, A::Quorin_RPG_Mage_Skill01, A::Quorin_RPG_Mage_Skill02,
                        A::Quorin_RPG_Mage_Skill03, A::Quorin_RPG_Mage_Skill04, A::Quorin_RPG_Mage_Skill05,
                        A::Quorin_RPG_Mage_Skill06, A::Quorin_RPG_Mage_Skill07})
    rows.push_back(mage(anim, 40));
  for (const Row& want : rows) {
    const AnimData& row = AnimRow(want.anim);
    // The tuples hold references and are compared position by position, so both lists must name
    // the twelve fields in the same order. One failure covers the whole row, and the message tells
    // which anim it is.
    EXPECT_EQ(std::tie(row.type, row.wepRot, row.chrRotY, row.fx, row.fx2, row.p, row.p2, row.part, row.t, row.t2,
                       row.wpd, row.a2),
              std::tie(want.type, want.wepRot, want.yaw, want.fx, want.fx2, want.p, want.p2, want.part, want.t,
                       want.t2, want.wpd, want.a2))
        << eng::ToUtf8(eng::EnumName(want.anim));
  }
}

// Rows start as copies of shared presets, so a setter that reached back into a preset would alter
// whatever is copied from it afterwards. Each block changes a copy and then reads the preset
// again.
TEST(PolyRecords, RowsAreCopiesOfTheirPresets) {
  const PolyPresets& p = Poly::Presets();
  AnimData row = p.Ad.C();
  // The setters change the row they are called on and return it, which is what allows the chain.
  row.Y45().WepRot(1, 2, 3);
  EXPECT_EQ(row.chrRotY, 45);
  EXPECT_EQ(p.Ad.chrRotY, 0);
  EXPECT_EQ(p.Ad.wepRot, Vector3::zero);
  // The underscore in the setter's name stands for a minus sign: Y_60 gives -60 where Y45 gives
  // 45.
  EXPECT_EQ(AnimData().Y_60().chrRotY, -60);
  PolyAtcData atc = p.PadHead.C();
  // Pyz leaves x at 0, Rx leaves y and z at 0, and S puts its one number on all three axes.
  atc.Pyz(0.5f, 0.25f).Rx(10).S(2);
  EXPECT_EQ(atc.tf->p, Vector3(0, 0.5f, 0.25f));
  EXPECT_EQ(atc.tf->r, Vector3(10, 0, 0));
  EXPECT_EQ(atc.tf->s, Vector3(2, 2, 2));
  EXPECT_EQ(p.PadHead.tf->p, Vector3::zero);
  // The copy must own a separate tf. If C shared the handle, the three setters above would have
  // written into the preset as well.
  EXPECT_FALSE(atc.tf == p.PadHead.tf);
  PolyAtcData shown = p.PadNone.C();
  // The returned reference is the object itself, and isCrt is cleared on the copy while the preset
  // keeps it set.
  EXPECT_EQ(&shown.show(), &shown);
  EXPECT_FALSE(shown.isCrt);
  EXPECT_TRUE(p.PadNone.isCrt);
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
    // A key with an empty optional is a listed attachment without placement data, which is not the
    // same as a missing key. It has to be skipped before row is dereferenced.
    if (!row) {
      ++nothing;
      continue;
    }
    // Rows with isCrt false stay out of the tally by part, so the table splits into 24 empty rows,
    // 6 shown rows and 512 rows counted by part, 542 together.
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
  // The part None occurs on a filled row, unlike the holster below, whose optional is empty. Code
  // that reads the table has to tell the two apart.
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
  // The scale table does not list this character, so readers must be ready for the null pointer
  // that Row returns.
  EXPECT_EQ(Poly::Row(Poly::PolyChrDic(), PolyChr::PolygonAdventure_Character_Knight_Black), nullptr);
  ASSERT_EQ(Poly::CapeDic().size(), 2u);
  EXPECT_EQ(Poly::CapeDic().at(PolyChr::PolygonFantasyKingdom_SM_Chr_King_01).first, 1);
  EXPECT_EQ(Poly::CapeDic().at(PolyChr::PolygonFantasyKingdom_SM_Chr_Mage_01).first, 2);
  // The leading comma makes 159 match as a whole number in the list and not as the tail of a
  // longer one.
  EXPECT_TRUE(Poly::CapeDic().at(PolyChr::PolygonFantasyKingdom_SM_Chr_Mage_01).second.ends_with(u",159,160"));
}

TEST(PolyPartPathDic, BothSchemesFromRoot) {
  const auto& rows = Poly::PartPathDic();
  EXPECT_EQ(rows.size(), 26u);
  EXPECT_EQ(Poly::Row(rows, PolyBodyPart::Null), nullptr);
  // None has a row with two empty paths while Null has no row at all, so indexing by scheme works
  // for None and at throws for Null.
  EXPECT_EQ(rows.at(PolyBodyPart::None), (std::vector<String>{u"", u""}));
  // Element 0 is the path in the Root/Hips scheme and element 1 the path in the root/pelvis
  // scheme. The second cannot be had by lowering the case of the first: Shoulder_L becomes
  // upperarm_l and Elbow_L becomes lowerarm_l.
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
  // The thirteen counts add up to the 745 rows, so moving a weapon to another kind changes two of
  // them and leaves the total alone.
  EXPECT_EQ(kinds, (std::map<WepType, int>{{W::Hand, 372}, {W::LongGun, 102}, {W::Attach, 70}, {W::Shield, 68},
                                           {W::HandGun, 58}, {W::Ammo, 31}, {W::Bomb, 22}, {W::Arrow, 6},
                                           {W::HeavyMGun, 5}, {W::Bow, 4}, {W::Mini, 3}, {W::Quiver, 2},
                                           {W::MiniGun, 2}}));
  const PolyWepData& scythe = rows.at(PolyWep::PolygonAdventure_SM_Wep_Scythe_01);
  EXPECT_EQ(scythe.tf->p, Vector3(0, -0.65f, -0.01f));
  EXPECT_EQ(scythe.tf->r, Vector3(0, -90, -10));
  EXPECT_EQ(rows.at(PolyWep::PolygonWar_SM_Wep_German_RocketLauncher_01).tf->p, Vector3(0, 0.03f, 0));
  // The kind comes from the table and not from the name: this revolver is held as a LongGun.
  EXPECT_EQ(rows.at(PolyWep::PolygonApocalypse_SM_Wep_Revolver_02).wepType, WepType::LongGun);
}

}  // namespace
