// The placeholder templates at the asset series' paths: what the rig, the grenade and the bow rely on.
#include <gtest/gtest.h>

#include "catalogue/poly.hpp"
#include "content/catalogue_standins.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/animator_controller.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/particle_system.hpp"
#include "toolkit/scene/app_loading.hpp"

namespace {

using namespace Polygon;
using eng::Ref;
using eng::SceneObject;
using eng::String;

// Each test starts from a freshly reset engine holding the placeholder templates, and the engine
// is reset again afterwards, so what one test loads or changes is not carried into the next.
class CatalogueStandIns : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset has to precede the registration; the other way round it could discard the
    // templates just registered.
    eng::Engine::Reset();
    RegisterCatalogueStandIns();
  }
  void TearDown() override { eng::Engine::Reset(); }

  // The bone under either naming scheme; null when neither finds it.
  static Ref<eng::Transform> Bone(const Ref<SceneObject>& chr, PolyBodyPart part) {
    // Paths are tried in table order and the first hit wins, so a caller need not know which
    // scheme a character uses. The part must have an entry in the table, since at() does not add
    // one.
    for (const String& path : Poly::PartPathDic().at(part))
      if (auto bone = chr->GetTransform()->Find(path); !bone.IsNull()) return bone;
    return nullptr;
  }
};

TEST_F(CatalogueStandIns, CharactersCarryAnAnimatorAndEveryBone) {
  // The last case is the final enumerator, worked out as the count minus one, which relies on the
  // values running from 0 without gaps.
  const PolyChr cases[] = {PolyChr::PolygonFantasyKingdom_SM_Chr_Fairy_01, PolyChr::PolygonAdventure_Character_Knight_Black,
                           PolyChr::PolygonBossZombies_SM_Chr_ZombieBoss_Brute_01,
                           static_cast<PolyChr>(static_cast<int>(eng::EnumValues<PolyChr>().size()) - 1)};
  // Becomes true if one of the four cases has a direct child named root. It must still be false at
  // the end, which shows that these four use the other scheme and that the lower-case one needs
  // the separate character below.
  bool lowerCase = false;
  for (const PolyChr chr : cases) {
    const auto pf = Poly::Pf(chr);
    ASSERT_TRUE(pf.Present()) << eng::ToUtf8(eng::EnumName(chr));
    EXPECT_EQ(pf->Name(), PolyName::Crt(chr)->name);
    EXPECT_FALSE(pf->GetComponent<eng::Animator>().IsNull());
    for (const auto& [part, paths] : Poly::PartPathDic()) {
      if (part == PolyBodyPart::None) continue;
      // A bone passes if one of its paths resolves; paths[0] only labels the failure message.
      EXPECT_FALSE(Bone(pf, part).IsNull()) << eng::ToUtf8(paths[0]);
    }
    EXPECT_EQ(Bone(pf, PolyBodyPart::Root)->LocalScale(), eng::Vector3::one);
    lowerCase = lowerCase || !pf->GetTransform()->Find(u"root").IsNull();
  }
  // A pack rigged in the lower-case scheme, so that both schemes are exercised.
  PolyChr hero{};
  // There is no break, so hero ends up as the last character of the pack in enumeration order.
  for (const PolyChr chr : eng::EnumValues<PolyChr>())
    if (PolyName::Crt(chr)->pack == PolyPack::PolygonFantasyHeroCharacters) hero = chr;
  // A single path from root down to head checks the nesting of the bones as well as their names.
  EXPECT_FALSE(Poly::Pf(hero)->GetTransform()->Find(u"root/pelvis/spine_01/spine_02/spine_03/neck_01/head").IsNull());
  EXPECT_FALSE(lowerCase);
}

TEST_F(CatalogueStandIns, CapedCharactersHoldTheCapeWhereTheAssemblyLooks) {
  for (const auto& [chr, cape] : Poly::CapeDic()) {
    const auto pf = Poly::Pf(chr);
    ASSERT_TRUE(pf.Present());
    const auto spine = Bone(pf, PolyBodyPart::Spine_03)->GetSceneObject();
    // The path is put together from the number in the pair: a cape.first of 2 looks up "3 2"
    // starting from the Spine_03 bone.
    const auto capeGo = Poly::ChildGo(spine, u"3 " + eng::FromUtf8(std::to_string(cape.first)));
    ASSERT_TRUE(capeGo.Present());
    EXPECT_FALSE(capeGo->GetComponent<eng::MeshHolder>().IsNull());
  }
}

TEST_F(CatalogueStandIns, ShownArmourIsAnInactiveChildOfTheCharacter) {
  PolyChr royale{};
  for (const PolyChr chr : eng::EnumValues<PolyChr>())
    if (PolyName::Crt(chr)->pack == PolyPack::PolygonBattleRoyale) royale = chr;
  const auto armour = Poly::Pf(royale)->GetTransform()->Find(u"SM_Char_Attach_Male_Armor_02");
  ASSERT_FALSE(armour.IsNull());
  // ActiveSelf reads the child's own flag, so the result does not depend on whether the character
  // above it is active.
  EXPECT_FALSE(armour->GetSceneObject()->ActiveSelf());
}

TEST_F(CatalogueStandIns, AttachmentsWeaponsAndEffects) {
  EXPECT_TRUE(Poly::Pf(PolyAtc::PolygonFarm_SM_Chr_Attach_Buckethat_01___lp_1_rp_).Present());
  EXPECT_TRUE(Poly::GetWep(PolyWep::PolygonAdventure_SM_Wep_Axe_01).Present());
  EXPECT_TRUE(Poly::GetWep(PolyWep::PolygonZombies_SM_Chr_Attach_Scissors_01).Present());
  for (const PolyFX fx : {PolyFX::PolygonParticles_FX_Fire_Small_01, PolyFX::PolygonParticles_FX_PowerBeam_01,
                          PolyFX::StylizedExplosionPack_explosion_stylized_large_demonFire,
                          PolyFX::GlowingOrbsPack_Glowing__orb___lp_Dark_ms_blue_rp_}) {
    const auto pf = Poly::GetFxPf(fx);
    ASSERT_TRUE(pf.Present()) << eng::ToUtf8(eng::EnumName(fx));
    EXPECT_FALSE(pf->GetComponent<eng::ParticleSystem>().IsNull());
  }
  // The power beam's children follow its colour row.
  const auto beam = Poly::GetFxPf(PolyFX::PolygonParticles_FX_PowerBeam_01);
  EXPECT_EQ(beam->GetTransform()->ChildCount(), 7);
  // Child indices start at 0, so index 3 is the fourth child.
  const auto fourth = beam->GetTransform()->GetChild(3)->GetSceneObject()->GetComponent<eng::ParticleSystem>();
  // 0x32 is 50, so the alpha is 50/255, about 0.196. The comparison is exact and leaves no
  // tolerance for rounding.
  EXPECT_EQ(fourth->Main().startColor.colorMax.a, 0x32 / 255.0f);
}

TEST_F(CatalogueStandIns, TheControllerHasAStatePerAnimation) {
  const auto controller = Velmor::A::Load<eng::AnimatorController>(u"Animations/Human");
  ASSERT_TRUE(controller.Present());
  for (const Anim anim : eng::EnumValues<Anim>()) {
    const bool played = static_cast<int>(anim) >= static_cast<int>(Anim::Idle);
    // The check runs both ways: enumerators from Idle onwards need a state of the same name, and
    // those before Idle must not have one.
    EXPECT_EQ(controller->FindState(eng::EnumName(anim)) != nullptr, played) << eng::ToUtf8(eng::EnumName(anim));
  }
  EXPECT_EQ(controller->states.front().name, u"Idle");
}

TEST_F(CatalogueStandIns, BowAndTorchPack) {
  const auto bow = Velmor::A::LoadGo(u"BowTorch/Prefabs/Bow1");
  ASSERT_TRUE(bow.Present());
  EXPECT_TRUE(Poly::ChildGo(bow, u"0 0").Present());
  EXPECT_TRUE(Velmor::A::LoadGo(u"BowTorch/Prefabs/Quiver1").Present());
  EXPECT_TRUE(Velmor::A::LoadGo(u"BowTorch/Prefabs/Arrow2").Present());
  EXPECT_TRUE(Velmor::A::LoadGo(u"BowTorch/Prefabs/Torch1").Present());
}

TEST_F(CatalogueStandIns, APathWithNoAssetGivesNothing) {
  // These are near misses, such as Torch2 beside the existing Torch1, so a lookup that matched
  // only the folder or the start of a name would fail here.
  for (const char16_t* path : {u"PolygonFantasyKingdom/Prefabs/Characters/SM_Chr_Nobody_01", u"BowTorch/Prefabs/BowX",
                               u"BowTorch/Prefabs/Torch2", u"Animations/Other", u"PolygonParticles/Prefabs/FX_None_01"})
    EXPECT_TRUE(Velmor::A::LoadGo(path).IsNull()) << eng::ToUtf8(path);
  // The space attachments live in their first folder only.
  PolyAtc atc{};
  for (const PolyAtc value : eng::EnumValues<PolyAtc>())
    if (PolyName::Crt(value)->pack == PolyPack::PolygonSciFiSpace) atc = value;
  // PfPaths lists candidate paths in order; for this pack the second must stay empty while the
  // first loads.
  EXPECT_TRUE(Velmor::A::LoadGo(Poly::PfPaths(atc)[1]).IsNull());
  EXPECT_TRUE(Velmor::A::LoadGo(Poly::PfPaths(atc)[0]).Present());
}

}  // namespace
