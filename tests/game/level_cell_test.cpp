/*
 * Checks how a level's text rows become rooms: Cells splits a row into cell texts, Parse turns one
 * text into a LevelCell, and SpotOffset and SpotTurn give the place and turn of its spot. The last
 * test covers Ls::DogMax, which turns a capsule's size into a room's capacity.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/capsule_collider.hpp"
#include "game/level_cell.hpp"
#include "game/level_builder.hpp"

namespace {

TEST(LevelCell, RowsSplitIntoCellsAtRunsOfWhiteSpace) {
  EXPECT_EQ(LevelCell::Cells(u"  b0 wowo4\tswwd3 "), (std::vector<eng::String>{u"b0", u"wowo4", u"swwd3"}));
  EXPECT_EQ(LevelCell::Cells(u"= = wsdw3p"), (std::vector<eng::String>{u"=", u"=", u"wsdw3p"}));
}

TEST(LevelCell, CellsOfLevelOne) {
  struct Case {
    eng::String text;
    bool isBoss;
    bool isPc;
    int spot;
    eng::String sides;
    eng::Vector3 offset;
    float turn;
  };
  // The sides come first, then the spot digit, then an optional p. b0 is a boss with sides wwww
  // and spot 0, and a fifth character that is no digit, as in wwwox, gives spot 0 too.
  const std::vector<Case> cases{
      {u"b0", true, false, 0, u"wwww", {0, 0, 0}, 180},
      {u"wowo4", false, false, 4, u"wowo", {1.3f, 0, 1.3f}, 180},
      {u"swwd3", false, false, 3, u"swwd", {-1.3f, 0, 1.3f}, 180},
      {u"woww1p", false, true, 1, u"woww", {-1.1f, 0, -1.3f}, 0},
      {u"wowd2p", false, true, 2, u"wowd", {1.1f, 0, -1.3f}, 0},
      {u"b0p", true, true, 0, u"wwww", {0, 0, 0}, 180},
      {u"oddd0", false, false, 0, u"oddd", {0, 0, 0}, 180},
      {u"wwwox", false, false, 0, u"wwwo", {0, 0, 0}, 180},
  };
  for (const Case& c : cases) {
    const LevelCell cell = LevelCell::Parse(c.text);
    const std::string name = eng::ToUtf8(c.text);
    EXPECT_TRUE(cell.isRoom) << name;
    EXPECT_EQ(cell.isBoss, c.isBoss) << name;
    EXPECT_EQ(cell.isPc, c.isPc) << name;
    EXPECT_EQ(cell.spot, c.spot) << name;
    EXPECT_EQ(cell.sides, c.sides) << name;
    // The offset is 2 less the given margin, signed by spot: 2 - 0.7 = 1.3, and 2 - 0.9 = 1.1 for
    // x in a pc cell. Spot 0 stays in the middle.
    const eng::Vector3 o = cell.SpotOffset(c.isPc ? eng::Vector3(0.9f, 0, 0.7f) : eng::Vector3(0.7f, 0, 0.7f));
    EXPECT_NEAR(o.x, c.offset.x, 1e-5f) << name;
    EXPECT_NEAR(o.z, c.offset.z, 1e-5f) << name;
    EXPECT_EQ(cell.SpotTurn(), c.turn) << name;
  }
  EXPECT_FALSE(LevelCell::Parse(u"=").isRoom);
}

TEST(LevelCell, CapacityOfAPhoneAndAPcRoom) {
  eng::CapsuleCollider capsule;
  capsule.SetRadius(0.3f);
  capsule.SetHeight(1.5f);
  // The divisor is the capsule's width times its height: 2 * 0.3 * 1.5 = 0.9.
  EXPECT_EQ(Ls::DogMax(false, capsule), 17);  // 15 / 0.9 = 16.7
  EXPECT_EQ(Ls::DogMax(true, capsule), 14);   // 13 / 0.9 = 14.4
  capsule.SetRadius(0.5f);
  capsule.SetHeight(26.0f);
  EXPECT_EQ(Ls::DogMax(false, capsule), 1);  // 15 / 26 = 0.58 rounds to 1
  EXPECT_EQ(Ls::DogMax(true, capsule), 1);   // 13 / 26 = 0.5 rounds to 0, kept at 1
}

}  // namespace
