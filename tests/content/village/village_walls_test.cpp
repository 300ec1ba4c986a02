/*
 * Checks the rock walls, churches, castle towers, castle walls and whole castles that PolyKnights
 * builds from short texts. The expected poses are written as sums of the builder's steps and
 * offsets, so a failing number can be traced to the part that moved. ExpectPieces compares the
 * full list of pieces in creation order, while ExpectGroups compares the tower and wall groups
 * directly below Castle. Both read whatever is under root, so Fresh has to come before another
 * build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/errors/error_kinds.hpp"
#include "tests/content/village/village_fixture.hpp"

namespace {

using eng::Vector3;
using PK = PolyKnights;

class VillageWalls : public VillageFixture {
 protected:
  struct Expect {
    const char16_t* name;
    Vector3 at;
    float yaw;
  };
  // Order counts as well as content. A failed ASSERT leaves just this helper, so the calling test
  // goes on with its next build.
  void ExpectPieces(const std::vector<Expect>& expected, const char* what) {
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(pieces[i].name, expected[i].name) << what << " " << i;
      ExpectPose(pieces[i], expected[i].at, expected[i].yaw);
    }
  }
  // The poses of the castle's groups of that name.
  void ExpectGroups(std::u16string_view name, const std::vector<Vector3>& at, const std::vector<float>& yaws) {
    const auto castle = root->Find(u"Castle");
    ASSERT_TRUE(castle.Present());
    std::vector<eng::Ref<eng::Transform>> groups;
    for (int i = 0; i < castle->ChildCount(); ++i)
      if (castle->GetChild(i)->GetSceneObject()->Name() == name) groups.push_back(castle->GetChild(i));
    // This guards at but not yaws: the caller has to pass as many yaws as positions, because the
    // loop below indexes both.
    ASSERT_EQ(groups.size(), at.size()) << eng::ToUtf8(name);
    for (std::size_t i = 0; i < at.size(); ++i) {
      testsupport::ExpectNear(groups[i]->Position(), at[i], 1e-3f, "group");
      EXPECT_NEAR(YawDelta(groups[i]->EulerAngles().y, yaws[i]), 0, 1e-2f) << i;
    }
  }
};

TEST_F(VillageWalls, RockWallRunsAndStairPairs) {
  const std::u16string_view straight = u"SM_Bld_Rockwall_Straight_01";
  const std::u16string_view stairs = u"SM_Bld_Rockwall_Stairs_01";
  // A piece is a letter and a yaw. A straight one is set 1.73 ahead of the running position, which
  // then moves on by 3.1, so the second stands at 3.1 + 1.73 = 4.83. The third starts from 6.2 and
  // goes 1.73 along +X, the direction of its own yaw.
  PK::CrtRockwall(root, {}, 0, u"x0 x0 x90", false, PK::Mat::_01);
  ExpectPieces({{straight.data(), {0, 0, 1.73f}, 0}, {straight.data(), {0, 0, 4.83f}, 0},
                {straight.data(), {1.73f, 0, 6.2f}, 90}},
               "straight");
  Fresh();
  // Stairs come in pairs, the first turned 180 and the second 0. The first is set 3.1 + 1.5 + 1.88
  // = 6.48 along and the second 8.7 + 1.88 = 10.58. The count is then even, so the last straight
  // piece follows without being drawn back, at 14.3 + 1.73.
  PK::CrtRockwall(root, {}, 0, u"x0 s0 s0 x0", false, PK::Mat::_01);
  ExpectPieces({{straight.data(), {0, 0, 1.73f}, 0}, {stairs.data(), {0, 0, 6.48f}, 180},
                {stairs.data(), {0, 0, 10.58f}, 0}, {straight.data(), {0, 0, 16.03f}, 0}},
               "stairs");
  Fresh();
  // Case makes no difference for the archway but separates S, the stair archway, from s, the plain
  // stair. The unreadable yaw in sx still gives a piece.
  PK::CrtRockwall(root, {}, 0, u"a0 A0 S0 sx", true, PK::Mat::_01);
  EXPECT_EQ(Names(Pieces()), (std::vector<eng::String>{u"SM_Bld_Rockwall_Archway_01_Snow",
                                                       u"SM_Bld_Rockwall_Archway_01_Snow",
                                                       u"SM_Bld_Rockwall_StairArchway_01_Snow",
                                                       u"SM_Bld_Rockwall_Stairs_01_Snow"}));
}

// A piece right after a stair that leaves the stair count odd is drawn back by 0.7 (0.85 for an archway) after a
// stair, by 0.8 (0.95) after a stair archway; after an even count, or one piece later, it is not.
TEST_F(VillageWalls, RockWallOffsetsAfterAStair) {
  const char16_t* straight = u"SM_Bld_Rockwall_Straight_01";
  const char16_t* arch = u"SM_Bld_Rockwall_Archway_01";
  const char16_t* stairs = u"SM_Bld_Rockwall_Stairs_01";
  const char16_t* stairArch = u"SM_Bld_Rockwall_StairArchway_01";
  struct Case {
    const char16_t* data;
    std::vector<Expect> pieces;
  };
  // The sums start with the running position: a stair moves it on by 4.1 and a stair archway by
  // 4.8, and the second of a pair by 1.5 more, hence 9.7 after s0 s0 and 10.4 after s0 S0. Drawing
  // back shifts the running position too, so in the first text the last piece starts at 4.1 - 0.7
  // + 3.1 = 6.5. The shift follows the piece's own yaw, which is why a90 moves along x and keeps z
  // at 4.1.
  const Case cases[] = {
      {u"s0 x0 x0", {{stairs, {0, 0, 1.88f}, 180}, {straight, {0, 0, 4.1f - 0.7f + 1.73f}, 0},
                     {straight, {0, 0, 6.5f + 1.73f}, 0}}},
      {u"s0 a90", {{stairs, {0, 0, 1.88f}, 180}, {arch, {-0.85f + 1.155f, 0, 4.1f}, 90}}},
      {u"S0 x0", {{stairArch, {0, 0, 2.18f}, 180}, {straight, {0, 0, 4.8f - 0.8f + 1.73f}, 0}}},
      {u"S0 A0", {{stairArch, {0, 0, 2.18f}, 180}, {arch, {0, 0, 4.8f - 0.95f + 1.155f}, 0}}},
      // The third stair leaves the count odd again.
      {u"s0 s0 s0", {{stairs, {0, 0, 1.88f}, 180}, {stairs, {0, 0, 4.1f + 1.88f}, 0},
                     {stairs, {0, 0, 9.7f - 0.7f + 1.88f}, 180}}},
      {u"s0 S0 x0", {{stairs, {0, 0, 1.88f}, 180}, {stairArch, {0, 0, 4.1f + 2.18f}, 0},
                     {straight, {0, 0, 10.4f + 1.73f}, 0}}},
      // A first stair inside the wall is set 1.5 on; the piece after it is drawn back all the same.
      {u"x0 s0 x0", {{straight, {0, 0, 1.73f}, 0}, {stairs, {0, 0, 3.1f + 1.5f + 1.88f}, 180},
                     {straight, {0, 0, 8.7f - 0.7f + 1.73f}, 0}}},
  };
  for (const Case& k : cases) {
    Fresh();
    PK::CrtRockwall(root, {}, 0, k.data, false, PK::Mat::_01);
    ExpectPieces(k.pieces, eng::ToUtf8(k.data).c_str());
  }
}

TEST_F(VillageWalls, ChurchesInTheirStyles) {
  // The tower text reads from the ground up, one level of 3.25 per character: b is the base, x the
  // middle piece and r the top. The style suffix goes to the room and the tower, while the door
  // and the windows keep their plain names in Lite.
  PK::CrtChurch(root, {}, 0, u"bxxr", u"ooooooo", false, PK::Ct::Lite, PK::Mat::_01);
  auto pieces = Pieces();
  EXPECT_EQ(Named(pieces, u"SM_Bld_Church_Room_03_Lite").size(), 1u);
  ExpectPose(Named(pieces, u"SM_Bld_Church_Door_01").at(0), {0, 0, 2.6f}, 0);
  const std::vector<Expect> tower = {{u"SM_Bld_Church_TowerBase_01_Lite", {0, 0, -5}, 0},
                                     {u"SM_Bld_Church_Tower_03_Lite", {0, 3.25f, -5}, 0},
                                     {u"SM_Bld_Church_Tower_03_Lite", {0, 6.5f, -5}, 0},
                                     {u"SM_Bld_Church_Tower_02_Lite", {0, 9.75f, -5}, 0}};
  std::vector<Placed> towerPieces;
  Collect(root->Find(u"Church/Church_Tower"), towerPieces);
  ASSERT_EQ(towerPieces.size(), tower.size());
  for (std::size_t i = 0; i < tower.size(); ++i) {
    EXPECT_EQ(towerPieces[i].name, tower[i].name);
    ExpectPose(towerPieces[i], tower[i].at, tower[i].yaw);
  }
  const auto windows = Named(pieces, u"SM_Bld_Church_Window_01");
  // Seven o's give six windows, so the surplus one is dropped. The slots run round the room: up
  // the +X side from z -1.75 to 1.75, then back down the -X side.
  ASSERT_EQ(windows.size(), 6u);
  ExpectPose(windows[0], {2.1f, 1.35f, -1.75f}, 90);
  ExpectPose(windows[2], {2.1f, 1.35f, 1.75f}, 90);
  ExpectPose(windows[3], {-2.1f, 1.35f, 1.75f}, -90);
  ExpectPose(windows[5], {-2.1f, 1.35f, -1.75f}, -90);

  Fresh();
  // The extension moves the door from 2.6 out to 5.2. In Snow, Tower_03 and the window keep their
  // plain names, so the suffix depends on the piece.
  PK::CrtChurch(root, {}, 0, u"Rx", u"o_", true, PK::Ct::Snow, PK::Mat::_01);
  EXPECT_EQ(Counts(), (std::map<eng::String, int>{{u"SM_Bld_Church_Room_03_Snow", 1},
                                                  {u"SM_Bld_Church_Extension_01_Snow", 1},
                                                  {u"SM_Bld_Church_Door_01_Snow", 1},
                                                  {u"SM_Bld_Church_Tower_01_Snow", 1},
                                                  {u"SM_Bld_Church_Tower_03", 1},
                                                  {u"SM_Bld_Church_Window_01", 1}}));
  ExpectPose(Named(Pieces(), u"SM_Bld_Church_Door_01_Snow").at(0), {0, 0, 5.2f}, 0);

  Fresh();
  // Empty texts are valid: the church still gets its room and door, but no tower group is created.
  PK::CrtChurch(root, {}, 0, u"", u"", false, PK::Ct::Block, PK::Mat::_01);
  EXPECT_EQ(Names(Pieces()), (std::vector<eng::String>{u"SM_Bld_Church_Room_03", u"SM_Bld_Church_Door_01"}));
  EXPECT_FALSE(root->Find(u"Church/Church_Tower").Present());
}

TEST_F(VillageWalls, CastleTowers) {
  PK::CrtCastleTower(root, {}, 0, u"o,fAW", PK::Ct::Block, PK::Mat::_01);
  auto pieces = Pieces();
  // Two tower levels, four arrow slits, and then the top, the battlement, the flagpole and the
  // flag.
  ASSERT_EQ(pieces.size(), 2u + 4u + 4u);
  ExpectPose(pieces[0], {0, 0, 0}, 0);
  EXPECT_EQ(pieces[0].name, u"SM_Bld_Castle_Tower_Round_02");
  EXPECT_EQ(pieces[1].name, u"SM_Bld_Castle_Tower_Round_01");
  const auto slits = Named(pieces, u"SM_Bld_Castle_Arrow_Slit_01");
  ASSERT_EQ(slits.size(), 4u);
  // The slits go round the upper level from +Z by way of +X, 1.4 from the axis, facing outwards.
  ExpectPose(slits[0], {0, 4.7f, 1.4f}, 0);
  ExpectPose(slits[1], {1.4f, 4.7f, 0}, 90);
  ExpectPose(slits[2], {0, 4.7f, -1.4f}, 180);
  ExpectPose(slits[3], {-1.4f, 4.7f, 0}, 270);
  ExpectPose(Named(pieces, u"SM_Bld_Castle_Tower_Round_Top_01").at(0), {0, 5.95f, 0}, 0);
  ExpectPose(Named(pieces, u"SM_Bld_Castle_Wood_Battlement_01").at(0), {0, 6, 0}, 0);
  ExpectPose(Named(pieces, u"SM_Bld_Castle_Flagpole_01").at(0), {0, 8.6f, 0}, 0);
  ExpectPose(Named(pieces, u"SM_Bld_Castle_Flag_01").at(0), {0, 11, 0}, 0);

  struct Case {
    const char16_t* data;
    PK::Ct type;
    std::map<eng::String, int> counts;
  };
  // After the shape, o for round or x for square, come the levels from the ground up. In these
  // texts slits appear with the upper-case level B but not with a, b or f, and a closing v or V
  // puts a spire where the tower top would be. Style suffixes differ by piece: Lite leaves the
  // flag and its pole plain, and Snow marks the top but not the shaft.
  const Case cases[] = {
      {u"x,aav", PK::Ct::Block, {{u"SM_Bld_Castle_Tower_01", 2}, {u"SM_Bld_Castle_Roof_Spire_01", 1}}},
      {u"x,bfV", PK::Ct::Lite,
       {{u"SM_Bld_Castle_Tower_02_Lite", 1}, {u"SM_Bld_Castle_Tower_03_Lite", 1},
        {u"SM_Bld_Castle_Roof_Spire_01_Lite", 1}, {u"SM_Bld_Castle_Flagpole_01", 1}, {u"SM_Bld_Castle_Flag_01", 1}}},
      {u"x,B,1_1", PK::Ct::Snow,
       {{u"SM_Bld_Castle_Tower_02", 1}, {u"SM_Bld_Castle_Arrow_Slit_01", 4}, {u"SM_Bld_Castle_Tower_Top_01_Snow", 1}}},
  };
  for (const Case& k : cases) {
    Fresh();
    PK::CrtCastleTower(root, {}, 0, k.data, k.type, PK::Mat::_01);
    EXPECT_EQ(Counts(), k.counts) << eng::ToUtf8(k.data);
  }
  // These two checks read what the last pass of the loop left below root, so x,B,1_1 has to remain
  // the final case.
  ExpectPose(Named(Pieces(), u"SM_Bld_Castle_Tower_Top_01_Snow").at(0), {0, 2.6f, 0}, 0);
  ExpectPose(Named(Pieces(), u"SM_Bld_Castle_Arrow_Slit_01").at(1), {-0.3f, 1.7f, 1.25f}, 0);
  Fresh();
  PK::CrtCastleTower(root, {}, 0, u"x,aav", PK::Ct::Block, PK::Mat::_01);
  ExpectPose(Named(Pieces(), u"SM_Bld_Castle_Roof_Spire_01").at(0), {0, 6, 0}, 0);
}

TEST_F(VillageWalls, CastleWalls) {
  // The characters stand for the gate, the battlement, the turret and the number of levels. Upper
  // case puts a part on the +Z side, lower case on the -Z side. Levels are 5 high, so with two the
  // top lies at 10 and the turret at 11, while the battlement stays at 2.75.
  PK::CrtCastleWall(root, {}, 0, u"DWM2", PK::Ct::Block, PK::Mat::_01);
  ExpectPieces({{u"SM_Bld_Castle_Door_01", {0, 0, 1.3f}, 0},
                {u"SM_Bld_Castle_Wall_Gate_01", {0, 0, 0}, 0},
                {u"SM_Bld_Castle_Wall_01", {0, 5, 0}, 0},
                {u"SM_Bld_Castle_Tower_Wall_Top_01", {0, 10, 0}, 0},
                {u"SM_Bld_Castle_Wood_Battlement_03", {0, 2.75f, 1.05f}, 0},
                {u"SM_Bld_Castle_Tower_Mini_01", {0, 11, 1.1f}, 0}},
               "DWM2");
  Fresh();
  // The snow turret comes from the plain folder: a decoy in the snow folder is never placed.
  eng::Resources::AddTemplate(PK::BldPf(u"Castle_Tower_Mini_02_Snow", true),
                              [] { return eng::SceneObject::Create(u"SM_Bld_Snow_Folder_Decoy"); });
  // The decoy's name begins with SM_, so Collect would list it if it were placed, and the
  // comparison of the last name would fail.
  PK::CrtCastleWall(root, {}, 0, u"iun1", PK::Ct::Snow, PK::Mat::_01);
  ExpectPieces({{u"SM_Bld_Castle_Iron_Gate_01", {0, 0, 0}, 0},
                {u"SM_Bld_Castle_Wall_Gate_01", {0, 0, 0}, 0},
                {u"SM_Bld_Castle_Tower_Wall_Top_01_Snow", {0, 5, 0}, 0},
                {u"SM_Bld_Castle_Wood_Battlement_04_Snow", {0, 2.75f, -1.05f}, 180},
                {u"SM_Bld_Castle_Tower_Mini_02_Snow", {0, 6, -1.1f}, 0}},
               "iun1");
  Fresh();
  // An x leaves its part out. The unreadable level count z gives no wall pieces, not even the one
  // with the gate opening, so the top lies at 0 beside the door.
  PK::CrtCastleWall(root, {}, 0, u"dxxz", PK::Ct::Lite, PK::Mat::_01);
  ExpectPieces({{u"SM_Bld_Castle_Door_01", {0, 0, -1.3f}, 180}, {u"SM_Bld_Castle_Tower_Wall_Top_01_Lite", {}, 0}},
               "dxxz");
}

TEST_F(VillageWalls, CastleRings) {
  // The number at the end of a tower sets the direction of what follows: after 90 the ring runs
  // along +X. The wall's middle is 3.5 on and the next tower 7 on, turned to the direction the
  // ring arrives in. A wall is turned 90 less than that direction.
  PK::CrtCastle(root, {}, 0, u"t;o,aaW;90 dxx1 t;x,aaW;180 xxx1 t;o,aaW;270 xxx1 t;x,aaW;0 xxx1", PK::Ct::Block,
                PK::Mat::_01);
  ExpectGroups(u"CastleTower", {{0, 0, 0}, {7, 0, 0}, {7, 0, -7}, {0, 0, -7}}, {0, 90, 180, 270});
  ExpectGroups(u"CastleWall", {{3.5f, 0, 0}, {7, 0, -3.5f}, {3.5f, 0, -7}, {0, 0, -3.5f}}, {0, 90, 180, 270});
  // Starting with walls: the ring runs along +X from half a tower distance back; each further wall adds a piece.
  Fresh();
  // In the castle's frame the walls stand at x 0 and 4.1 and the tower at 4.1 + 3.5 = 7.6. The
  // castle is turned 90, which maps its +X to world -Z.
  PK::CrtCastle(root, {10, 0, 0}, 90, u"xxx1 xxx1 t;o,a;0", PK::Ct::Block, PK::Mat::_01);
  ExpectGroups(u"CastleWall", {{10, 0, 0}, {10, 0, -4.1f}}, {90, 90});
  ExpectGroups(u"CastleTower", {{10, 0, -7.6f}}, {180});
  // The ring text of an eight-sided castle builds.
  Fresh();
  // The wall text passed in, xxx1, has no gate, so the single door counted below comes from the
  // generated text.
  PK::CrtCastle(root, {}, 0, PK::CastleRoundStr(2, 1, 1, 45, u"xxx1", u"t;o,aW;", u"", false), PK::Ct::Lite,
                PK::Mat::_01);
  // One tower per side, the other positions walls, one of them the gate.
  const auto castle = root->Find(u"Castle");
  int towers = 0;
  for (int i = 0; i < castle->ChildCount(); ++i)
    towers += castle->GetChild(i)->GetSceneObject()->Name() == u"CastleTower" ? 1 : 0;
  EXPECT_EQ(towers, 8);
  // Eight towers leave twelve walls.
  EXPECT_EQ(castle->ChildCount(), 20);
  // Indexing the map yields 0 for a name that was not placed, so a lacking gate fails the
  // comparison instead of throwing.
  EXPECT_EQ(Counts()[u"SM_Bld_Castle_Door_01"], 1);
}

TEST_F(VillageWalls, UnbuildableCastleTexts) {
  // The first text ends before the tower's levels, the second has none between comma and
  // semicolon, and in the third the wall has two characters where a full one has four.
  for (const char16_t* data : {u"t;o", u"t;o,;90", u"t;o,a;90 ab"}) {
    Fresh();
    EXPECT_THROW(PK::CrtCastle(root, {}, 0, data, PK::Ct::Block, PK::Mat::_01), eng::ArgumentOutOfRange)
        << eng::ToUtf8(data);
  }
}

}  // namespace
