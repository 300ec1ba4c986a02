// Escapes, PolyName, the folder layouts, the template search and the child lookup.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "catalogue/poly.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"

namespace {

using namespace Polygon;
using eng::Ref;
using eng::SceneObject;
using eng::String;

// Covers the way from an enumeration value to a template. ReplaceName undoes the escapes,
// PolyName::Crt separates pack and asset name, PathDic supplies the pack's folder lists, PfPaths
// joins them into candidate paths, and Pf and GetWep return the first candidate that is
// registered. The table tests compare PathDic row by row, because a changed folder or order
// changes what the search finds. The search tests register templates in the engine's shared store
// and so use a fixture that resets it. ChildGo stands apart: it walks down an object's children by
// index.
TEST(PolyReplaceName, UndoesEveryEscapeInTableOrder) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"Glowing__orb___lp_Dark_ms_blue_rp_", u"Glowing orb (Dark-blue)"},
      {u"SM_Chr_Attach_Buckethat_01___lp_1_rp_", u"SM_Chr_Attach_Buckethat_01 (1)"},
      {u"Glowing__orb2_dt_1", u"Glowing orb2.1"},
      {u"Laser__beam__10", u"Laser beam 10"},
      {u"Why_qm_", u"Why ?"},
      {u"a____b", u"a  b"},
      {u"_ga__ti__em__at__ns__ds__pe__ca__am__as_", u"`~!@#$%^&*"},
      {u"_es__ps__lsb__lcb__rsb__rcb__rs__vl__se__co__ap__qu__cm__lts__gts__so_", u"=+[{]}\\|;:'\",<>/"},
      {u"SM_Wep_Axe_01", u"SM_Wep_Axe_01"},
      {u"", u""},
  };
  // Single underscores stay as they are, and four in a row make two blanks. The escape for the
  // question mark brings its own blank, so Why_qm_ becomes "Why ?" without a double underscore in
  // the name.
  for (const auto& [name, text] : cases) EXPECT_EQ(Poly::ReplaceName(name), text) << eng::ToUtf8(name);
}

TEST(PolyReplaceName, TableHas32RowsEndingWithTheBlank) {
  const auto& rows = Poly::ReplaceDic();
  // Stops before the indexing below if the table has another size.
  ASSERT_EQ(rows.size(), 32u);
  // Positions are checked as well as contents, because the rows are applied from first to last.
  EXPECT_EQ(rows.front(), Poly::ReplaceRow(u"_ga_", u"`"));
  EXPECT_EQ(rows[10], Poly::ReplaceRow(u"_lp_", u"("));
  EXPECT_EQ(rows[30], Poly::ReplaceRow(u"_qm_", u" ?"));
  // The blank has to come last, because neighbouring escapes also form a double underscore. In
  // _ga__ti_ the first row takes _ga_ and leaves _ti_ whole; replacing the double underscore first
  // would give "_ga ti_", in which neither escape can be found.
  EXPECT_EQ(rows.back(), Poly::ReplaceRow(u"__", u" "));
}

TEST(PolyNameTest, ReadsPackAndAssetBack) {
  // The pack and the underscore after it are cut off, then the escapes are undone. In
  // 01___lp_1_rp_ the last of the three underscores belongs to _lp_, and the two left over become
  // the blank before the bracket.
  const auto hat = PolyName::Crt(PolyAtc::PolygonFarm_SM_Chr_Attach_Buckethat_01___lp_1_rp_);
  ASSERT_TRUE(hat.has_value());
  EXPECT_EQ(hat->pack, PolyPack::PolygonFarm);
  EXPECT_EQ(hat->name, u"SM_Chr_Attach_Buckethat_01 (1)");
  const auto fairy = PolyName::Crt(PolyChr::PolygonFantasyKingdom_SM_Chr_Fairy_01);
  ASSERT_TRUE(fairy.has_value());
  EXPECT_EQ(fairy->pack, PolyPack::PolygonFantasyKingdom);
  EXPECT_EQ(fairy->name, u"SM_Chr_Fairy_01");
  // Neither Null nor a text without a known pack gives a name. Callers that may meet either have
  // to test the result before using it.
  EXPECT_FALSE(PolyName::Crt(PolyWep::Null).has_value());
  EXPECT_FALSE(PolyName::Crt(u"NoPack_Name").has_value());
}

TEST(PolyPathDic, HoldsARowPerPackButFive) {
  const auto& rows = Poly::PathDic();
  // 38 packs less the five listed below. Those five supply no characters, attachments or weapons
  // either.
  EXPECT_EQ(rows.size(), 33u);
  for (const PolyPack pack : {PolyPack::PolygonDungeonMap, PolyPack::POLYGONHorse, PolyPack::PolygonNature,
                              PolyPack::PolygonParticles, PolyPack::PolygonWarMap})
    EXPECT_EQ(Poly::Row(rows, pack), nullptr);
  const PolyDataPath& heist = rows.at(PolyPack::PolygonHeist);
  // The folder under this pack is the singular form; the other packs in the table use Prefabs, the
  // default.
  EXPECT_EQ(heist.pf, u"Prefab");
  EXPECT_EQ(heist.wepAtcs, std::vector<String>{u"Weapons"});
  const PolyDataPath& farm = rows.at(PolyPack::PolygonFarm);
  EXPECT_EQ(farm.pf, u"Prefabs");
  // Absent, not empty: with no list there is no folder to search, although PolyWep does contain
  // weapons of this pack.
  EXPECT_FALSE(farm.weps.has_value());
  EXPECT_EQ(farm.prps, (std::vector<String>{u"Plants", u"Props"}));
  EXPECT_EQ(rows.at(PolyPack::PolygonMilitary).chrs, (std::vector<String>{u"Characters", u"Characters/Alt_Soldiers"}));
  // A list holding one empty string is something else again: it names the template folder itself,
  // with no subfolder.
  EXPECT_EQ(rows.at(PolyPack::PolygonStarter).envs, std::vector<String>{u""});
}

// Every row's template folder and folder lists; a list left out is absent.
TEST(PolyPathDic, EveryRowsFolders) {
  using P = PolyPack;
  using V = std::vector<String>;
  // Mirrors PolyDataPath so that each expected row can name just the lists it has. The default
  // folder applies unless a row overrides it, and a list that is not named stays absent.
  // Designated initialisers must follow the order of declaration, so reordering these members
  // breaks the rows below.
  struct Row {
    PolyPack pack;
    String pf = u"Prefabs";
    PolyDataPath::List chrs, chrAtcs, weps, wepAtcs, vehs, vehAtcs, blds, envs, itms, prps, fxs;
  };
  // The rows must stand in the order in which PathDic iterates, because the loop below pairs them
  // by position. The order inside a list counts too, as it is the order of the search:
  // PolygonSciFiSpace looks in Characters/Attachments before Characters. One folder may serve
  // several lists; PolygonBossZombies uses Props for attachments, weapons and props.
  const Row expected[] = {
      {.pack = P::PolygonAdventure, .chrs = V{u"Characters"}, .weps = V{u"Weapons"}, .blds = V{u"Buildings"},
       .envs = V{u"Environments"}, .itms = V{u"Items"}, .prps = V{u"Props"}},
      {.pack = P::PolygonApocalypse, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters/Chr_Attach"},
       .weps = V{u"Weapons/Guns", u"Weapons/Melee", u"Weapons/Misc", u"Weapons/Modular", u"Weapons/Vehicle_Weapons"},
       .vehs = V{u"Vehicles"}, .blds = V{u"Buildings"}, .envs = V{u"Environment", u"Generic"}, .itms = V{u"Item"},
       .prps = V{u"DeadBodies", u"Props"}, .fxs = V{u"FX/Misc", u"FX/Prefabbed"}},
      {.pack = P::PolygonBattleRoyale, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters/Attachments"},
       .weps = V{u"Weapons"}, .blds = V{u"Buildings"}},
      {.pack = P::PolygonBossZombies, .chrs = V{u""}, .chrAtcs = V{u"CharacterAttachments", u"Props"},
       .weps = V{u"Props"}, .prps = V{u"Props"}},
      {.pack = P::PolygonCity, .chrs = V{u"Characters"}, .vehs = V{u"Vehicles"},
       .blds = V{u"Buildings", u"Buildings/Custom"}, .envs = V{u"Environments", u"Environments/Custom"},
       .prps = V{u"Props"}},
      {.pack = P::POLYGONCityCharacters, .chrs = V{u""}},
      {.pack = P::PolygonConstruction, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters/Attachments"},
       .vehs = V{u"Vehicles"}, .blds = V{u"Buildings"}, .envs = V{u"Environments", u"Generic"}, .itms = V{u"Items"},
       .prps = V{u"Props", u"Tools"}},
      {.pack = P::PolygonDungeon, .chrs = V{u"Characters"}, .weps = V{u"Weapons"},
       .envs = V{u"Environments/Bones", u"Environments/Floors", u"Environments/Misc", u"Environments/Optimized",
                 u"Environments/Pillars", u"Environments/Rocks", u"Environments/Walls", u"Environments/Wood"},
       .itms = V{u"Items"}, .prps = V{u"Props", u"Props/Preset"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonExplorers, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters/Attachments"},
       .weps = V{u"Props"}, .vehs = V{u"Vehicle"}, .prps = V{u"Props"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonFantasyCharacters, .chrs = V{u""}, .weps = V{u""}},
      {.pack = P::PolygonFantasyHeroCharacters, .chrs = V{u"Characters_Presets"},
       .chrAtcs = V{u"Characters_ModularParts_Static"}, .weps = V{u"Weapons"}},
      {.pack = P::PolygonFantasyKingdom, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters/CharacterAttachments"},
       .weps = V{u"Weapons"}},
      {.pack = P::PolygonFantasyRivals, .chrs = V{u"Characters"}, .weps = V{u"Weapons"}, .prps = V{u"Props"},
       .fxs = V{u"FX"}},
      {.pack = P::PolygonFarm, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters"}, .vehs = V{u"Vehicles"},
       .vehAtcs = V{u"Vehicles"}, .blds = V{u"Buildings"}, .envs = V{u"Environments", u"Generic"},
       .prps = V{u"Plants", u"Props"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonGangWarfare, .chrs = V{u"Characters"}, .weps = V{u"Weapons"}, .vehs = V{u"Vehicles"},
       .blds = V{u"Buildings"}, .envs = V{u"Generic"}, .prps = V{u"Props"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonHeist, .pf = u"Prefab", .chrs = V{u"Characters"}, .chrAtcs = V{u"Masks"},
       .weps = V{u"Weapons"}, .wepAtcs = V{u"Weapons"}, .vehs = V{u"Vehicles"}, .envs = V{u"Environment"},
       .itms = V{u"Items"}, .prps = V{u"Props"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonKnights, .chrs = V{u"Characters"}, .weps = V{u"Weapons"},
       .blds = V{u"Buildings", u"Buildings/Snow"}, .envs = V{u"Environments", u"Environments/Snow"},
       .prps = V{u"Props", u"Props/Snow"}},
      {.pack = P::PolygonMilitary, .chrs = V{u"Characters", u"Characters/Alt_Soldiers"},
       .chrAtcs = V{u"Characters/Attachments", u"Characters/Attachments/Patches"},
       .weps = V{u"Weapons", u"Weapons/Modular_Presets"},
       .wepAtcs = V{u"Weapons/Modular/Attachments", u"Weapons/Modular/Crosshairs", u"Weapons/Modular/Scopes",
                    u"Weapons/Modular/Weapon_A", u"Weapons/Modular/Weapon_B"},
       .vehs = V{u"Vehicles", u"Vehicles/Destroyed"}, .blds = V{u"Buildings"}, .envs = V{u"Environment", u"Generic"},
       .itms = V{u"Items"},
       .prps = V{u"Props", u"Props/Debris", u"Props/Military", u"Props/PipeLine", u"Props/Rugs", u"Props/Signs"},
       .fxs = V{u"FX", u"FX/Decals"}},
      {.pack = P::PolygonOffice, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters"}, .blds = V{u"Buildings"},
       .envs = V{u"Generic"},
       .prps = V{u"Props/Bathroom", u"Props/Desk Props", u"Props/Exterior", u"Props/Furniture",
                 u"Props/Kitchen Props", u"Props/Misc", u"Props/Roof Props", u"Props/Wall Props"}},
      {.pack = P::PolygonPirates, .chrs = V{u"Characters"}, .weps = V{u"Weapons"}, .vehs = V{u"Vehicles"},
       .blds = V{u"Buildings"}, .envs = V{u"Environments"}, .itms = V{u"Items"}, .prps = V{u"Props"}},
      {.pack = P::PolygonPrototype, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters"}, .vehs = V{u"Vehicle"},
       .blds = V{u"Buildings"}, .envs = V{u"Generic"}, .itms = V{u"Icons", u"Other", u"Primitives", u"_NewAssets"},
       .prps = V{u"Props"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonSamurai, .chrs = V{u"Characters"}, .weps = V{u"Weapons"}, .blds = V{u"Buildings"},
       .envs = V{u"Environments", u"Snow"}, .prps = V{u"Props"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonSciFiCity, .chrs = V{u"Characters"}, .weps = V{u"Weapons"}, .vehs = V{u"Vehicles"},
       .blds = V{u"Buildings"}, .envs = V{u"Environments"}, .itms = V{u"Icons"}, .prps = V{u"Props", u"Signs"},
       .fxs = V{u"FX"}},
      {.pack = P::PolygonSciFiSpace, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters/Attachments", u"Characters"},
       .weps = V{u"Weapons"}, .vehs = V{u"Vehicles"}, .blds = V{u"Buildings"}, .envs = V{u"Environment"},
       .prps = V{u"Props", u"Signs"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonSnow, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters"}, .vehs = V{u"Vehicle"},
       .prps = V{u"Props"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonSpy, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters"}, .weps = V{u"Weapons"},
       .vehs = V{u"Vehicles"}, .prps = V{u"Prop"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonStarter, .chrs = V{u"Characters"}, .envs = V{u""}},
      {.pack = P::PolygonTown, .chrs = V{u"Characters"}, .vehs = V{u"Vehicles"},
       .blds = V{u"Buildings", u"Buildings/Presets"}, .envs = V{u"Environment", u"Generic"}, .itms = V{u"Items"},
       .prps = V{u"Props"}},
      {.pack = P::PolygonVikings, .chrs = V{u"Characters"}, .weps = V{u"Weapons"}, .vehs = V{u"Vehicles"},
       .blds = V{u"Buildings"}, .envs = V{u"Environments", u"Snow_Variant"}, .prps = V{u"Props"}, .fxs = V{u""}},
      {.pack = P::PolygonWar, .chrs = V{u"Characters"}, .chrAtcs = V{u"Characters/Char_Attachments"},
       .weps = V{u"Weapons"}, .vehs = V{u"Vehicles"}, .blds = V{u"Buildings"}, .envs = V{u"Environments"},
       .prps = V{u"Props"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonWestern, .chrs = V{u"Characters"}, .weps = V{u"Weapons"}, .vehs = V{u"Vehicles"},
       .blds = V{u"Buildings"}, .envs = V{u"Environments"}, .prps = V{u"Props"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonWesternFrontier, .chrs = V{u"Characters"}, .weps = V{u"Weapons"}, .vehs = V{u"Vehicles"},
       .blds = V{u"Buildings"}, .envs = V{u"Environments", u"Generic"}, .prps = V{u"Props"}, .fxs = V{u"FX"}},
      {.pack = P::PolygonZombies, .chrs = V{u""}, .weps = V{u""}},
  };
  const auto& rows = Poly::PathDic();
  // The loop advances an iterator alongside the expected rows, so with fewer rows in PathDic it
  // would run past the end.
  ASSERT_EQ(rows.size(), std::size(expected));
  auto row = rows.begin();
  for (const Row& want : expected) {
    // Once the packs are out of step, every later comparison would set two different packs against
    // each other, so the test ends here.
    ASSERT_EQ(row->first, want.pack);
    const PolyDataPath& got = row->second;
    // Added to each failure message, since one loop checks all the packs.
    const std::string pack = eng::ToUtf8(eng::EnumName(want.pack));
    EXPECT_EQ(got.pf, want.pf) << pack;
    // Pairs each list with its expectation so that one loop can compare them all. A list added to
    // PolyDataPath needs a pair here, a member in Row and a name in the array below.
    const std::pair<PolyDataPath::List, PolyDataPath::List> lists[] = {
        {got.chrs, want.chrs}, {got.chrAtcs, want.chrAtcs}, {got.weps, want.weps},   {got.wepAtcs, want.wepAtcs},
        {got.vehs, want.vehs}, {got.vehAtcs, want.vehAtcs}, {got.blds, want.blds},   {got.envs, want.envs},
        {got.itms, want.itms}, {got.prps, want.prps},       {got.fxs, want.fxs}};
    // Only for the messages, but matched to the pairs by index, so both have to keep the same
    // order.
    const char* names[] = {"chrs", "chrAtcs", "weps", "wepAtcs", "vehs", "vehAtcs", "blds", "envs", "itms", "prps",
                           "fxs"};
    // Compares the optional lists themselves. An absent list therefore differs from one holding a
    // single empty string, and so do the same folders in another order.
    for (std::size_t i = 0; i < std::size(lists); ++i)
      EXPECT_EQ(lists[i].first, lists[i].second) << pack << " " << names[i];
    ++row;
  }
}

TEST(PolyDataPathBuilders, ChainOnOneRecord) {
  // The static builder makes a new record, and the empty folder name is kept as an entry.
  PolyDataPath data = PolyDataPath::Chrs({u"A", u""});
  PolyDataPath& same = data.Wep({u"W"}).Fx({u"F1", u"F2"});
  // The chained calls return the record they were called on. A builder that returned a copy would
  // leave data without the weapons and effects.
  EXPECT_EQ(&same, &data);
  EXPECT_EQ(data.pf, u"Prefabs");
  EXPECT_EQ(data.chrs, (std::vector<String>{u"A", u""}));
  EXPECT_EQ(data.weps, std::vector<String>{u"W"});
  EXPECT_FALSE(data.chrAtcs.has_value());
  // Starts a record from another template folder instead of from a list.
  EXPECT_EQ(PolyDataPath::Pf(u"Prefab").pf, u"Prefab");
}

TEST(PolySearchPaths, FollowThePacksFolders) {
  // A candidate is pack, template folder, listed folder and asset name, joined by slashes.
  EXPECT_EQ(Poly::PfPaths(PolyChr::PolygonFantasyKingdom_SM_Chr_Fairy_01),
            std::vector<String>{u"PolygonFantasyKingdom/Prefabs/Characters/SM_Chr_Fairy_01"});
  // The pack's character folder is the empty string, so that part is left out together with its
  // slash; there is no double slash in the path.
  EXPECT_EQ(Poly::PfPaths(PolyChr::PolygonBossZombies_SM_Chr_ZombieBoss_Brute_01),
            std::vector<String>{u"PolygonBossZombies/Prefabs/SM_Chr_ZombieBoss_Brute_01"});
  EXPECT_EQ(Poly::PfPaths(PolyChr::PolygonZombies_Zombie_Paramedic_Female_01),
            std::vector<String>{u"PolygonZombies/Prefabs/Zombie_Paramedic_Female_01"});
  PolyChr soldier{};
  // Picks the last military character without naming it. The result of Crt is used unchecked
  // because PolyChr has no Null. If no military character existed, soldier would stay at value 0,
  // an Adventure character with a single folder, and the size check below would fail.
  for (const PolyChr value : eng::EnumValues<PolyChr>())
    if (PolyName::Crt(value)->pack == PolyPack::PolygonMilitary) soldier = value;
  const auto military = Poly::PfPaths(soldier);
  // One candidate for each folder in the pack's list, in the order of the list, whether or not a
  // template exists there.
  ASSERT_EQ(military.size(), 2u);
  EXPECT_TRUE(military[0].starts_with(u"PolygonMilitary/Prefabs/Characters/"));
  EXPECT_TRUE(military[1].starts_with(u"PolygonMilitary/Prefabs/Characters/Alt_Soldiers/"));
  // The path uses the name with its escapes undone, so it contains the blank and the brackets.
  EXPECT_EQ(Poly::PfPaths(PolyAtc::PolygonFarm_SM_Chr_Attach_Buckethat_01___lp_1_rp_),
            std::vector<String>{u"PolygonFarm/Prefabs/Characters/SM_Chr_Attach_Buckethat_01 (1)"});
  EXPECT_EQ(Poly::PfPaths(PolyWep::PolygonAdventure_SM_Wep_Axe_01),
            std::vector<String>{u"PolygonAdventure/Prefabs/Weapons/SM_Wep_Axe_01"});
  // Without a pack there is no row to read folders from, and the result is an empty list.
  EXPECT_TRUE(Poly::PfPaths(PolyWep::Null).empty());
}

// Lets a test see which path the search settled on. Put registers a template that creates an
// object named after its own path, and Found reads that name back. The resets keep templates
// registered by one test from answering the searches of another.
class PolySearch : public ::testing::Test {
 protected:
  void SetUp() override { eng::Engine::Reset(); }
  void TearDown() override { eng::Engine::Reset(); }
  static void Put(std::u16string_view path) {
    // The factory runs later than this call, so it needs a string of its own; the view could by
    // then refer to text that is gone.
    const String name(path);
    eng::Resources::AddTemplate(path, [name] { return SceneObject::Create(name); });
  }
  // Turns a null reference into a word, so that a failed search can be compared and printed like
  // any other result.
  static String Found(const Ref<SceneObject>& pf) { return pf.IsNull() ? String(u"nothing") : pf->Name(); }
};

TEST_F(PolySearch, TakesTheFirstFolderThatHoldsTheTemplate) {
  // The last space attachment, present in both of its pack's attachment folders.
  PolyAtc atc{};
  // No break, so the loop ends with the last match. The pack's attachment list names two folders,
  // which gives the two candidates needed here.
  for (const PolyAtc value : eng::EnumValues<PolyAtc>())
    if (PolyName::Crt(value)->pack == PolyPack::PolygonSciFiSpace) atc = value;
  const auto paths = Poly::PfPaths(atc);
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_TRUE(paths[0].starts_with(u"PolygonSciFiSpace/Prefabs/Characters/Attachments/"));
  // The first candidate also begins with the Characters folder. Asking for SM_ directly after it
  // shows that this one has no Attachments part.
  EXPECT_TRUE(paths[1].starts_with(u"PolygonSciFiSpace/Prefabs/Characters/SM_"));
  EXPECT_EQ(Found(Poly::Pf(atc)), u"nothing");
  // Only the second folder holds the template now, so the search has to pass over the first
  // without giving up.
  Put(paths[1]);
  EXPECT_EQ(Found(Poly::Pf(atc)), paths[1]);
  // Registered later, yet it wins: the order of the folder list decides, not the order of
  // registration. It also shows that the earlier result is not kept for the next search.
  Put(paths[0]);
  EXPECT_EQ(Found(Poly::Pf(atc)), paths[0]);
}

TEST_F(PolySearch, FindsNothingWithoutAListOrARow) {
  // Farm weapons have no folder list: a template at the obvious path is not found.
  PolyWep farm{};
  // PolyWep contains Null, for which Crt gives nothing, so the name has to be tested before its
  // pack is read.
  for (const PolyWep value : eng::EnumValues<PolyWep>())
    if (const auto n = PolyName::Crt(value); n && n->pack == PolyPack::PolygonFarm) farm = value;
  // Uses the folder in which other packs keep their weapons, so that only the absent list can
  // explain the null result.
  Put(u"PolygonFarm/Prefabs/Weapons/" + PolyName::Crt(farm)->name);
  EXPECT_TRUE(Poly::GetWep(farm).IsNull());
  EXPECT_TRUE(Poly::GetWep(PolyWep::Null).IsNull());
  // The counterpart: the same kind of path is found for a pack whose row does list the folder.
  Put(u"PolygonAdventure/Prefabs/Weapons/SM_Wep_Axe_01");
  EXPECT_EQ(Found(Poly::GetWep(PolyWep::PolygonAdventure_SM_Wep_Axe_01)),
            u"PolygonAdventure/Prefabs/Weapons/SM_Wep_Axe_01");
  // An empty folder name counts as a folder to search, unlike an absent list, so a template
  // directly under Prefabs is found.
  Put(u"PolygonBossZombies/Prefabs/SM_Chr_ZombieBoss_Brute_01");
  EXPECT_FALSE(Poly::Pf(PolyChr::PolygonBossZombies_SM_Chr_ZombieBoss_Brute_01).IsNull());
}

TEST_F(PolySearch, ChildGoStopsAtTheFirstIndexOutOfRange) {
  auto a = SceneObject::Create(u"a");
  auto first = SceneObject::Create(u"first");
  first->GetTransform()->SetParent(a->GetTransform());
  // Gives first two children, with indices 0 and 1 in the order of parenting, so 2 is the first
  // index out of range.
  for (const char16_t* name : {u"c0", u"c1"}) SceneObject::Create(name)->GetTransform()->SetParent(first->GetTransform());
  // No index means no step, and the result is the starting object itself, not a copy.
  EXPECT_TRUE(Poly::ChildGo(a, u"").SameAs(a));
  // Each number goes one level down: 0 leads from a to first, then 1 leads to c1. A blank or a
  // comma may separate them.
  EXPECT_EQ(Poly::ChildGo(a, u"0 1")->Name(), u"c1");
  EXPECT_EQ(Poly::ChildGo(a, u"0,0")->Name(), u"c0");
  // The first step succeeds and the second fails. The result is null and not first, the last
  // object reached.
  EXPECT_TRUE(Poly::ChildGo(a, u"0 2").IsNull());
  EXPECT_TRUE(Poly::ChildGo(a, u"1").IsNull());
}

}  // namespace
