// Weapons held and put away on a character whose rig is scaled: every holder's offset and scale take the rig's
// scale, the weapon inside keeps its own pose.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "catalogue/poly.hpp"
#include "catalogue/poly_extension.hpp"
#include "content/catalogue_standins.hpp"
#include "engine/app/harness.hpp"
#include "engine/render/animator_controller.hpp"
#include "game/toolkit_host.hpp"
#include "tests/support/test_support.hpp"
#include "toolkit/scene/app_loading.hpp"

namespace {

using namespace Polygon;
namespace Ext = Polygon::PolyExtension;
using eng::Vector3;
using testsupport::ExpectNear;
using Go = eng::Ref<eng::SceneObject>;

constexpr PolyChr king = PolyChr::PolygonFantasyKingdom_SM_Chr_King_01;
// The root bone is shrunk to 1 / 2 = 0.5 of its size, and the holders are expected to make up for
// it with a factor of 2.
constexpr float rigScale = 2;

// A weapon the operation places by a pose; returned: whether the operation gives its holder back.
struct Placed {
  PolyWep wep;
  WepPutData pose;
  // False for the shield that CrtSwordAndShield places: it gives back the sword's holder alone, so
  // the shield's has to be found under its bone.
  bool returned = true;
};

// One operation run on a fresh king. The entries of placed that are marked as returned must stand
// in the order in which place gives their holders back, because the test walks both lists
// together.
struct Case {
  const char* name;
  std::function<std::vector<Go>(const Go&)> place;
  std::vector<Placed> placed;
};

class ScaledRig : public ::testing::Test {
 protected:
  ScaledRig() {
    InstallToolkitHost();
    RegisterCatalogueStandIns();
    harness.Step(1);
  }

  // The king, his parent scaled as the scale table says, with his root bone scaled to half: a rig scale of 2.
  static Go King() {
    const auto parent = eng::SceneObject::Create(u"Parent")->GetTransform();
    const Go chr = Poly::CrtChr(parent, Velmor::A::Load<eng::AnimatorController>(u"Animations/Human"), king);
    Ext::PolyRoot(chr)->SetLocalScale(Vector3::one / rigScale);
    return chr;
  }
  // Takes the first weapon of the type in the dictionary's own order. ADD_FAILURE is used because
  // the ASSERT macros cannot leave a function that returns a value; the test then carries on with
  // Null.
  static PolyWep FirstWep(WepType type) {
    for (const auto& [wep, row] : Poly::PolyWepDic())
      if (row.wepType == type) return wep;
    ADD_FAILURE() << "no weapon of the kind";
    return PolyWep::Null;
  }
  // The holder under the pose's bone that holds wep.
  static Go Holder(const Go& chr, const Placed& p) {
    // One bone can carry several holders, as the right hand does with sword, pistol and rifle, so
    // the name "Weapon" alone is not enough: the single child must also bear the catalogue name of
    // wep. Without a match the result is null, which the caller asserts against.
    const auto bone = Ext::PolyBodyPart(chr, p.pose.part);
    for (int i = 0; i < bone->ChildCount(); ++i) {
      const auto child = bone->GetChild(i);
      if (child->GetSceneObject()->Name() == u"Weapon" && child->ChildCount() == 1 &&
          child->GetChild(0)->GetSceneObject()->Name() == PolyName::Crt(p.wep)->name)
        return child->GetSceneObject();
    }
    return nullptr;
  }
  static void ExpectRotation(const eng::Ref<eng::Transform>& tf, Vector3 euler) {
    // The angle between the two rotations is compared, not their Euler numbers, since different
    // triples can describe the same rotation.
    EXPECT_LT(eng::Quaternion::Angle(tf->LocalRotation(), eng::Quaternion::Euler(euler)), 0.1f);
  }

  eng::Harness harness;
};

TEST_F(ScaledRig, HoldersTakeTheRigsScaleAndTheirWeaponsKeepTheCataloguesPose) {
  const PolyPresets& p = Poly::Presets();
  const PolyWep sword = FirstWep(WepType::Hand);
  const PolyWep shield = FirstWep(WepType::Shield);
  const PolyWep pistol = FirstWep(WepType::HandGun);
  const PolyWep rifle = FirstWep(WepType::LongGun);
  using B = PolyBodyPart;
  // Operations that give back one holder are wrapped in a vector of one, so they pass through the
  // same checks as CrtWeps, which returns a list. The last case reuses the offset and rotation of
  // ShieldData but expects the shield under Elbow_L.
  const Case cases[] = {
      {"melee held", [=](const Go& c) { return std::vector{Poly::CrtMelee(c, sword, false, true)}; },
       {{sword, p.HandRData}}},
      {"melee underarm", [=](const Go& c) { return std::vector{Poly::CrtMelee(c, sword, true, true)}; },
       {{sword, p.MeleeUnderarmPutData}}},
      {"melee over the shoulder", [=](const Go& c) { return std::vector{Poly::CrtMelee(c, sword, true, false)}; },
       {{sword, p.MeleeOverShoulderPutData}}},
      {"great sword held", [=](const Go& c) { return std::vector{Poly::CrtGreatSword(c, sword, false)}; },
       {{sword, p.Hand2Data}}},
      {"great sword put away", [=](const Go& c) { return std::vector{Poly::CrtGreatSword(c, sword, true)}; },
       {{sword, p.GreatSwordPutData}}},
      {"sword and shield held",
       [=](const Go& c) { return std::vector{Poly::CrtSwordAndShield(c, sword, shield, false)}; },
       {{shield, p.ShieldData, false}, {sword, p.HandRData}}},
      {"sword and shield put away",
       [=](const Go& c) { return std::vector{Poly::CrtSwordAndShield(c, sword, shield, true)}; },
       {{shield, p.ShieldData, false}, {sword, p.SwordAndShieldPutData}}},
      {"sword without a shield",
       [=](const Go& c) { return std::vector{Poly::CrtSwordAndShield(c, sword, PolyWep::Null, false)}; },
       {{sword, p.HandRData}}},
      {"weapons in the hands", [=](const Go& c) { return Poly::CrtWeps(c, {sword, shield, pistol, rifle}); },
       {{sword, WepPutData(Poly::PosRH, Poly::RotRH, B::Hand_R)},
        {shield, WepPutData(p.ShieldData.p, p.ShieldData.r, B::Elbow_L)},
        {pistol, WepPutData(Poly::GunPosRH, Poly::PistolRotRH, B::Hand_R)},
        {rifle, WepPutData(Poly::GunPosRH, Poly::RifleRotRH, B::Hand_R)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Go chr = King();
    ASSERT_FLOAT_EQ(Ext::PolyScl(chr), rigScale);
    const float parentScale = Poly::PolyChrDic().at(king).s;
    // With a parent scale of 1 the division in the weapon's scale check would change nothing, and
    // a missing division would go unnoticed.
    ASSERT_NE(parentScale, 1);
    const std::vector<Go> given = c.place(chr);
    // next is the position in the returned list and moves only for entries marked as returned;
    // holders counts every holder found, returned or not.
    std::size_t next = 0;
    int holders = 0;
    for (const Placed& placed : c.placed) {
      SCOPED_TRACE(eng::ToUtf8(eng::EnumName(placed.wep)));
      const Go holder = Holder(chr, placed);
      ASSERT_TRUE(holder.Present()) << "a holder under the pose's bone";
      ++holders;
      if (placed.returned) {
        ASSERT_LT(next, given.size());
        EXPECT_TRUE(given[next++].SameAs(holder));
      }
      const auto h = holder->GetTransform();
      // The offset grows with the rig: a pose offset of 0.1 is expected as 0.2 here. The rotation
      // is compared unchanged.
      ExpectNear(h->LocalPosition(), placed.pose.p * rigScale, 1e-6f, "the holder's offset");
      ExpectRotation(h, placed.pose.r);
      ExpectNear(h->LocalScale(), Vector3::one * rigScale, 0, "the holder's scale");
      const auto weapon = h->GetChild(0);
      const PolyWepData& row = Poly::PolyWepDic().at(placed.wep);
      ExpectNear(weapon->LocalPosition(), row.tf->p, 1e-6f, "the weapon's offset");
      ExpectRotation(weapon, row.tf->r);
      // The weapon's own scale is divided by that of the king's parent: 1 under a parent of 1.25
      // would be expected as 0.8. The rig's factor of 2 is left out, as the holder already carries
      // it.
      const float own = Poly::GetWep(placed.wep)->GetTransform()->LocalScale().x;
      ExpectNear(weapon->LocalScale(), Vector3::one * (own / parentScale), 1e-6f, "the weapon's scale");
    }
    EXPECT_EQ(next, given.size()) << "every returned holder is one of the placed";
    int made = 0;
    // Counting by name over the whole character catches holders under bones that no pose mentions.
    // In the case without a shield it also shows that Null left no empty holder behind.
    for (const auto& tf : chr->GetComponentsInChildren<eng::Transform>(true))
      if (tf->GetSceneObject()->Name() == u"Weapon") ++made;
    EXPECT_EQ(made, holders) << "no other holder";
  }
}

}  // namespace
