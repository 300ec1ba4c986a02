/*
 * Checks how PolyKnights lays out single props, path strips, canals, bridges, stairs and paved
 * areas. A test builds under root and mostly reads the result back through Pieces, a flat list in
 * creation order, so expected names and indices follow the order in which the builder places
 * things. Where pieces of several builds are counted, Fresh comes first, because root would
 * otherwise still hold the earlier ones. Tile variants and turns come from the engine's random
 * source, which is seeded or scripted before such builds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/math/random.hpp"
#include "tests/content/village/village_fixture.hpp"

namespace {

using eng::Vector3;
using PK = PolyKnights;

class VillageGround : public VillageFixture {};

// Asking for snow does not by itself give the suffix: Tree_Twisted_02 and RockPile_01 gain _Snow,
// while Cliff_01 and MountainSnow_02 keep their names although isSnow is true. The checks use the
// returned objects and not Pieces, so the builds may pile up under one root.
TEST_F(VillageGround, SnowVariantsOnlyWhereTheyExist) {
  struct Case {
    PK::Nature nature;
    bool isSnow;
    const char16_t* name;
  };
  for (const Case& k : {Case{PK::Nature::Tree_Twisted_02, true, u"SM_Env_Tree_Twisted_02_Snow"},
                        Case{PK::Nature::RockPile_01, true, u"SM_Env_RockPile_01_Snow"},
                        Case{PK::Nature::Tree_01, false, u"SM_Env_Tree_01"},
                        Case{PK::Nature::Cliff_01, true, u"SM_Env_Cliff_01"},
                        Case{PK::Nature::MountainSnow_02, true, u"SM_Env_MountainSnow_02"}}) {
    const auto go = PK::CrtNature(root, Velmor::Tf::PR(Vector3(1, 0, 2), 30), k.nature, k.isSnow, PK::Mat::_01);
    EXPECT_EQ(go->Name(), k.name);
    EXPECT_EQ(MatOf(go), PK::GetMat(PK::Mat::_01));
  }
  EXPECT_TRUE(eng::Resources::Load<eng::SceneObject>(PK::EnvPf(u"Tree_Twisted_02_Snow", true)).Present());
  const auto well = PK::CrtOther(root, {3, 0, 4}, 90, PK::Other::Village_Well_01, true, PK::Mat::_Variation_03);
  EXPECT_EQ(well->Name(), u"SM_Bld_Village_Well_01_Snow");
  // The Placed is put together by hand from the returned object, so ExpectPose can check it
  // without a search below root.
  ExpectPose({well->Name(), well->GetTransform()->Position(), well->GetTransform()->EulerAngles().y, well}, {3, 0, 4},
             90);
}

// A corner takes the place of a run's last tile when the next run turns: ^3 >3 v3 gives 9 tiles
// with corners at 2 and 5. In the closed square the last run also turns into the first, hence the
// corner at 11. The unknown direction x still lays its two tiles but makes no corner, and the
// unreadable count in ^a lays nothing.
TEST_F(VillageGround, PathStripCornersAtTheEndOfEachRun) {
  eng::Random::InitState(5);
  struct Case {
    const char16_t* data;
    std::vector<int> corners;  // indices of the corner tiles
    int count;
  };
  for (const Case& k : {Case{u"^3 >3 v3 <3", {2, 5, 8, 11}, 12}, Case{u"^3 >3 v3", {2, 5}, 9},
                        Case{u"^2 <2 ^2", {1, 3}, 6}, Case{u"x2 <2", {}, 4}, Case{u"^a >2", {}, 2}, Case{u"", {}, 0}}) {
    Fresh();
    PK::CrtPathTile(root, {}, 0, k.data, false, PK::Mat::_01);
    const auto pieces = Pieces();
    ASSERT_EQ(static_cast<int>(pieces.size()), k.count) << eng::ToUtf8(k.data);
    for (int i = 0; i < k.count; ++i) {
      const bool isCorner = std::find(k.corners.begin(), k.corners.end(), i) != k.corners.end();
      const eng::String& n = pieces[static_cast<std::size_t>(i)].name;
      if (isCorner) EXPECT_EQ(n, u"SM_Env_Path_Tile_Corner_01") << i;
      else EXPECT_TRUE(n == u"SM_Env_Path_Tile_01" || n == u"SM_Env_Path_Tile_02") << eng::ToUtf8(n);
    }
  }
  // The square: the first tile at the start, the right-turn corners turned d * 90, straight tiles (d + 1) * 90.
  Fresh();
  PK::CrtPathTile(root, {}, 0, u"^3 >3 v3 <3", true, PK::Mat::_01);
  const auto pieces = Pieces();
  // The poses fit tiles of 3 shifted by (1.5, 1.5) in their own frame. Tile 2 belongs at x 0, z 6;
  // turned 90, its own Z is world +X and its own X world -Z, which gives (1.5, 4.5).
  ExpectPose(pieces[0], {-1.5f, 0, -1.5f}, 180);
  ExpectPose(pieces[2], {1.5f, 0, 4.5f}, 90);
  ExpectPose(pieces[5], {7.5f, 0, 4.5f}, 180);
  ExpectPose(pieces[11], {1.5f, 0, -1.5f}, 0);
  // A straight tile may be drawn as variant 01 or 02, so the name is compared by its suffix alone.
  EXPECT_EQ(pieces[0].name.substr(pieces[0].name.size() - 5), u"_Snow");
}

// A corner covers the last step of its run and the first of the next, so ^3 >3 needs five pieces
// for six steps, and in the closed square four corners cover eight. Right turns use 02, the left
// turn 03.
TEST_F(VillageGround, CanalSkipsTheStepItsCornerCovers) {
  struct Case {
    const char16_t* data;
    std::vector<const char16_t*> names;
  };
  for (const Case& k : {Case{u"^2 >2 v2 <2", {u"02", u"02", u"02", u"02"}},
                        Case{u"^3 >3", {u"01", u"01", u"02", u"01", u"01"}},
                        Case{u"^2 <2", {u"01", u"03", u"01"}}}) {
    Fresh();
    PK::CrtCanal(root, {}, 0, k.data, PK::Mat::_01);
    std::vector<eng::String> expected;
    for (const char16_t* n : k.names) expected.push_back(u"SM_Env_Canal_" + eng::String(n));
    EXPECT_EQ(Names(Pieces()), expected) << eng::ToUtf8(k.data);
  }
  // A straight piece: half a step in, turned (d * 90 - 180), moved half a step on in its own frame.
  Fresh();
  PK::CrtCanal(root, {}, 0, u"^1", PK::Mat::_01);
  ExpectPose(Pieces().at(0), {0, 0, 3}, -90);
}

TEST_F(VillageGround, BridgesStairsAndPavedAreas) {
  PK::CrtCanalBridge(root, {0, 0, 10}, 0, 7.5f, true, PK::Mat::_01);
  auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  // Pieces are 3 long and set by their middles, so the first stands 1.5 past the start at 10. The
  // 7.5 holds two of them; the remaining 1.5 gets no piece.
  ExpectPose(pieces[0], {0, 0, 11.5f}, 0);
  ExpectPose(pieces[1], {0, 0, 14.5f}, 0);
  EXPECT_EQ(pieces[0].name, u"SM_Env_Canal_Bridge_01_Snow");

  struct Case {
    const char16_t* data;
    std::vector<const char16_t*> names;
  };
  // A doubled sign picks the 02 set and a single one the 01 set. Unlike in the canal, a corner
  // replaces just its own step, so ^2 >2 still gives four pieces.
  for (const Case& k : {Case{u"^^2", {u"02", u"02"}}, Case{u"^2 >2", {u"01", u"Corner_01", u"01", u"01"}},
                        Case{u"^^1 >>1 vv1 <<1", {u"Corner_02", u"Corner_02", u"Corner_02", u"Corner_02"}}}) {
    Fresh();
    PK::CrtStairsLarge(root, {}, 0, k.data, false, PK::Mat::_01);
    std::vector<eng::String> expected;
    for (const char16_t* n : k.names) expected.push_back(u"SM_Bld_StairsLarge_" + eng::String(n));
    EXPECT_EQ(Names(Pieces()), expected) << eng::ToUtf8(k.data);
  }

  eng::Random::InitState(11);
  for (const bool isCobble : {true, false}) {
    Fresh();
    PK::CrtPath(root, {}, 0, 9, 6, isCobble, false, PK::Mat::_01);
    pieces = Pieces();
    // 9 by 6 in tiles of 3 is three times two.
    ASSERT_EQ(pieces.size(), 6u);
    std::map<eng::String, int> seen;
    for (const Placed& p : pieces) {
      ++seen[p.name];
      // The added 0.01 keeps a yaw just short of a quarter turn from failing: 89.995 becomes
      // 90.005 and leaves 0.005 instead of almost 90.
      const float turn = std::fmod(std::fabs(p.yaw) + 0.01f, 90.0f);
      EXPECT_LT(turn, 0.1f) << p.yaw;
    }
    for (const auto& [name, n] : seen) {
      const bool isKnown = isCobble ? name == u"SM_Env_Path_Cobble_01" || name == u"SM_Env_Path_Cobble_02"
                                    : name.starts_with(u"SM_Env_Path_Stone_0");
      EXPECT_TRUE(isKnown) << eng::ToUtf8(name);
    }
  }
}

// One paved tile per draw pair (variant, then turn): stone turns by a quarter in 0..3, cobble by 0 or 180; the tile
// then moves half a tile on in its turned frame.
TEST_F(VillageGround, PavedTilesDrawTheirVariantAndTurn) {
  struct Case {
    bool isCobble;
    float variant, turn;  // the two draws
    const char16_t* name;
    float yaw;
    Vector3 at;
  };
  // For stone, a turn draw of 0.99 times 4 is 3.96, so three quarters or 270; for cobble, 0.7
  // times 2 is 1.4, so one half turn. At 270 the tile's own Z is world -X and its own X world +Z,
  // which takes (1.5, 1.5) to (-1.5, 1.5).
  const Case cases[] = {{false, 0.99f, 0.99f, u"SM_Env_Path_Stone_03", 270, {-1.5f, 0, 1.5f}},
                        {false, 0.0f, 0.3f, u"SM_Env_Path_Stone_01", 90, {1.5f, 0, -1.5f}},
                        {true, 0.99f, 0.7f, u"SM_Env_Path_Cobble_02", 180, {-1.5f, 0, -1.5f}},
                        {true, 0.0f, 0.2f, u"SM_Env_Path_Cobble_01", 0, {1.5f, 0, 1.5f}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(eng::ToUtf8(k.name));
    Fresh();
    eng::ScriptedRandom draws{k.variant, k.turn};
    // Declared after draws, so it is destroyed first at the end of the pass and the scripted
    // source outlives its use.
    eng::ScopedRandomSource scope(draws);
    PK::CrtPath(root, {}, 0, PK::PathSz, PK::PathSz, k.isCobble, false, PK::Mat::_01);
    EXPECT_EQ(draws.Remaining(), 0u);
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].name, k.name);
    ExpectPose(pieces[0], k.at, k.yaw);
  }
}

TEST_F(VillageGround, OneSeedLaysTheSamePathsTwice) {
  std::vector<std::vector<eng::String>> runs;
  std::vector<std::vector<float>> yaws;
  for (int run = 0; run < 2; ++run) {
    Fresh();
    // The seed is set inside the loop; set once before it, the second run would go on with later
    // draws and differ.
    eng::Random::InitState(42);
    PK::CrtPath(root, {}, 0, 12, 12, false, false, PK::Mat::_01);
    PK::CrtPathTile(root, {0, 0, 20}, 0, u"^4 >4 v4 <4", false, PK::Mat::_01);
    runs.push_back(Names(Pieces()));
    yaws.emplace_back();
    for (const Placed& p : Pieces()) yaws.back().push_back(p.yaw);
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(yaws[0], yaws[1]);
}

}  // namespace
