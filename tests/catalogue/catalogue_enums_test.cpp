// The generated enumerations: counts, the values the catalogue quotes, the packs' blocks and the escapes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalogue/poly.hpp"
#include "engine/core/enum_table.hpp"
#include "toolkit/scene/app_loading.hpp"

namespace {

using namespace Polygon;

// Holds the generated enumerations against recorded numbers: how many names each has, which number
// selected names carry, which prefix runs through a block of values, and how many entries each
// pack supplies. Names and values are converted in both directions through the engine's enum
// table, while PolyName::Crt ties a character, attachment or weapon to its PolyPack. The tests
// share no state and may run in any order. A name added, dropped or moved shows up as a changed
// count, number or block, so the tables here have to change together with the enumerations.
template <class E>
int Count() {
  return static_cast<int>(Velmor::A::EnumArr<E>().size());
}

TEST(CatalogueEnums, CountsAreTheSeriesOwn) {
  // Collected in a map and compared once, so that a failure prints every count beside its expected
  // value instead of stopping at the first wrong one.
  const std::map<std::string, int> counts = {
      {"PolyPack", Count<PolyPack>()},
      {"PolyChr", Count<PolyChr>()},
      {"PolyAtc", Count<PolyAtc>()},
      {"PolyWep", Count<PolyWep>()},
      {"PolyFX", Count<PolyFX>()},
      {"Anim", Count<Anim>()},
      {"PolyBodyPart", Count<PolyBodyPart>()},
      {"WepType", Count<WepType>()},
      {"LowPolyAnimal", Count<LowPolyAnimal>()},
      {"LowPolyAnimalAnim", Count<LowPolyAnimalAnim>()},
      {"PolyArtAnimal", Count<PolyArtAnimal>()},
      {"PolyArtAnimalAnim", Count<PolyArtAnimalAnim>()},
      {"PolyArtAtc", Count<PolyArtAtc>()},
      {"PolygonMiniPack", Count<PolygonMiniPack>()},
      {"SimplePack", Count<SimplePack>()},
  };
  // Numbering starts at 0, so the highest value checked further down is one less than the count:
  // PolyAtc has 542 names and ends at 541, PolyWep has 746 and ends at 745.
  const std::map<std::string, int> expected = {
      {"PolyPack", 38},      {"PolyChr", 619},          {"PolyAtc", 542},         {"PolyWep", 746},
      {"PolyFX", 683},       {"Anim", 838},             {"PolyBodyPart", 27},     {"WepType", 13},
      {"LowPolyAnimal", 36}, {"LowPolyAnimalAnim", 87}, {"PolyArtAnimal", 58},    {"PolyArtAnimalAnim", 810},
      {"PolyArtAtc", 78},    {"PolygonMiniPack", 4},    {"SimplePack", 43},
  };
  EXPECT_EQ(counts, expected);
}

// Values with a fixed number, by enumeration.
template <class E>
void ExpectValues(const std::vector<std::pair<std::u16string_view, int>>& cases) {
  for (const auto& [name, value] : cases) {
    const auto parsed = eng::EnumParse<E>(name);
    // The lines after this dereference the result, so a name that fails to parse must end the
    // helper. ASSERT leaves only ExpectValues: the remaining cases of this enumeration are
    // skipped, but the calling test goes on with the next one.
    ASSERT_TRUE(parsed.has_value()) << eng::ToUtf8(name);
    EXPECT_EQ(static_cast<int>(*parsed), value) << eng::ToUtf8(name);
    // The way back catches two names on one number, since at most one of them could be returned
    // for it. It also pins the exact spelling, including odd ones such as simplecar.
    EXPECT_EQ(eng::EnumName(*parsed), name);
  }
}

TEST(CatalogueEnums, NamedValuesSitAtTheirNumbers) {
  ExpectValues<PolyPack>({{u"PolygonAdventure", 0}, {u"PolygonDungeonMap", 8}, {u"PolygonHeist", 16},
                          {u"POLYGONHorse", 17}, {u"PolygonNature", 20}, {u"PolygonParticles", 22},
                          {u"PolygonWarMap", 34}, {u"PolygonZombies", 37}});
  // PolyChr and PolyAtc have a real asset at 0 and no Null, so a zero-initialised value of either
  // names an asset. In PolyWep, PolyFX and Anim 0 is Null and the assets start at 1.
  ExpectValues<PolyChr>({{u"PolygonAdventure_Character_Knight_Black", 0}});
  ExpectValues<PolyAtc>({{u"PolygonApocalypse_SM_Chr_Attach_Armour_Knee_Metal_L_01", 0},
                         {u"PolygonWar_SM_Char_Attach_TopHat_01", 541}});
  ExpectValues<PolyWep>({{u"Null", 0}, {u"PolygonAdventure_SM_Wep_Axe_01", 1},
                         {u"PolygonZombies_SM_Chr_Attach_Scissors_01", 745}});
  // The ten lasers run in numeric order: 1 sits at 155 and 10 at 164. A plain text sort would have
  // put 10 directly after 1, at 156.
  ExpectValues<PolyFX>({{u"Null", 0},
                        {u"LasersPack_Laser__beam__1", 155}, {u"LasersPack_Laser__beam__10", 164},
                        {u"AAAProjectiles_Flash__1", 165}, {u"PolygonParticles_FX_ArtilleryShell_01", 505}});
  ExpectValues<Anim>({{u"Null", 0}, {u"MagicAttack", 1}, {u"ThrowGrenade", 2}, {u"DisarmEquip", 3}, {u"QuorinMage", 4},
                      {u"Quorin_RPG_Idle", 662}, {u"Quorin_RPG_Warrior_Combo07_3", 754}});
  ExpectValues<PolyBodyPart>({{u"Null", 0}, {u"None", 1}, {u"Root", 2}, {u"Hand_R", 14}, {u"Toes_R", 26}});
  ExpectValues<WepType>({{u"HandGun", 0}, {u"Shield", 6}, {u"HeavyMGun", 12}});
  ExpectValues<LowPolyAnimal>({{u"Bear_Brown", 0}, {u"Dog_Chihauhau_Black", 11}, {u"Wolf_White", 35}});
  ExpectValues<LowPolyAnimalAnim>({{u"Bear_Idle", 0}, {u"Wolf_Death", 86}});
  ExpectValues<PolyArtAnimal>({{u"Bear_Black", 0}, {u"Boar", 11}, {u"Wolf_White", 57}});
  ExpectValues<PolyArtAnimalAnim>({{u"Bear_Idle_1", 0}, {u"Wolf_Death_2", 809}});
  ExpectValues<PolyArtAtc>({{u"Bear_Black", 0}, {u"Fangs__001", 59}, {u"Magic_Yellow", 77}});
  ExpectValues<PolygonMiniPack>({{u"PolygonMini_City", 0}, {u"PolygonMiniFantasyCharacters", 3}});
  ExpectValues<SimplePack>({{u"SimpleAirport", 0}, {u"simplecar", 5}, {u"Simple__Vehicle__Pack", 39},
                            {u"SimpleZombies", 42}});
}

// Value ranges of the animation sets and the effect packs: every value in [first, last] starts so.
TEST(CatalogueEnums, SetsAndPacksKeepTheirRanges) {
  struct Range {
    int first, last;
    std::u16string_view start;
  };
  // The blocks need not cover the enumeration: 289 to 346, for one, is not listed. The prefix of
  // 662 to 754 is also the beginning of the one for 755 to 837, so only the second row tells the
  // Mage block apart.
  const Range anims[] = {{8, 12, u"Victory"},  {75, 92, u"Mutant"},   {93, 164, u"Longbow"}, {165, 198, u"Pistol"},
                         {199, 248, u"GreatSword"}, {249, 288, u"Zombie"}, {347, 393, u"Melee"}, {394, 443, u"Torch"},
                         {444, 661, u"Rifle"}, {662, 754, u"Quorin_RPG_"}, {755, 837, u"Quorin_RPG_Mage"},
                         {25, 30, u"Spell"}};
  for (const Range& r : anims)
    for (int v = r.first; v <= r.last; ++v)
      EXPECT_TRUE(eng::EnumName(static_cast<Anim>(v)).starts_with(r.start)) << v;
  // The Magic block runs from 13 to 74 but is interrupted by 25 to 30, which the table above pins
  // to Spell. The second condition lets just those six values through.
  for (int v = 13; v <= 74; ++v) {
    const auto name = eng::EnumName(static_cast<Anim>(v));
    EXPECT_TRUE(name.starts_with(u"Magic") || (v >= 25 && v <= 30)) << v;
  }
  // These blocks join without a gap from 1 to 682. With Null at 0 that makes the 683 names counted
  // for PolyFX.
  const Range fx[] = {{1, 18, u"StylizedExplosionPack_"}, {19, 154, u"StylizedProjectilePack_"},
                      {155, 164, u"LasersPack_"},         {165, 264, u"AAAProjectiles_"},
                      {265, 298, u"GlowingOrbsPack_"},    {299, 308, u"EpicToonVFX_"},
                      {309, 504, u"UniqueProjectilesVolume_"}, {505, 682, u"PolygonParticles_"}};
  for (const Range& r : fx)
    for (int v = r.first; v <= r.last; ++v)
      EXPECT_TRUE(eng::EnumName(static_cast<PolyFX>(v)).starts_with(r.start)) << v;
}

// Per pack: characters, attachments, weapons; each pack's values consecutive and in PolyPack order.
TEST(CatalogueEnums, ValuesPerPack) {
  using P = PolyPack;
  // The columns add up to the whole enumerations: 619 characters, 542 attachments and 745 weapons,
  // the last being the 746 names of PolyWep less Null. A pack without any of the three has no row,
  // which leaves 33 of the 38 packs.
  const std::map<PolyPack, std::array<int, 3>> expected = {
      {P::PolygonAdventure, {15, 0, 13}},       {P::PolygonApocalypse, {30, 86, 71}},
      {P::PolygonBattleRoyale, {15, 88, 54}},   {P::PolygonBossZombies, {4, 15, 14}},
      {P::PolygonCity, {9, 0, 0}},              {P::POLYGONCityCharacters, {19, 0, 0}},
      {P::PolygonConstruction, {9, 35, 0}},     {P::PolygonDungeon, {16, 0, 73}},
      {P::PolygonExplorers, {2, 12, 4}},        {P::PolygonFantasyCharacters, {12, 0, 7}},
      {P::PolygonFantasyHeroCharacters, {120, 0, 54}}, {P::PolygonFantasyKingdom, {22, 10, 111}},
      {P::PolygonFantasyRivals, {20, 0, 21}},   {P::PolygonFarm, {6, 8, 9}},
      {P::PolygonGangWarfare, {17, 0, 22}},     {P::PolygonHeist, {9, 25, 27}},
      {P::PolygonKnights, {20, 0, 8}},          {P::PolygonMilitary, {33, 169, 34}},
      {P::PolygonOffice, {18, 6, 0}},           {P::PolygonPirates, {15, 0, 47}},
      {P::PolygonPrototype, {6, 0, 0}},         {P::PolygonSamurai, {21, 0, 15}},
      {P::PolygonSciFiCity, {20, 0, 61}},       {P::PolygonSciFiSpace, {24, 19, 7}},
      {P::PolygonSnow, {2, 14, 0}},             {P::PolygonSpy, {3, 4, 4}},
      {P::PolygonStarter, {2, 0, 0}},           {P::PolygonTown, {9, 0, 0}},
      {P::PolygonVikings, {18, 0, 28}},         {P::PolygonWar, {24, 51, 33}},
      {P::PolygonWestern, {8, 0, 7}},           {P::PolygonWesternFrontier, {21, 0, 15}},
      {P::PolygonZombies, {50, 0, 6}}};
  // The first increment for a pack creates its three numbers as zeros, so a pack with characters
  // only still compares equal to a row such as {9, 0, 0}.
  std::map<PolyPack, std::array<int, 3>> counted;
  const auto count = [&counted](auto values, int column) {
    // Starts below the first pack and anew for each enumeration, because each of them begins again
    // with the earliest pack.
    int lastPack = -1;
    for (const auto value : values) {
      // Some pack names begin with another pack's name, as PolygonWesternFrontier does with
      // PolygonWestern. If the two were mixed up, their separate counts of 21 and 8 characters
      // would no longer match.
      const auto n = PolyName::Crt(value);
      if (!n) continue;  // Null
      // Equal is allowed within a block, but a pack that returns after a later one fails, which is
      // what proves the values consecutive. The ASSERT ends this one scan only.
      ASSERT_GE(static_cast<int>(n->pack), lastPack) << eng::ToUtf8(eng::EnumName(value));
      lastPack = static_cast<int>(n->pack);
      ++counted[n->pack][static_cast<std::size_t>(column)];
      // A pack that supplies assets needs a row of folders, or the template search has nothing to
      // build a path from. Only the row is required here, not a list for each kind.
      EXPECT_NE(Poly::Row(Poly::PathDic(), n->pack), nullptr);
    }
  };
  // The second argument is the position in the rows above: characters, attachments, weapons.
  count(eng::EnumValues<PolyChr>(), 0);
  count(eng::EnumValues<PolyAtc>(), 1);
  count(eng::EnumValues<PolyWep>(), 2);
  EXPECT_EQ(counted, expected);
}

// Only the bucket hat carries escapes among the three creation enumerations.
TEST(CatalogueEnums, NoAccidentalEscapes) {
  std::vector<std::string> escaped;
  const auto scan = [&escaped](auto values) {
    for (const auto value : values) {
      const auto name = eng::EnumName(value);
      // A name counts as escaped when undoing the escapes changes it. A double underscore alone is
      // enough, since it stands for a blank.
      if (Poly::ReplaceName(name) != name) escaped.push_back(eng::ToUtf8(name));
    }
  };
  scan(eng::EnumValues<PolyChr>());
  scan(eng::EnumValues<PolyAtc>());
  scan(eng::EnumValues<PolyWep>());
  EXPECT_EQ(escaped, std::vector<std::string>{"PolygonFarm_SM_Chr_Attach_Buckethat_01___lp_1_rp_"});
}

}  // namespace
