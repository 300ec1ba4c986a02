/*
 * Checks the houses of PolyKnights, built from a text of records, from a single room or exterior
 * piece, or from a number of storeys. Most tests compare Counts, which has one entry per template
 * name, so an unexpected piece fails as surely as a lacking one. Poses are checked separately,
 * since counts say nothing about where a piece stands. Fresh comes before each further build,
 * because counts cover whatever is below root.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "tests/content/village/village_fixture.hpp"

namespace {

using eng::Vector3;
using PK = PolyKnights;

class VillageHouses : public VillageFixture {
 protected:
  // Starts with an empty root, so the counts returned belong to this text alone.
  std::map<eng::String, int> HouseOf(std::u16string_view data) {
    Fresh();
    PK::CrtHouse(root, {}, 0, data, false, PK::Mat::_01);
    return Counts();
  }
};

TEST_F(VillageHouses, AbbreviationsToPieces) {
  struct Case {
    const char16_t* data;
    std::map<eng::String, int> counts;
  };
  // Records are separated by blanks; a full one holds a pose, a piece name and, for rooms, a
  // window mask, split by semicolons. A room without a mask gets its whole set of windows: in the
  // first text the foundation and the top room bring 6 each and the small top room 4, which makes
  // 16. In the second, RTL brings 4 and the mask o_o 2, which makes 6.
  const Case cases[] = {
      {u"f d rtp rts w1 w2",
       {{u"SM_Bld_House_Foundation_07", 1},
        {u"SM_Bld_House_Door_03", 1},
        {u"SM_Bld_House_RoomTop_07", 1},
        {u"SM_Bld_House_TopRoomSmall_07", 1},
        {u"SM_Bld_House_Window_02", 2},
        {u"SM_Bld_House_Window_04", 16}}},
      {u"F_0 RTL (1,2,3,0);Chimney_05 (0,0,0,0);Room_07;o_o",
       {{u"SM_Bld_House_Foundation_Beams_01", 1},
        {u"SM_Bld_House_RoomTall_06", 1},
        {u"SM_Bld_House_Chimney_05", 1},
        {u"SM_Bld_House_Room_07", 1},
        {u"SM_Bld_House_Window_04", 6}}},
      {u"  ", {}},
  };
  for (const Case& k : cases) EXPECT_EQ(HouseOf(k.data), k.counts) << eng::ToUtf8(k.data);
  // Upper case reads as the abbreviation; the record's pose is the house pose composed with it.
  for (const char16_t* w : {u"w1", u"W1"}) {
    Fresh();
    PK::CrtHouse(root, {10, 0, 0}, 90, w, false, PK::Mat::_01);
    // In the house frame the window stands at (1.5, 5, 1.5). With the house turned 90, its Z runs
    // along world +X and its X along world -Z, so from x 10 it lands at (11.5, 5, -1.5).
    ExpectPose(Pieces().at(0), {11.5f, 5, -1.5f}, 90);
  }
  Fresh();
  EXPECT_THROW(PK::CrtHouse(root, {}, 0, u"(0,0,0,0);Door_09", false, PK::Mat::_01), eng::ArgumentError);
  // The House group is created before the unknown name is found and stays in the scene after the
  // throw.
  EXPECT_EQ(Groups(u"House"), 1);
}

TEST_F(VillageHouses, RoomWindowsFromTheMask) {
  // Mask characters stand for slots in order: o places a window and _ leaves the slot empty. Slots
  // past the end of the mask stay empty too, so three characters give two windows here.
  PK::CrtHouseRoom(root, {}, 0, PK::HouseRoom::Room_07, u"o_o", true, false, PK::Mat::_01);
  auto windows = Named(Pieces(), u"SM_Bld_House_Window_04");
  ASSERT_EQ(windows.size(), 2u);
  // Slot 1 at (x, y, -z) turned 90, slot 3 at (0, y, w); each moved 0.19 along its own forward.
  ExpectPose(windows[0], {1.53f + 0.19f, 1.05f, -0.8f}, 90);
  ExpectPose(windows[1], {0, 1.05f, 2.43f + 0.19f}, 0);

  Fresh();
  PK::CrtHouseRoom(root, {}, 0, PK::HouseRoom::RoomRound_02, u"oooooo", false, true, PK::Mat::_01);
  // The round room has two window slots, so the other four characters of the mask are ignored.
  ASSERT_EQ(Pieces().size(), 3u);
  const auto round = Named(Pieces(), u"SM_Bld_House_RoomRound_02_Snow");
  ASSERT_EQ(round.size(), 1u);
  ExpectPose(round[0], {}, 90);
  const auto roundWindows = Named(Pieces(), u"SM_Bld_House_Window_05_Snow");
  ASSERT_EQ(roundWindows.size(), 2u);
  ExpectPose(roundWindows[0], {1.43f + 0.18f, 1.1f, 0}, 90);

  // Small top rooms tilt slots 1 and 3; foundations have no snow variant.
  Fresh();
  PK::CrtHouseRoom(root, {}, 0, PK::HouseRoom::TopRoomSmall_07, u"oooo", true, false, PK::Mat::_01);
  const auto small = Named(Pieces(), u"SM_Bld_House_Window_04");
  ASSERT_EQ(small.size(), 4u);
  // The index counts from 0, so the even ones are slots 1 and 3, tilted by 15 degrees.
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(small[static_cast<std::size_t>(i)].go->GetTransform()->EulerAngles().x, i % 2 == 0 ? 15 : 0, 1e-3f);
  Fresh();
  // An empty mask passed here means no windows, whereas a text record without a mask gets the full
  // set.
  PK::CrtHouseRoom(root, {}, 0, PK::HouseRoom::Foundation_07, u"", true, true, PK::Mat::_01);
  EXPECT_EQ(Names(Pieces()), std::vector<eng::String>{u"SM_Bld_House_Foundation_07"});
  EXPECT_EQ(Groups(u"Foundation"), 1);
}

// Each exterior piece is moved from its pose by its offset along its own axes; the pieces without one stay there.
TEST_F(VillageHouses, ExteriorPiecesMoveByTheirOffsets) {
  using E = PK::HouseExt;
  const std::map<E, Vector3> offsets = {
      {E::Chimney_04, {0, 0, -0.83f}},  {E::Chimney_05, {-0.425f, 0, 0.373f}}, {E::Door_01, {0, 0, -0.043f}},
      {E::Door_03, {0, 0, 0.95f}},      {E::Door_04, {0, 0, 0.78f}},           {E::Extension_01, {0, 0, 0.95f}},
      {E::Extension_02, {0, 0, 1.685f}}, {E::Window_01, {0, 0, 0.74f}},        {E::Window_04, {0, 0, 0.19f}},
      {E::Window_05, {0, 0, 0.18f}}};
  // Going over the whole enum also covers the pieces not listed above, which must stay exactly at
  // the given pose.
  for (const E ext : eng::EnumValues<E>()) {
    Fresh();
    PK::CrtHouseExt(root, PK::Tf::PR({1, 0, 2}, 90), ext, false, PK::Mat::_01);
    const auto it = offsets.find(ext);
    const Vector3 d = it == offsets.end() ? Vector3::zero : it->second;
    // Turned 90: the piece's own Z is world +X and its own X world -Z.
    ASSERT_EQ(Pieces().size(), 1u);
    // Chimney_05, for example, with its offset (-0.425, 0, 0.373), ends at x 1 + 0.373 and z 2 +
    // 0.425.
    ExpectPose(Pieces()[0], {1 + d.z, d.y, 2 - d.x}, 90);
  }
}

TEST_F(VillageHouses, ByStoreys) {
  struct Case {
    int floorCnt;
    bool isBeam, isWindow, isRoomTall, isTopRoomSmall;
    std::map<eng::String, int> counts;
    Vector3 chimney;
  };
  // A single storey is built on Room_07, the taller houses on Foundation_07. In the three-storey
  // case the small windows add up to 32: 6 of the foundation, 6 for each of three top rooms and 4
  // for each of two small ones. Its chimney is at (2, 3, -1.5) in a storey turned 180, so x and z
  // change sign before the storey's own position is added.
  const Case cases[] = {
      {1, false, false, false, false,
       {{u"SM_Bld_House_Room_07", 1}, {u"SM_Bld_House_Window_04", 6}, {u"SM_Bld_House_Door_03", 1},
        {u"SM_Bld_House_Chimney_03", 1}},
       {2, 1.2f, 0}},
      {1, false, true, false, false,
       {{u"SM_Bld_House_Room_07", 1}, {u"SM_Bld_House_Window_04", 6}, {u"SM_Bld_House_Door_03", 1},
        {u"SM_Bld_House_Chimney_03", 1}, {u"SM_Bld_House_Window_02", 2}},
       {2, 1.2f, 0}},
      // Ground: foundation, door 02, beams, top room, two windows; storey 2 (even) raised, moved back, turned.
      {3, true, true, false, true,
       {{u"SM_Bld_House_Foundation_07", 1}, {u"SM_Bld_House_Door_02", 1}, {u"SM_Bld_House_Foundation_Beams_01", 1},
        {u"SM_Bld_House_RoomTop_07", 3}, {u"SM_Bld_House_Window_02", 4}, {u"SM_Bld_House_TopRoomSmall_07", 2},
        {u"SM_Bld_House_Window_04", 6 + 6 * 3 + 4 * 2}, {u"SM_Bld_House_Chimney_03", 1}},
       {-2, 6.7f + 3, -1.5f + 1.5f}},
      {2, false, false, true, false,
       {{u"SM_Bld_House_Foundation_07", 1}, {u"SM_Bld_House_Door_03", 1}, {u"SM_Bld_House_RoomTall_06", 1},
        {u"SM_Bld_House_RoomTop_07", 1}, {u"SM_Bld_House_Window_04", 6 + 6 + 4}, {u"SM_Bld_House_Chimney_03", 1}},
       {0, 2.7f + 4 - 0.4f, 0}},
  };
  for (const Case& k : cases) {
    Fresh();
    PK::CrtHouse(root, {}, 0, k.floorCnt, k.isBeam, k.isWindow, k.isRoomTall, k.isTopRoomSmall, false, PK::Mat::_01);
    // Both one-storey cases print 1 here; they differ in isWindow, which adds the two Window_02.
    EXPECT_EQ(Counts(), k.counts) << k.floorCnt;
    const auto chimney = Named(Pieces(), u"SM_Bld_House_Chimney_03").at(0);
    testsupport::ExpectNear(chimney.pos, k.chimney, 1e-3f, "chimney");
    EXPECT_EQ(MatOf(chimney.go), PK::GetMat(PK::Mat::_01));
  }
  // Storey groups of the beamed three-storey house; storey 2 has no windows.
  Fresh();
  PK::CrtHouse(root, {}, 0, 3, true, true, false, false, true, PK::Mat::_Variation_02);
  const auto house = root->Find(u"House");
  ASSERT_TRUE(house.Present());
  // One group per storey and nothing beside them: the chimney hangs inside the top storey's group,
  // as the last check shows.
  ASSERT_EQ(house->ChildCount(), 3);
  const auto floor3 = house->Find(u"Floor_3");
  testsupport::ExpectNear(floor3->Position(), {0, 6.7f, -1.5f}, 1e-3f, "Floor_3");
  EXPECT_NEAR(YawDelta(floor3->EulerAngles().y, 180), 0, 1e-2f);
  std::vector<Placed> floor2;
  Collect(house->Find(u"Floor_2"), floor2);
  // The _Snow suffix matters: this house is built with snow, so a search for the plain name would
  // come back empty even if the windows were there.
  EXPECT_TRUE(Named(floor2, u"SM_Bld_House_Window_02_Snow").empty());
  std::vector<Placed> floor3Pieces;
  Collect(floor3, floor3Pieces);
  EXPECT_EQ(Named(floor3Pieces, u"SM_Bld_House_Window_02_Snow").size(), 2u);
  // The chimney keeps its plain name in the snow house.
  EXPECT_EQ(Named(floor3Pieces, u"SM_Bld_House_Chimney_03").size(), 1u);
}

}  // namespace
