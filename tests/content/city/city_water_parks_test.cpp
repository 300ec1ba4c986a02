#include <gtest/gtest.h>

#include <string>

#include "engine/math/random.hpp"
#include "tests/content/city/city_fixture.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Vector3;

class CityWaterParks : public CityFixture {};

TEST_F(CityWaterParks, BridgeRunEndsAndSupports) {
  PolyCity::CrtBridges(root, {}, 0, 20, PolyCity::Road2, PolyCity::Mat::_01_A, PolyCity::MatRoad::_01);
  const auto bridges = Groups(u"Bridge");
  ASSERT_EQ(bridges.size(), 4u);
  struct Expect {
    int pillars;
    int walls;
    int supports;
  };
  const Expect expects[] = {{2, 4, 0}, {0, 0, 0}, {0, 0, 0}, {2, 4, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    std::vector<Piece> pieces;
    Collect(bridges[i], pieces);
    EXPECT_EQ(Named(pieces, u"SM_Env_Bridge_Pillar_01").size(), static_cast<std::size_t>(expects[i].pillars)) << i;
    EXPECT_EQ(Named(pieces, u"SM_Env_Bridge_Wall_01").size(), static_cast<std::size_t>(expects[i].walls)) << i;
    EXPECT_EQ(Named(pieces, u"SM_Env_Bridge_Support_01").size(), static_cast<std::size_t>(expects[i].supports)) << i;
    testsupport::ExpectNear(bridges[i]->Position(), {0, 0, 5.0f * static_cast<float>(i)}, 1e-4f, "piece");
  }
}

TEST_F(CityWaterParks, BridgePieceDeckPillarsAndWalls) {
  PolyCity::CrtBridge(root, {}, 0, true, PolyCity::Onp::N, PolyCity::Onp::P, PolyCity::Road2, PolyCity::Mat::_01_A,
                      PolyCity::MatRoad::_01);
  const auto pieces = Pieces();
  std::vector<Piece> deck;
  for (const Piece& p : pieces)
    if (p.name.starts_with(u"SM_Env_Bridge_Edge") || p.name.starts_with(u"SM_Env_Bridge_Underside")) deck.push_back(p);
  const std::pair<std::u16string_view, float> expected[] = {{u"SM_Env_Bridge_Edge_01", 180},
                                                            {u"SM_Env_Bridge_Underside_01", 0},
                                                            {u"SM_Env_Bridge_Underside_01", 0},
                                                            {u"SM_Env_Bridge_Edge_01", 0}};
  ASSERT_EQ(deck.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(deck[i].name, expected[i].first);
    EXPECT_NEAR(YawDelta(deck[i].yaw, expected[i].second), 0, 1e-3f) << i;
  }
  const auto pillars = Named(pieces, u"SM_Env_Bridge_Pillar_01");
  ASSERT_EQ(pillars.size(), 2u);
  testsupport::ExpectNear(pillars[0].pos, {-10, 0, 0}, 1e-4f, "left pillar");
  EXPECT_NEAR(YawDelta(pillars[0].yaw, 180), 0, 1e-3f);
  testsupport::ExpectNear(pillars[1].pos, {10, 0, 0}, 1e-4f, "right pillar");
  // Walls of the last end, shifted half a tile back along their own X: they span the deck from -10 to 10.
  const auto walls = Named(pieces, u"SM_Env_Bridge_Wall_01");
  ASSERT_EQ(walls.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i)
    testsupport::ExpectNear(walls[i].pos, {-10.0f + 5.0f * static_cast<float>(i), 0, 4}, 1e-4f, "wall");
  testsupport::ExpectNear(Named(pieces, u"SM_Env_Bridge_Support_01").front().pos, {0, -3.35f, 0}, 1e-4f, "support");
}

// Straight pieces, corners and their kinds along a quay edge: start direction, one run of four steps, end direction.
TEST_F(CityWaterParks, WaterEdgeRunsAndCorners) {
  struct Case {
    std::u16string data;
    bool isFlip;
    int s1;
    int s2s3;
    int c1;
    int c2;
  };
  const Case cases[] = {
      {u"^5 <20 v5", false, 1, 3, 0, 2},   // turns away from the water: every step laid, outer corners
      {u"^5 >20 v5", false, 0, 2, 2, 0},   // turns toward it: the corners cover the run's first and last step
      {u"^5  >20 V5", false, 0, 2, 2, 0},  // doubled blank and upper case read the same
      {u"^5 <20 v5", true, 0, 2, 2, 0},    // flipped: the water lies on the other side
      {u"^5", false, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    root = eng::SceneObject::Create(u"City")->GetTransform();
    eng::ScriptedRandom draws{0.1f, 0.9f, 0.1f, 0.9f};
    {
      eng::ScopedRandomSource scope(draws);
      PolyCity::CrtWaterEdge(root, {}, 0, k.isFlip, k.data, PolyCity::Mat::_01_A);
    }
    const auto counts = Counts();
    const auto count = [&](std::u16string_view n) {
      const auto it = counts.find(eng::String(n));
      return it == counts.end() ? 0 : it->second;
    };
    const std::string what(k.data.begin(), k.data.end());
    EXPECT_EQ(count(u"SM_Env_WaterEdge_Straight_01"), k.s1) << what;
    EXPECT_EQ(count(u"SM_Env_WaterEdge_Straight_02") + count(u"SM_Env_WaterEdge_Straight_03"), k.s2s3) << what;
    EXPECT_EQ(static_cast<int>(draws.Draws()), k.s2s3) << what;
    EXPECT_EQ(count(u"SM_Env_WaterEdge_Corner_01"), k.c1) << what;
    EXPECT_EQ(count(u"SM_Env_WaterEdge_Corner_02"), k.c2) << what;
    EXPECT_EQ(count(u"SM_Env_WaterEdge_Pipe_01"), 0) << what;
  }
}

TEST_F(CityWaterParks, WaterEdgePiecePoses) {
  eng::ScriptedRandom draws{0.1f, 0.9f, 0.1f};
  eng::ScopedRandomSource scope(draws);
  PolyCity::CrtWaterEdge(root, {}, 0, false, u"^5 <20 v5", PolyCity::Mat::_01_A);
  const auto pieces = Pieces();
  // Corner at the start, straight pieces S2, S3, S2, S1 along -X, corner at the run's end.
  std::vector<eng::String> names;
  for (const Piece& p : pieces) names.push_back(p.name.substr(7));
  EXPECT_EQ(names,
            (std::vector<eng::String>{u"WaterEdge_Corner_02", u"WaterEdge_Straight_02", u"WaterEdge_Straight_03",
                                      u"WaterEdge_Straight_02", u"WaterEdge_Straight_01", u"WaterEdge_Corner_02"}));
  testsupport::ExpectNear(pieces[0].pos, {0, 0, 0}, 1e-4f, "start corner");
  EXPECT_NEAR(YawDelta(pieces[0].yaw, 270), 0, 1e-3f);
  for (int j = 0; j < 4; ++j) {
    // The run heads -X and its pieces face -Z (heading 180): each sits half a tile to its own left of the step's
    // midpoint, at the step's start.
    testsupport::ExpectNear(pieces[static_cast<std::size_t>(j + 1)].pos, {-5.0f * static_cast<float>(j), 0, 0}, 1e-4f,
                            "straight");
    EXPECT_NEAR(YawDelta(pieces[static_cast<std::size_t>(j + 1)].yaw, 180), 0, 1e-3f);
  }
  testsupport::ExpectNear(pieces[5].pos, {-20, 0, 0}, 1e-4f, "end corner");
}

// A drain pipe follows every laid straight piece whose step count from the edge's first run is a non-zero multiple
// of six, at (0, -2.5, -1.5) of the step's frame and with its heading; a step an inner corner covers gets none.
TEST_F(CityWaterParks, WaterEdgePipes) {
  struct Case {
    std::u16string data;
    bool isFlip;
    std::vector<Vector3> at;
    float yaw;
  };
  const Case cases[] = {
      {u"^5 <65 v5", false, {{-32.5f, -2.5f, 1.5f}, {-62.5f, -2.5f, 1.5f}}, 180},
      {u"^5 <65 v5", true, {{-32.5f, -2.5f, -1.5f}}, 0},    // step 12 lies under the inner corner
      {u"^5 <20 v20 >5", false, {{-21.5f, -2.5f, -12.5f}}, 90},  // counted on across the turn
  };
  for (const Case& k : cases) {
    root = eng::SceneObject::Create(u"City")->GetTransform();
    PolyCity::CrtWaterEdge(root, {}, 0, k.isFlip, k.data, PolyCity::Mat::_01_A);
    const auto pipes = Named(Pieces(), u"SM_Env_WaterEdge_Pipe_01");
    const std::string what(k.data.begin(), k.data.end());
    ASSERT_EQ(pipes.size(), k.at.size()) << what << (k.isFlip ? " flipped" : "");
    for (std::size_t i = 0; i < pipes.size(); ++i) {
      testsupport::ExpectNear(pipes[i].pos, k.at[i], 1e-4f, "pipe");
      EXPECT_NEAR(YawDelta(pipes[i].yaw, k.yaw), 0, 1e-3f) << what;
    }
  }
}

TEST_F(CityWaterParks, GeneratedParkGrids) {
  EXPECT_EQ(PolyCity::ParkGrid(15, 15), (std::vector<eng::String>{u".-. .-.", u"|0 ║ 0|", u".     .", u" ═ ╬ ═ ",
                                                                  u".     .", u"|0 ║ 0|", u".-. .-."}));
  const auto wide = PolyCity::ParkGrid(20, 5);
  ASSERT_EQ(wide.size(), 3u);
  EXPECT_EQ(wide[0], u".-.-. .-.");
  EXPECT_EQ(wide[1], u" ═ ═ ╬ ═ ");
  EXPECT_EQ(PolyCity::ParkGrid(15, 0), (std::vector<eng::String>{u".-. .-."}));
  EXPECT_TRUE(PolyCity::ParkGrid(2, 15).empty());
  PolyCity::CrtPark(root, {}, 0, 2, 15, false, PolyCity::Mat::_01_A);
  EXPECT_TRUE(Groups(u"Park").empty());
}

TEST_F(CityWaterParks, FixedParkRows) {
  EXPECT_EQ(PolyCity::Park7x5.front().size(), 19u);
  for (const auto* park :
       {&PolyCity::Park3x3, &PolyCity::Park5x3, &PolyCity::Park5x5, &PolyCity::Park7x3, &PolyCity::Park7x5})
    for (const eng::String& row : *park) EXPECT_EQ(row.size(), park->front().size());
  // Row 1 of Park3x3 alone: grass with trees at 1 and 5, trees at 2 and 4, a straight path at 3.
  PolyCity::CrtPark(root, {}, 0, std::vector<eng::String>{PolyCity::Park3x3[1]}, true, PolyCity::Mat::_01_A);
  auto counts = Counts();
  EXPECT_EQ(counts[u"SM_Env_Grass_01"], 2);
  EXPECT_EQ(counts[u"SM_Env_GrassPath_Straight_01"], 1);
  EXPECT_EQ(counts[u"SM_Env_Tree_01"] + counts[u"SM_Env_Tree_02"] + counts[u"SM_Env_Tree_03"], 4);
  EXPECT_EQ(counts[u"SM_Env_Fence_01"], 2);
}

TEST_F(CityWaterParks, ParkFramePutsTheFenceOneTileAlong) {
  // isL: the park frame starts at p and turns -90, so frame (5, 0, 15) lies at world (-15, 0, 5).
  PolyCity::CrtPark(root, {}, 0, PolyCity::Park5x3, true, PolyCity::Mat::_01_A);
  const auto fences = Named(Pieces(), u"SM_Env_Fence_01");
  ASSERT_FALSE(fences.empty());
  testsupport::ExpectNear(fences[1].pos, {-15, 0, 5}, 1e-4f, "fence at column 3");
}

// Each prop character of a one-cell grid, the park frame at (10, 0, 20) heading -90 (isL, ry 0): the frame's
// (x, 0, z) lies at world (10 - z, 0, 20 + x) and a prop's turn t at yaw t - 90.
TEST_F(CityWaterParks, ParkPropsStandAtTheirOffsetsWithTheirTurns) {
  struct Case {
    char16_t c;
    const char16_t* name;
    Vector3 at;  // world
    float yaw;
  };
  const Case cases[] = {
      {u'.', u"SM_Env_Fence_End_01", {10, 0, 20}, -90},
      {u'-', u"SM_Env_Fence_01", {10, 0, 17.5f}, -90},  // shifted -2.5 along its own X
      {u'|', u"SM_Env_Fence_01", {7.5f, 0, 20}, 0},
      {u'[', u"SM_Prop_ParkBench_01", {10, 0, 21}, 0},
      {u']', u"SM_Prop_ParkBench_01", {10, 0, 19}, 180},
      {u'~', u"SM_Prop_ParkBench_01", {9, 0, 20}, -90},
      {u'_', u"SM_Prop_ParkBench_01", {11, 0, 20}, 90},
      {u'=', u"SM_Prop_PicnicTable_01", {10, 0, 20}, -90},
      {u'+', u"SM_Prop_PicnicTable_01", {10, 0, 20}, 0},
      {u'*', u"SM_Prop_LightPole_Base_02", {10, 0, 20}, -90},
      {u'/', u"SM_Prop_LightPole_Base_02", {10, 0, 20}, 0},
  };
  const eng::Color mat = PolyCity::GetMat(PolyCity::Mat::_02_B)->GetColor();
  for (const Case& k : cases) {
    SCOPED_TRACE(eng::ToUtf8(eng::String(1, k.c)));
    root = eng::SceneObject::Create(u"City")->GetTransform();
    PolyCity::CrtPark(root, {10, 0, 20}, 0, std::vector<eng::String>{eng::String(1, k.c)}, true,
                      PolyCity::Mat::_02_B);
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].name, k.name);
    testsupport::ExpectNear(pieces[0].pos, k.at, 1e-4f, "prop");
    EXPECT_NEAR(YawDelta(pieces[0].yaw, k.yaw), 0, 1e-3f);
    EXPECT_EQ(ColorOf(pieces[0]), mat);
  }
}

// A tree draws its variant, offset, turn and scale in that order.
TEST_F(CityWaterParks, TreeDraws) {
  eng::ScriptedRandom draws{0.5f, 1.0f, 0.0f, 0.25f, 1.0f};
  eng::ScopedRandomSource scope(draws);
  PolyCity::CrtPark(root, {}, 0, std::vector<eng::String>{u"0"}, false, PolyCity::Mat::_01_A);
  EXPECT_EQ(draws.Remaining(), 0u);
  const auto trees = Named(Pieces(), u"SM_Env_Tree_02");
  ASSERT_EQ(trees.size(), 1u);
  testsupport::ExpectNear(trees[0].pos, {-1, 0, -1}, 1e-4f, "tree");
  EXPECT_NEAR(YawDelta(trees[0].yaw, 180), 0, 1e-3f);
  testsupport::ExpectNear(trees[0].go->GetTransform()->LocalScale(), {1.2f, 1.2f, 1.2f}, 1e-5f, "scale");
}

}  // namespace
