/*
 * Checks the buildings that PolyCity lays out: apartment houses and rows, office rows and towers,
 * civic buildings and stations. A test calls a generator on root, then reads back the resulting
 * pieces or groups and compares their names, positions and turns with worked-out values. Root is
 * replaced by a new object whenever a test needs to look at one layout alone, because counts are
 * compared exactly. Where the outcome depends on random choices, the tests either set a seed or
 * feed in a fixed list of draws, so the order in which the generators draw is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/random.hpp"
#include "tests/content/city/city_fixture.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Vector3;
using PC = PolyCity;

// Both comparison helpers go index by index, so expected lists must be in the order in which the
// pieces or groups are returned.
class CityBuildings : public CityFixture {
 protected:
  // The positions of root's groups of that name, and their yaws.
  void ExpectGroups(std::u16string_view name, const std::vector<Vector3>& at, const std::vector<float>& yaws) {
    const auto groups = Groups(name);
    // A fatal assertion leaves only this helper, not the calling test, but it keeps the loop from
    // indexing past the groups. The yaws list must be as long as the list of positions.
    ASSERT_EQ(groups.size(), at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
      testsupport::ExpectNear(groups[i]->Position(), at[i], 1e-4f, "group");
      // Yaws are compared as a difference of headings, since 0 and 360 are the same direction but
      // far apart as numbers.
      EXPECT_NEAR(YawDelta(groups[i]->EulerAngles().y, yaws[i]), 0, 1e-3f) << i;
    }
  }
  // One house of defaults with the given choices.
  struct House {
    // Designated initialisers must name these fields in the order declared here, so moving a field
    // breaks calls to Build that name it along with others.
    int floorCnt = 4;
    PC::Oab oab = PC::Oab::OO;
    PC::ShopSign shopSign = PC::ShopSign::None;
    PC::LargeSign largeSign = PC::LargeSign::None;
    int cover = 0;
    int stair = 0;
    // Door, floor and roof numbers start from 1, whereas cover and stair default to 0. A signed
    // shop with door 0 throws, as HouseChoicesBroughtIntoRange checks.
    int door = 1;
    int floor = 1;
    int roof = 1;
    bool isCorner = false;
    bool isShop = false;
    bool isFireEscape = false;
    bool isRoofAccess = false;
  };
  std::vector<Piece> Build(const House& h) {
    // A new root for each house keeps the pieces of earlier houses out of the result, so one test
    // can build several.
    root = eng::SceneObject::Create(u"City")->GetTransform();
    // The house stands at the origin with no turn, so expected positions can be read directly as
    // offsets within the house.
    PC::CrtApartment(root, {}, 0, h.floorCnt, h.oab, h.shopSign, h.largeSign, h.cover, h.stair, h.door, h.floor, h.roof,
                     h.isCorner, h.isShop, h.isFireEscape, h.isRoofAccess, PC::Mat::_01_A);
    return Pieces();
  }
  static void ExpectAt(const std::vector<Piece>& pieces, std::u16string_view name, std::vector<Vector3> at) {
    const auto found = Named(pieces, name);
    // Comparing the count first means that a missing or a duplicated piece fails, not just a
    // misplaced one.
    ASSERT_EQ(found.size(), at.size()) << eng::ToUtf8(name);
    for (std::size_t i = 0; i < at.size(); ++i) testsupport::ExpectNear(found[i].pos, at[i], 1e-4f, "piece");
  }
};

TEST_F(CityBuildings, ApartmentRowsSpacing) {
  struct Case {
    bool isL;
    bool isStair;
    std::vector<float> c;
    std::vector<float> yaws;
  };
  // The corner house takes 5 of the 25 units, the others 5 each, or 10 with stairs. Without isL
  // the corner comes first and a house's frame stands at the far end of its span: with stairs,
  // spans 5 to 15 and 15 to 25 give 15 and 25. With isL the frames stand at the near end, 0 and
  // 10, and the corner comes last, at 25.
  const Case cases[] = {{false, false, {0, 10, 15, 20, 25}, {180, 270, 270, 270, 270}},
                        {false, true, {0, 15, 25}, {180, 270, 270}},
                        {true, false, {0, 5, 10, 15, 25}, {90, 90, 90, 90, 0}},
                        {true, true, {0, 10, 25}, {90, 90, 0}}};
  for (const Case& k : cases) {
    root = eng::SceneObject::Create(u"City")->GetTransform();
    PC::CrtRndApartments(root, {}, 0, 25, k.isL, k.isStair);
    std::vector<Vector3> at;
    for (const float c : k.c) at.push_back({0, 0, c});
    ExpectGroups(u"Apartment", at, k.yaws);
  }
  root = eng::SceneObject::Create(u"City")->GetTransform();
  // A corner of 5 leaves 5 units, too short for a house with stairs, and then the row stays empty,
  // without even the corner.
  PC::CrtRndApartments(root, {}, 0, 10, false, true);
  EXPECT_TRUE(Groups(u"Apartment").empty());
}

TEST_F(CityBuildings, OneSeedLaysOutTheSameStreetTwice) {
  std::vector<std::vector<Piece>> runs;
  for (int run = 0; run < 2; ++run) {
    // The seed is set inside the loop so that both runs start from the same random state. The
    // three generators draw from one stream, so a change in how much the first draws also shifts
    // the later ones.
    eng::Random::InitState(7);
    root = eng::SceneObject::Create(u"City")->GetTransform();
    PC::CrtRndApartments(root, {}, 0, 40, false, true);
    PC::CrtRndOffices(root, {30, 0, 0}, 0, 60, true, true, nullptr, PC::Mat::_02_A);
    PC::CrtPark(root, {60, 0, 0}, 0, PC::Park5x5, false, PC::Mat::_01_A);
    runs.push_back(Pieces());
  }
  ASSERT_EQ(runs[0].size(), runs[1].size());
  // Two empty or tiny layouts would match trivially; this makes sure there is something to
  // compare.
  ASSERT_GT(runs[0].size(), 100u);
  for (std::size_t i = 0; i < runs[0].size(); ++i) {
    EXPECT_EQ(runs[0][i].name, runs[1][i].name) << i;
    testsupport::ExpectNear(runs[0][i].pos, runs[1][i].pos, 1e-5f, "same place");
  }
}

TEST_F(CityBuildings, HouseChoicesBroughtIntoRange) {
  // For a shop that is not on a corner, doors 3 and 9 both come out as shop 2, while 6 is kept. On
  // a corner, door 4 becomes corner shop 2.
  ExpectAt(Build({.door = 3, .isShop = true}), u"SM_Bld_Shop_02", {{0, 0, 0}});
  ExpectAt(Build({.door = 9, .isShop = true}), u"SM_Bld_Shop_02", {{0, 0, 0}});
  ExpectAt(Build({.door = 6, .isShop = true}), u"SM_Bld_Shop_06", {{0, 0, 0}});
  ExpectAt(Build({.door = 4, .isCorner = true, .isShop = true}), u"SM_Bld_Shop_Corner_02", {{0, 0, 0}});
  // The cover follows the kind of house too: a corner shop turns 2 into cover 5, while a straight
  // shop turns 5 into cover 4. Straight covers hang at x -2.5, the middle of a house 5 wide.
  ExpectAt(Build({.cover = 2, .isCorner = true, .isShop = true}), u"SM_Bld_Shop_Cover_05", {{0, 3.5f, 0}});
  ExpectAt(Build({.cover = 5, .isShop = true}), u"SM_Bld_Shop_Cover_04", {{-2.5f, 3.5f, 0}});
  ExpectAt(Build({.cover = 3}), u"SM_Bld_Cover_01", {{-2.5f, 3.5f, 0}});
  ExpectAt(Build({.cover = 2}), u"SM_Bld_Cover_02", {{-2.5f, 3.5f, 0.2f}});
  // Stairs 3 set the house 1.5 lower and 5 back; the stairs stay at the house origin.
  const auto low = Build({.stair = 3});
  ExpectAt(low, u"SM_Bld_Apartment_Door_01", {{0, -1.5f, -5}});
  ExpectAt(low, u"SM_Bld_Apartment_Stairs_03", {{0, 0, 0}});
  // On a corner, stairs 2 raise the door by 1.5 and move it to (-5, -5), while the stairs stay at
  // ground height, 10 back.
  const auto corner = Build({.stair = 2, .isCorner = true});
  ExpectAt(corner, u"SM_Bld_Apartment_Stairs_Corner_01", {{0, 0, -10}});
  ExpectAt(corner, u"SM_Bld_Apartment_Door_Corner_01", {{-5, 1.5f, -5}});
  // A door number of 0 or less reaches before the sign tables: an error, not a read outside them.
  EXPECT_THROW(Build({.shopSign = PC::ShopSign::Bar, .door = 0, .isShop = true}), eng::ArgumentOutOfRange);
}

TEST_F(CityBuildings, StoreysRoofFireEscapesAndHatch) {
  const auto pieces =
      Build({.floorCnt = 4, .floor = 5, .roof = 3, .isCorner = true, .isFireEscape = true, .isRoofAccess = true});
  // Floor number 5 comes out as corner variant 2. The ground floor fills 0 to 3, so four floors
  // leave three upper storeys at 3, 6 and 9, and the roof lies at 4 x 3 = 12.
  ExpectAt(pieces, u"SM_Bld_Apartment_Corner_02", {{0, 3, 0}, {0, 6, 0}, {0, 9, 0}});
  ExpectAt(pieces, u"SM_Bld_Apartment_Roof_Corner_03", {{0, 12, 0}});
  // Fire escapes go on the upper storeys only, with different pieces for the lowest, middle and
  // top. A corner house has a second set at z -5, turned by 90.
  ExpectAt(pieces, u"SM_Bld_FireEscape_03", {{0, 3, 0}, {0, 3, -5}});
  ExpectAt(pieces, u"SM_Bld_FireEscape_02", {{0, 6, 0}, {0, 6, -5}});
  ExpectAt(pieces, u"SM_Bld_FireEscape_01", {{0, 9, 0}, {0, 9, -5}});
  EXPECT_NEAR(YawDelta(Named(pieces, u"SM_Bld_FireEscape_01")[1].yaw, 90), 0, 1e-3f);
  // The hatch sits 0.5 above the roof at 12, in the middle of the 5 by 5 footprint.
  ExpectAt(pieces, u"SM_Bld_Roof_Access_01", {{-2.5f, 12.5f, -2.5f}});
  // A single floor has no upper storey, so the roof rests directly on the ground floor at 3.
  ExpectAt(Build({.floorCnt = 1}), u"SM_Bld_Apartment_Roof_01", {{0, 3, 0}});
}

TEST_F(CityBuildings, CashMachinesAndPosters) {
  // The scripted source is declared before the scope that installs it, so it is destroyed after
  // the scope ends.
  eng::ScriptedRandom draws{0, 0, 0, 0};
  eng::ScopedRandomSource scope(draws);
  // With stairs 2 the place of the cash machine goes to a second poster.
  const auto twoPosters = Build({.oab = PC::Oab::AB, .stair = 2});
  EXPECT_EQ(Named(twoPosters, u"SM_Prop_Poster_Frame_01").size(), 2u);
  EXPECT_EQ(Named(twoPosters, u"SM_Prop_Poster_01").size(), 2u);
  EXPECT_TRUE(Named(twoPosters, u"SM_Prop_ATM_01").empty());
  const auto mixed = Build({.oab = PC::Oab::AB});
  // The machine and the poster stand 1.9 to either side of the house's middle at -2.5.
  ExpectAt(mixed, u"SM_Prop_ATM_01", {{-0.6f, 1.5f, 0.3f}});
  ExpectAt(mixed, u"SM_Prop_Poster_Frame_01", {{-4.4f, 1, 0.1f}});
  // Three draws for the three posters of the two houses so far; the count is read before the shop
  // below is built.
  EXPECT_EQ(draws.Draws(), 3u);
  EXPECT_TRUE(Named(Build({.oab = PC::Oab::AB, .isShop = true}), u"SM_Prop_ATM_01").empty());
}

TEST_F(CityBuildings, ShopSignsAndLargeSigns) {
  const auto bar = Build({.shopSign = PC::ShopSign::Bar, .door = 4, .isShop = true});
  // The sign hangs 0.335 below its bracket and 1.22 in front of it, which puts the bracket at z
  // -0.27.
  ExpectAt(bar, u"SM_Prop_Sign_Bar_01", {{-2.5f, 2.73f - 0.335f, 0.95f}});
  ExpectAt(bar, u"SM_Prop_Sign_Attachment_03", {{-2.5f, 2.73f, 0.95f - 1.22f}});
  const auto covered = Build({.shopSign = PC::ShopSign::Pizza, .cover = 2, .isShop = true});
  // Over a cover the sign moves forward to z 3.22 and needs no bracket.
  ExpectAt(covered, u"SM_Prop_Sign_Pizza_01", {{-2.5f, 3.2f - 0.33f, 3.22f}});
  EXPECT_TRUE(Named(covered, u"SM_Prop_Sign_Attachment_03").empty());
  const auto hotel = Build({.shopSign = PC::ShopSign::Hotel, .isShop = true});
  ExpectAt(hotel, u"SM_Prop_Sign_Attachment_02", {{-0.7f, 6.5f, 0}});
  ExpectAt(hotel, u"SM_Prop_Sign_Hotel_01", {{-1, 4.5f, 0.5f}});
  const auto bowling = Build({.largeSign = PC::LargeSign::Bowling});
  ExpectAt(bowling, u"SM_Prop_LargeSign_BowlingBall_01", {{-2.5f, 6, 2.3f}});
  EXPECT_EQ(Named(bowling, u"SM_Prop_LargeSign_BowlingPin_01").size(), 3u);
  // The sign stands 1 in front of the frame at z 0.5, hence 1.5. A fire escape takes its place, so
  // the same choice then gives no large sign.
  ExpectAt(Build({.largeSign = PC::LargeSign::Soda}), u"SM_Prop_LargeSign_Soda_01", {{-2.5f, 6, 1.5f}});
  EXPECT_TRUE(
      Named(Build({.largeSign = PC::LargeSign::Soda, .isFireEscape = true}), u"SM_Prop_LargeSign_Soda_01").empty());
}

// Each large sign in the frame (-2.5, 6, 0.5) of the house at its position and rotation, its bracket at
// (-2.5, 6, -0.5); the bowling sign is a ball and three pins turned about Z.
TEST_F(CityBuildings, LargeSignPoses) {
  using LS = PC::LargeSign;
  // Position and Euler angles in degrees, relative to the sign frame: the first bowling pin's
  // (1.5, 2.6, 0.8) ends up at (-1, 8.6, 1.3).
  struct Pose {
    const char16_t* name;
    Vector3 at;
    Vector3 euler;
  };
  struct Case {
    LS sign;
    std::vector<Pose> poses;
  };
  const Case cases[] = {
      {LS::Beer, {{u"SM_Prop_LargeSign_Beer_01", {0, 0, 1}, {0, 0, 30}}}},
      {LS::Bottle, {{u"SM_Prop_LargeSign_Bottle_01", {0, 0, 0.9f}, {0, 0, 30}}}},
      {LS::Bowling,
       {{u"SM_Prop_LargeSign_BowlingBall_01", {0, 0, 1.8f}, {0, 0, 0}},
        {u"SM_Prop_LargeSign_BowlingPin_01", {1.5f, 2.6f, 0.8f}, {0, 0, 0}},
        {u"SM_Prop_LargeSign_BowlingPin_01", {-0.5f, 2.4f, 0.8f}, {0, 0, 20}},
        {u"SM_Prop_LargeSign_BowlingPin_01", {-2.5f, 1.3f, 0.8f}, {0, 0, 60}}}},
      {LS::Burger, {{u"SM_Prop_LargeSign_Burger_01", {0, 0, 1.8f}, {0, 0, 30}}}},
      {LS::Coffee, {{u"SM_Prop_LargeSign_Coffee_01", {0.3f, -0.6f, 0.8f}, {0, 0, 30}}}},
      {LS::Donut, {{u"SM_Prop_LargeSign_Donut_01", {0, 0, 0.7f}, {90, 0, 0}}}},
      {LS::Guitar, {{u"SM_Prop_LargeSign_Guitar_01", {0.7f, -1.2f, 0.2f}, {0, 0, 30}}}},
      {LS::Hotdog, {{u"SM_Prop_LargeSign_Hotdog_01", {0, 0, 0}, {60, 90, 90}}}},
      {LS::Icecream, {{u"SM_Prop_LargeSign_Icecream_01", {0, 0, 0.7f}, {15, 0, 30}}}},
      {LS::Lollypop, {{u"SM_Prop_LargeSign_Lollypop_01", {0, 0, 0.2f}, {0, 0, 30}}}},
      {LS::Milkshake, {{u"SM_Prop_LargeSign_Milkshake_01", {0, 0, 0.8f}, {0, 0, 30}}}},
      {LS::Noodles, {{u"SM_Prop_LargeSign_Noodles_01", {0.3f, -1, 0.9f}, {10, 0, 30}}}},
      {LS::Pizza, {{u"SM_Prop_LargeSign_Pizza_01", {0, 0.5f, 0}, {90, 0, 0}}}},
      {LS::Popcorn, {{u"SM_Prop_LargeSign_Popcorn_01", {0, 0.1f, 0.9f}, {5, 0, 30}}}},
      {LS::Soda, {{u"SM_Prop_LargeSign_Soda_01", {0, 0, 1}, {0, 0, 30}}}},
      {LS::Taco, {{u"SM_Prop_LargeSign_Taco_01", {0.3f, -0.6f, 0.6f}, {-30, 90, 0}}}},
  };
  // A sign added to the enumeration without a row in the table fails here instead of going
  // untested.
  ASSERT_EQ(std::size(cases) + 1, eng::EnumValues<LS>().size());  // every sign but None
  const Vector3 frame(-2.5f, 6, 0.5f);
  for (const Case& k : cases) {
    const auto pieces = Build({.largeSign = k.sign});
    const std::string what = eng::ToUtf8(eng::EnumName(k.sign));
    ExpectAt(pieces, u"SM_Prop_Sign_Attachment_03", {{-2.5f, 6, -0.5f}});
    std::vector<Piece> signs;
    // Picking by prefix rather than by the expected name also catches a large sign that should not
    // be there.
    for (const Piece& p : pieces)
      if (p.name.starts_with(u"SM_Prop_LargeSign_")) signs.push_back(p);
    ASSERT_EQ(signs.size(), k.poses.size()) << what;
    for (std::size_t i = 0; i < signs.size(); ++i) {
      EXPECT_EQ(signs[i].name, k.poses[i].name) << what;
      testsupport::ExpectNear(signs[i].pos, frame + k.poses[i].at, 1e-4f, what.c_str());
      const eng::Quaternion turn = eng::Quaternion::Euler(k.poses[i].euler);
      // Rotations are compared by the angle between them, because different Euler triples can
      // describe the same turn.
      EXPECT_LT(eng::Quaternion::Angle(signs[i].go->GetTransform()->Rotation(), turn), 0.5f) << what << " " << i;
    }
  }
}

// Widths of an office row: a span in the table is filled by one of its choices; a longer one draws a width first.
TEST_F(CityBuildings, OfficeRowWidths) {
  struct Case {
    float len;
    std::vector<float> draws;
    std::vector<float> z;
  };
  // A tile is 5 long and one tile stays free between offices. In the first case 2+1+2+1+2 = 8
  // tiles, giving starts at 0, 15 and 30. In the second, 12-3-1 = 8 tiles remain for "3 4", so 0,
  // 20 and 40. In the third, 12-2-1 = 9 remain, and a width of 4 leaves 9-4-1 = 4, so 0, 15 and
  // 40; 0.99 is fifth because the first width and that office's three draws come before it.
  const Case cases[] = {
      // Choice "2 2 2" of eight tiles; each office draws floors, floor variant and material.
      {40, {0.9f, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 15, 30}},
      // Twelve tiles: a width of 3 (kind, floors, variant, material), then row 8 gives "3 4".
      {60, {0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 20, 40}},
      // A first width of 2 leaves nine tiles, which no row holds: a width of 4 is drawn, then row 4.
      {60, {0, 0, 0, 0, 0.99f, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 15, 40}},
      {5, {0.5f, 0, 0, 0, 0}, {0}},
  };
  for (const Case& k : cases) {
    root = eng::SceneObject::Create(u"City")->GetTransform();
    eng::ScriptedRandom draws;
    for (const float d : k.draws) draws.Push(d);
    {
      eng::ScopedRandomSource scope(draws);
      PC::CrtRndOffices(root, {}, 0, k.len, true, false, nullptr, PC::Mat::_01_A);
    }
    // A leftover value would mean that a draw was skipped, which shifts the choices after it.
    EXPECT_EQ(draws.Remaining(), 0u) << k.len;
    std::vector<Vector3> at;
    std::vector<float> yaws;
    for (const float z : k.z) {
      at.push_back({0, 0, z});
      yaws.push_back(90);
    }
    ExpectGroups(u"Office", at, yaws);
  }
  // Without isL an office's frame stands at the far end of its span.
  root = eng::SceneObject::Create(u"City")->GetTransform();
  eng::ScriptedRandom draws{0, 0, 0, 0, 0, 0, 0, 0, 0};
  {
    eng::ScopedRandomSource scope(draws);
    PC::CrtRndOffices(root, {}, 0, 40, false, true, nullptr, PC::Mat::_01_A);
  }
  // Widths 3 and 4 with a free tile between them fill the eight tiles: spans 0 to 15 and 20 to 40,
  // with the frames at 15 and 40.
  ExpectGroups(u"Office", {{0, 0, 15}, {0, 0, 40}}, {270, 270});
  const auto walk = Named(Pieces(), u"SM_Env_Sidewalk_01");
  EXPECT_EQ(walk.size(), 32u);  // four tiles across (the widest office), eight along
}

TEST_F(CityBuildings, OfficeTowerStacks) {
  PC::CrtOffice(root, {}, 0, PC::Office::Round_2, 10, 1, PC::Mat::_01_A);
  auto pieces = Pieces();
  ExpectAt(pieces, u"SM_Bld_OfficeRound_Base_01", {{-10, 0, -10}});
  // Ten floors fit one base and three pieces of three floors. The pieces are 8.95 high, so the
  // roof lies at 6.18 + 3 x 8.95 = 33.03.
  ExpectAt(pieces, u"SM_Bld_OfficeRound_04", {{-10, 6.18f, -10}, {-10, 15.13f, -10}, {-10, 24.08f, -10}});
  ExpectAt(pieces, u"SM_Bld_OfficeRound_Roof_01", {{-10, 33.03f, -10}});
  root = eng::SceneObject::Create(u"City")->GetTransform();
  PC::CrtOffice(root, {}, 0, PC::Office::Old_Large, 5, 2, PC::Mat::_01_A);
  pieces = Pieces();
  // Floors are 3 high here and the pieces start at 6, so five floors need three of them and put
  // the roof at 15.
  ExpectAt(pieces, u"SM_Bld_OfficeOld_Large_Floor_01", {{0, 6, 0}, {0, 9, 0}, {0, 12, 0}});
  ExpectAt(pieces, u"SM_Bld_OfficeOld_Large_Roof_01", {{0, 15, 0}});
  root = eng::SceneObject::Create(u"City")->GetTransform();
  PC::CrtOffice(root, {}, 0, PC::Office::Square, 7, 1, PC::Mat::_01_A);
  // Seven floors are the base plus two pieces of three, 9 apart in height.
  ExpectAt(Pieces(), u"SM_Bld_OfficeSquare_02", {{0, 3.52f, 0}, {0, 12.52f, 0}});
}

TEST_F(CityBuildings, CivicBuildingsAndStations) {
  // The buildings share one root and overlap, which does no harm because pieces are looked up by
  // name.
  PC::CrtBuilding(root, {}, 0, PC::Building::CityHall_01, true, PC::Mat::_01_A);
  PC::CrtBuilding(root, {}, 0, PC::Building::OfficeOld_Small_01, false, PC::Mat::_01_A);
  PC::CrtBuilding(root, {}, 0, PC::Building::OfficeOld_Large_02, false, PC::Mat::_01_A);
  PC::CrtStation(root, {}, 0, PC::StationSign::Police, true, true, true, false, true, PC::Mat::_01_A);
  const auto pieces = Pieces();
  ExpectAt(pieces, u"SM_Bld_CityHall_01", {{-10, 0, 10}});
  ExpectAt(pieces, u"SM_Bld_OfficeOld_Small_01", {{0, 0, 10}});
  ExpectAt(pieces, u"SM_Bld_OfficeOld_Large_02", {{0, 0, 15}});
  ExpectAt(pieces, u"SM_Prop_Sign_Police_01", {{-1.05f, 5, 15}});
  ExpectAt(pieces, u"SM_Bld_Station_01", {{-5, 0, 15}});
  // Here there are two wings, both 9 from the station: one back along the street, the other out to
  // the side.
  ExpectAt(pieces, u"SM_Bld_Station_03", {{-5, 0, 6}, {-14, 0, 15}});
}

// The station's frame sits 5 to the side, then 15 along with the wing on its own side, else 5; one wing each.
TEST_F(CityBuildings, StationFramesByTheirSideAndWing) {
  struct Case {
    bool isL, isStationL, isStationR;
    Vector3 station, wing;
  };
  // The side gives x: -5 with isL, otherwise 5. The wing is 9 away along z, back from 15 to 6 or
  // on from 5 to 14.
  const Case cases[] = {{false, false, true, {5, 0, 15}, {5, 0, 6}},
                        {false, true, false, {5, 0, 5}, {5, 0, 14}},
                        {true, false, true, {-5, 0, 5}, {-5, 0, 14}},
                        {true, true, false, {-5, 0, 15}, {-5, 0, 6}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.isL << k.isStationL << k.isStationR);
    // A new root for each case, since exactly one station and one wing are expected.
    root = eng::SceneObject::Create(u"City")->GetTransform();
    PC::CrtStation(root, {}, 0, PC::StationSign::Hospital, false, k.isStationL, false, k.isStationR, k.isL,
                   PC::Mat::_01_A);
    const auto pieces = Pieces();
    ExpectAt(pieces, u"SM_Bld_Station_02", {k.station});
    ExpectAt(pieces, u"SM_Bld_Station_03", {k.wing});
    // The sign 3.95 ahead of the station and 5 up.
    const Vector3 ahead = k.isL ? Vector3(3.95f, 5, 0) : Vector3(-3.95f, 5, 0);
    ExpectAt(pieces, u"SM_Prop_Sign_Hospital_01", {k.station + ahead});
  }
}

}  // namespace
