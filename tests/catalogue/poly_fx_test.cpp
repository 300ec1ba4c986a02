// Effect paths by each pack's folder rule, the colour trees and the tool that prints them.
#include <gtest/gtest.h>

#include "catalogue/fx_colour_printer.hpp"
#include "catalogue/poly.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_system.hpp"

namespace {

using namespace Polygon;
using eng::Ref;
using eng::SceneObject;
using eng::String;

// Follows an effect value to its template path, checks the colour trees kept per effect, and runs
// the component that prints such trees from a scene. The path and colour tests only read fixed
// tables, so they need no engine. The scene tests work on the engine's shared state, namely
// templates, objects and log, and therefore go through a fixture that resets it. The printing test
// builds a small hierarchy below the component's object and compares the text left in the
// component with the text sent to the log.
TEST(PolyFxPath, EachPackFilesItsEffects) {
  // The pack's prefix selects the root folder, and the rest of the name selects the subfolder and,
  // with its escapes undone, the file. Several packs add a rule. Glowing orbs 2 and 4 go to the
  // bonus folder while orb 1 stays outside. A name ending in _Mobile goes one folder deeper. The
  // ending _Speed picks the folder and is dropped from the file name, so Projectile__3 and
  // Projectile__3_Speed share a file name in different folders.
  const std::pair<PolyFX, std::u16string_view> cases[] = {
      {PolyFX::StylizedExplosionPack_explosion_stylized_large_demonFire,
       u"StylizedExplosionPack/explosions/blue_demonFire/explosion_stylized_large_demonFire"},
      {PolyFX::StylizedExplosionPack_explosion_stylized_small_originalFire_noSmoke,
       u"StylizedExplosionPack/explosions/red_originalFire_noSmoke/explosion_stylized_small_originalFire_noSmoke"},
      {PolyFX::StylizedProjectilePack_Bullet_BlazingRed_Big_Impact,
       u"StylizedProjectilePack1/prefabs/Bullet/Bullet_BlazingRed/Bullet_Big_BlazingRed/Bullet_BlazingRed_Big_Impact"},
      {PolyFX::StylizedProjectilePack_bulletShell_ParticleSystem,
       u"StylizedProjectilePack1/prefabs/bulletShell/shells/bulletShell_ParticleSystem"},
      {PolyFX::LasersPack_Laser__beam__1, u"VantorGameArt/3D Lasers Pack/Prefabs/Laser beam 1"},
      {PolyFX::AAAProjectiles_Hit__7, u"VantorGameArt/AAA Projectiles/Prefabs/Hits/Hit 7"},
      {PolyFX::AAAProjectiles_Flash__1, u"VantorGameArt/AAA Projectiles/Prefabs/Flash/Flash 1"},
      {PolyFX::AAAProjectiles_Projectile__3_Speed,
       u"VantorGameArt/AAA Projectiles/Prefabs/Projectiles(Speed)/Projectile 3"},
      {PolyFX::AAAProjectiles_Projectile__12_Speed,
       u"VantorGameArt/AAA Projectiles/Prefabs/Projectiles(Speed)/Projectile 12"},
      {PolyFX::AAAProjectiles_Projectile__3,
       u"VantorGameArt/AAA Projectiles/Prefabs/Projectiles(transform)/Projectile 3"},
      {PolyFX::GlowingOrbsPack_Glowing__orb2_dt_1,
       u"VantorGameArt/Glowing orbs pack/Prefabs/Bonus (update v2)/Glowing orb2.1"},
      {PolyFX::GlowingOrbsPack_Glowing__orb4_dt_4,
       u"VantorGameArt/Glowing orbs pack/Prefabs/Bonus (update v2)/Glowing orb4.4"},
      {PolyFX::GlowingOrbsPack_Glowing__orb1_dt_1, u"VantorGameArt/Glowing orbs pack/Prefabs/Glowing orb1.1"},
      {PolyFX::GlowingOrbsPack_Glowing__orb1_dt_4, u"VantorGameArt/Glowing orbs pack/Prefabs/Glowing orb1.4"},
      {PolyFX::GlowingOrbsPack_FireworksEpic,
       u"VantorGameArt/Glowing orbs pack/Prefabs/Bonus (update v2)/FireworksEpic"},
      {PolyFX::GlowingOrbsPack_Glowing__orb___lp_Dark_ms_blue_rp_,
       u"VantorGameArt/Glowing orbs pack/Prefabs/Glowing orb (Dark-blue)"},
      {PolyFX::EpicToonVFX_Air__attack, u"VantorGameArt/Epic toon VFX/Prefabs/Air attack"},
      {PolyFX::UniqueProjectilesVolume_vfx_Hit_ArrowBlue_Mobile,
       u"ZentharProductions/Unique_Projectiles_Volume_1/Prefabs/Hits/Mobile/vfx_Hit_ArrowBlue_Mobile"},
      {PolyFX::UniqueProjectilesVolume_vfx_Projectile_Fireball,
       u"ZentharProductions/Unique_Projectiles_Volume_1/Prefabs/Projectiles/vfx_Projectile_Fireball"},
      {PolyFX::UniqueProjectilesVolume_vfx_Muzzle_Fire_Mobile,
       u"ZentharProductions/Unique_Projectiles_Volume_1/Prefabs/Muzzle/Mobile/vfx_Muzzle_Fire_Mobile"},
      {PolyFX::UniqueProjectilesVolume_vfx_Muzzle_Fire,
       u"ZentharProductions/Unique_Projectiles_Volume_1/Prefabs/Muzzle/vfx_Muzzle_Fire"},
      {PolyFX::PolygonParticles_FX_GlowSpot_01, u"PolygonParticles/Prefabs/FX_GlowSpot_01"},
  };
  for (const auto& [fx, path] : cases) EXPECT_EQ(Poly::FxPath(fx), String(path)) << eng::ToUtf8(eng::EnumName(fx));
  // Null has no path at all, which differs from having an empty one.
  EXPECT_FALSE(Poly::FxPath(PolyFX::Null).has_value());
}

TEST(PolyFxPath, EveryNoSmokeExplosionGoesToTheRedFolder) {
  int found = 0;
  for (const PolyFX fx : eng::EnumValues<PolyFX>())
    if (eng::EnumName(fx).ends_with(u"noSmoke")) {
      // Counted so that the test cannot pass by matching no name; the number is checked after the
      // loop.
      ++found;
      EXPECT_TRUE(Poly::FxPath(fx)->starts_with(u"StylizedExplosionPack/explosions/red_originalFire_noSmoke/"));
    }
  EXPECT_EQ(found, 3);
}

TEST(PolyColourTrees, BuildersAndRows) {
  // The colour becomes the root and five of the seven leaves as it stands. The second leaf is the
  // fixed text FFFFFF, without a hash sign, and the fourth is the colour with 32 appended,
  // whatever its length.
  const auto beam = Poly::TdPowerBeam(u"#4FDBFF");
  EXPECT_EQ(beam->parent, u"#4FDBFF");
  EXPECT_EQ(beam->childs, (std::vector<String>{u"#4FDBFF", u"FFFFFF", u"#4FDBFF", u"#4FDBFF32", u"#4FDBFF", u"#4FDBFF",
                                               u"#4FDBFF"}));
  EXPECT_TRUE(beam->datas.empty());
  // An eight-digit colour gives a ten-digit fourth leaf, as the operation is stated.
  EXPECT_EQ(Poly::TdPowerBeam(u"#4FDBFFFF")->childs[3], u"#4FDBFFFF32");
  // A single colour is a root with neither leaves nor subtrees.
  const auto one = Poly::TdCol(u"#FF5726FF");
  EXPECT_EQ(one->parent, u"#FF5726FF");
  EXPECT_TRUE(one->childs.empty() && one->datas.empty());

  const auto& rows = Poly::PolyFXDic();
  ASSERT_EQ(rows.size(), 188u);
  int single = 0, leaves = 0, nodes = 0, empty = 0;
  // A std::function, because the lambda calls itself by name for each subtree. It looks at the
  // node's own colour, its leaves and then everything below.
  const std::function<bool(const Velmor::TreeData<String>&)> hasEmpty = [&hasEmpty](const Velmor::TreeData<String>& n) {
    bool found = n.parent.empty();
    for (const String& leaf : n.childs) found = found || leaf.empty();
    for (const auto& sub : n.datas) found = found || hasEmpty(*sub);
    return found;
  };
  for (const auto& [fx, row] : rows) {
    // The checks after this dereference the tree, so a row without one has to stop the test.
    ASSERT_TRUE(row.datas) << eng::ToUtf8(eng::EnumName(fx));
    // A root has either plain leaves or subtrees, never both. That lets the next statement sort
    // each row into exactly one of three shapes: 79 + 77 + 32 gives the 188 rows.
    EXPECT_FALSE(!row.datas->childs.empty() && !row.datas->datas.empty());
    (row.datas->datas.empty() ? (row.datas->childs.empty() ? single : leaves) : nodes)++;
    // Counts trees, not strings: a tree with several empty colours still adds one.
    empty += hasEmpty(*row.datas) ? 1 : 0;
  }
  EXPECT_EQ(single, 79);
  EXPECT_EQ(leaves, 77);
  EXPECT_EQ(nodes, 32);
  EXPECT_EQ(empty, 22);
  EXPECT_EQ(rows.at(PolyFX::PolygonParticles_FX_LightRayCube_01).datas->parent, u"");
  const auto& healing = *rows.at(PolyFX::EpicToonVFX_Healing).datas;
  EXPECT_EQ(healing.parent, u"#FFFFFFFF");
  EXPECT_EQ(healing.childs, (std::vector<String>{u"#58BE4CFF", u"#C0C0C0FF", u"#00FF25FF"}));
  const auto& power = *rows.at(PolyFX::PolygonParticles_FX_PowerBeam_01).datas;
  // Stops the test before the indexing below if a subtree is missing.
  ASSERT_EQ(power.datas.size(), 7u);
  // The same text that TdPowerBeam gives as its fourth leaf for #4FDBFF; here it is the root of
  // the fourth subtree.
  EXPECT_EQ(power.datas[3]->parent, u"#4FDBFF32");
  EXPECT_EQ(power.datas[5]->childs, std::vector<String>{u""});
  const auto& fireworks = *rows.at(PolyFX::PolygonParticles_FX_Fireworks_Group_01).datas;
  ASSERT_EQ(fireworks.datas.size(), 4u);
  // Subtrees can nest further: these leaves hang two nodes below the root.
  EXPECT_EQ(fireworks.datas[1]->datas[1]->childs, (std::vector<String>{u"#0095FFFF", u"#0076FFFF", u"#FFFFFFFF"}));
  // Not every effect has a colour row. Row answers a missing key with null, so callers have to
  // test the pointer.
  EXPECT_EQ(Poly::Row(rows, PolyFX::LasersPack_Laser__beam__1), nullptr);
}

// Resets the engine before and after each test, because templates and scene objects are registered
// through static calls and would otherwise be shared between tests.
class PolyFxScene : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset();
    eng::Log::SetEcho(false);
  }
  void TearDown() override { eng::Engine::Reset(); }

  // Makes one object of the test hierarchy. A null colour means no particle system is added, which
  // is a different case for the printer from a system with some colour.
  static Ref<SceneObject> Obj(const char16_t* name, const Ref<SceneObject>& parent, const eng::Color* colour) {
    auto object = SceneObject::Create(name);
    if (!parent.IsNull()) object->GetTransform()->SetParent(parent->GetTransform());
    if (colour != nullptr) object->AddComponent<eng::ParticleSystem>()->Main().startColor = *colour;
    return object;
  }
};

TEST_F(PolyFxScene, GetFxPfLoadsTheTemplateAtThePath) {
  // Asked before anything is registered: a missing template gives a null reference, not an error.
  EXPECT_TRUE(Poly::GetFxPf(PolyFX::PolygonParticles_FX_GlowSpot_01).IsNull());
  // Registered under exactly the string FxPath gives for this value, so the lookup succeeds only
  // if both agree.
  eng::Resources::AddTemplate(u"PolygonParticles/Prefabs/FX_GlowSpot_01", [] { return SceneObject::Create(u"Glow"); });
  EXPECT_EQ(Poly::GetFxPf(PolyFX::PolygonParticles_FX_GlowSpot_01)->Name(), u"Glow");
  EXPECT_TRUE(Poly::GetFxPf(PolyFX::Null).IsNull());
}

TEST_F(PolyFxScene, PrintsARowPerChildSorted) {
  // The printer writes colours as eight hex digits. An alpha of 0.2 is 51 of 255, or 33 in hex, so
  // half prints as #0000FF33 and red as #FF0000FF.
  const eng::Color red{1, 0, 0, 1}, half{0, 0, 1, 0.2f};
  auto tool = SceneObject::Create(u"Tool");
  auto test = tool->AddComponent<Polygon::Test>();
  // B: a root colour whose two children have no particle system; A: a node with a child node.
  auto b = Obj(u"Orb", tool, &red);
  // Children without a particle system are not skipped; each prints as an empty string.
  Obj(u"x", b, nullptr);
  Obj(u"y", b, nullptr);
  // Created after Orb but expected before it, which shows that the rows are sorted by name.
  auto a = Obj(u"Beam", tool, &half);
  auto inner = Obj(u"inner", a, &red);
  // Gives inner a child of its own, so inner has to print as a nested TreeData and not as a plain
  // string.
  Obj(u"leaf", inner, &half);
  std::vector<std::string> logged;
  // Has to be in place before the tool runs, since it only collects messages as they are logged.
  eng::Log::AddHook(
      [&logged](const String& message, const String&, eng::LogType) { logged.push_back(eng::ToUtf8(message)); });
  test->PrintPsData();
  // The padding shrinks as the name grows. Up to the comma, Beam takes 28 characters and Orb 27,
  // so 46 and 47 blanks bring both to the same column.
  const String expected =
      Polygon::Test::Spc(12) + u"{ PolyFX.VantorGameArt_Beam," + Polygon::Test::Spc(46) +
      u"Pfd.C.Set(new TreeData<string>(\"#0000FF33\", new TreeData<string>(\"#FF0000FF\", \"#0000FF33\"))) },\n" +
      Polygon::Test::Spc(12) + u"{ PolyFX.VantorGameArt_Orb," + Polygon::Test::Spc(47) +
      u"Pfd.C.Set(new TreeData<string>(\"#FF0000FF\", \"\", \"\")) },\n";
  EXPECT_EQ(test->s, expected);
  // Guards the call to back() on the next line, which is undefined on an empty vector.
  ASSERT_FALSE(logged.empty());
  // The whole table goes out as one message, and it is the last one logged.
  EXPECT_EQ(logged.back(), eng::ToUtf8(expected));
}

TEST(PolyFxTool, Spaces) {
  EXPECT_EQ(Polygon::Test::Spc(3), u"   ");
  EXPECT_EQ(Polygon::Test::Spc(0), u"");
  // A negative count gives an empty string, so a column width less a text length can be passed
  // without checking its sign.
  EXPECT_EQ(Polygon::Test::Spc(-4), u"");
}

}  // namespace
