#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/math/random.hpp"
#include "tests/content/city/city_fixture.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Vector3;
using Tile = PolyCity::Tile;
using RJ = PolyCity::RoadJunction;

class CityStreets : public CityFixture {};

// Relies on SetUp having run TilePfDicInit. The entry is compared with what Resources::Load
// returns for the full path, so a tile keyed to the wrong template fails even when the size is
// right.
TEST_F(CityStreets, TileTableHoldsEveryTileTemplate) {
  ASSERT_EQ(PolyCity::TilePfDic.size(), 34u);
  EXPECT_EQ(PolyCity::TilePfDic.at(Tile::Sidewalk_Dip_01),
            eng::Resources::Load<eng::SceneObject>(u"PolygonCity/Prefabs/Environments/SM_Env_Sidewalk_Dip_01"));
}

// Each tile covers its cell whichever corner its pivot sits at; the pivot lands at the corner the tile names.
TEST_F(CityStreets, TilesCoverTheirCells) {
  struct Case {
    Tile tile;
    Vector3 pivot;
  };
  // With position, offset and turns all zero the cell is centred on the origin, so a pivot at
  // (±2.5, 0, 2.5) is one of its front corners: negative x is the left one, positive x the right
  // one.
  const Case cases[] = {{Tile::GrassPath_T_01, {-2.5f, 0, 2.5f}},
                        {Tile::Grass_01, {2.5f, 0, 2.5f}},
                        {Tile::Sidewalk_01, {2.5f, 0, 2.5f}},
                        {Tile::Bridge_Edge_01, {-2.5f, 0, 2.5f}}};
  for (const Case& k : cases) {
    PolyCity::CrtTile(root, {}, {}, 0, {k.tile, 0}, nullptr);
    // Tiles of earlier cases stay under root. Collect returns pieces in creation order, so the
    // last one is the tile just laid.
    const Piece piece = Pieces().back();
    testsupport::ExpectNear(piece.pos, k.pivot, 1e-4f, "pivot");
    EXPECT_NEAR(piece.centre.x, 0, 1e-4f);
    EXPECT_NEAR(piece.centre.z, 0, 1e-4f);
  }
  for (const Tile t : eng::EnumValues<Tile>()) {
    // The offset is given in the heading's frame, not the world's. At heading 90 local +X points
    // along world -Z, so (5, 0, 0) from (10, 0, 20) puts the cell centre at (10, 15). The tile's
    // own turn of 90 comes on top and must leave the centre where it is, for every Tile value.
    PolyCity::CrtTile(root, {10, 0, 20}, {5, 0, 0}, 90, {t, 90}, nullptr);
    const Piece piece = Pieces().back();
    EXPECT_NEAR(piece.centre.x, 10, 1e-3f) << eng::ToUtf8(piece.name);
    EXPECT_NEAR(piece.centre.z, 15, 1e-3f) << eng::ToUtf8(piece.name);
  }
}

TEST_F(CityStreets, RoadRunsAndTheirPoles) {
  struct Case {
    float len;
    int pieces;
  };
  // A leftover half tile adds no piece: 12.5 is two and a half tiles and lays two, 2.5 is half a
  // tile and lays none. A negative length lays nothing as well.
  for (const Case& k : {Case{32, 6}, Case{12.5f, 2}, Case{2.5f, 0}, Case{-10, 0}}) {
    // Groups looks at the direct children of root, so without a new root the roads of the previous
    // case would be counted again.
    root = eng::SceneObject::Create(u"City")->GetTransform();
    PolyCity::CrtRoads(root, {0, 0, 0}, 90, k.len, PolyCity::Road2, PolyCity::Mat::_01_A, PolyCity::MatRoad::_01);
    const auto roads = Groups(u"Road");
    ASSERT_EQ(static_cast<int>(roads.size()), k.pieces) << k.len;
    // Heading 90 runs along +X, so piece i starts at x = 5i.
    for (int i = 0; i < k.pieces; ++i)
      testsupport::ExpectNear(roads[static_cast<std::size_t>(i)]->Position(), {5.0f * static_cast<float>(i), 0, 0},
                              1e-4f, "piece");
  }
  // Of the six pieces of 32, only piece 3 has a pole, on the right (OA).
  root = eng::SceneObject::Create(u"City")->GetTransform();
  // The same length at heading 0, so piece 3 starts at z = 3 * 5 = 15. The pole stands at x = 6,
  // one unit inside the right sidewalk tile, which spans 5 to 10, and its yaw is the opposite of
  // the left pole's 90.
  PolyCity::CrtRoads(root, {}, 0, 32, PolyCity::Road2, PolyCity::Mat::_01_A, PolyCity::MatRoad::_01);
  const auto poles = Named(Pieces(), u"SM_Prop_LightPole_Base_01");
  ASSERT_EQ(poles.size(), 1u);
  testsupport::ExpectNear(poles[0].pos, {6, 0, 15}, 1e-4f, "pole");
  EXPECT_NEAR(YawDelta(poles[0].yaw, 270), 0, 1e-3f);
}

TEST_F(CityStreets, RoadPieceCrossSection) {
  // AA asks for a pole on both sides, the left one created first. They stand at the start of the
  // piece, z = 0, while the tile centres lie half a tile further on at z = 2.5.
  PolyCity::CrtRoad(root, {}, 0, PolyCity::Oaa::AA, PolyCity::Road2, PolyCity::Mat::_01_A, PolyCity::MatRoad::_02);
  const std::vector<Piece> pieces = Pieces();
  const auto poles = Named(pieces, u"SM_Prop_LightPole_Base_01");
  ASSERT_EQ(poles.size(), 2u);
  testsupport::ExpectNear(poles[0].pos, {-6, 0, 0}, 1e-4f, "AO pole");
  EXPECT_NEAR(YawDelta(poles[0].yaw, 90), 0, 1e-3f);
  testsupport::ExpectNear(poles[1].pos, {6, 0, 0}, 1e-4f, "OA pole");
  const eng::Color road = PolyCity::GetMatRoad(PolyCity::MatRoad::_02)->GetColor();
  // Four tiles of 5 span -10 to 10 across the road, which puts their centres at -7.5, -2.5, 2.5
  // and 7.5.
  const float xs[] = {-7.5f, -2.5f, 2.5f, 7.5f};
  int i = 0;
  for (const Piece& p : pieces) {
    // The pole parts are SM_Prop_ templates in the same list. Skipping them keeps i in step with
    // the entries of Road2.
    if (!p.name.starts_with(u"SM_Env_")) continue;
    // Must stop the test before i is used, as it indexes both xs and Road2.
    ASSERT_LT(i, 4);
    EXPECT_EQ(p.name, u"SM_Env_" + eng::EnumName(PolyCity::Road2[static_cast<std::size_t>(i)].first));
    EXPECT_NEAR(YawDelta(p.yaw, PolyCity::Road2[static_cast<std::size_t>(i)].second), 0, 1e-3f);
    // The height is compared with itself, so just x and z are checked here.
    testsupport::ExpectNear(p.centre, {xs[i], p.centre.y, 2.5f}, 1e-4f, "tile");
    // The sidewalk tiles at both ends take the road material too, not the Mat argument.
    EXPECT_EQ(ColorOf(p), road);
    ++i;
  }
  // Without this a piece that laid too few tiles would pass, since the loop checks just what it
  // finds.
  EXPECT_EQ(i, 4);
}

// Each cross section lays its tiles side by side from the left, each with its own turn.
TEST_F(CityStreets, CrossSectionsLayTheirTilesFromTheLeft) {
  struct Case {
    const char* list;
    const PolyCity::Types& types;
    std::vector<std::pair<const char16_t*, float>> tiles;
  };
  const Case cases[] = {
      {"Road2", PolyCity::Road2, {{u"Sidewalk_Straight_01", 90}, {u"Road_01", 180}, {u"Road_01", 0},
                                  {u"Sidewalk_Straight_01", -90}}},
      {"RoadCross2", PolyCity::RoadCross2, {{u"Sidewalk_Dip_01", 90}, {u"Road_Crossing_01", 90},
                                            {u"Road_Crossing_01", 90}, {u"Sidewalk_Dip_01", -90}}},
      {"Road4", PolyCity::Road4, {{u"Sidewalk_Straight_01", 90}, {u"Road_01", 180}, {u"Road_YellowLines_02", 0},
                                  {u"Road_YellowLines_02", 180}, {u"Road_01", 0}, {u"Sidewalk_Straight_01", -90}}},
      {"RoadCross4", PolyCity::RoadCross4, {{u"Sidewalk_Dip_01", 90}, {u"Road_Crossing_01", 90},
                                            {u"Road_Crossing_01", 90}, {u"Road_Crossing_01", 90},
                                            {u"Road_Crossing_01", 90}, {u"Sidewalk_Dip_01", -90}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.list);
    root = eng::SceneObject::Create(u"City")->GetTransform();
    // OO leaves out the poles, so the pieces are the tiles alone and can be matched to the
    // expected list by index.
    PolyCity::CrtRoad(root, {}, 0, PolyCity::Oaa::OO, k.types, PolyCity::Mat::_01_A, PolyCity::MatRoad::_01);
    const std::vector<Piece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), k.tiles.size());
    // Centre of the leftmost tile when the row is centred on x = 0: -7.5 for four tiles, -12.5 for
    // six.
    const float left = -2.5f * static_cast<float>(k.tiles.size() - 1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].name, u"SM_Env_" + eng::String(k.tiles[i].first)) << i;
      EXPECT_NEAR(YawDelta(pieces[i].yaw, k.tiles[i].second), 0, 1e-3f) << i;
      testsupport::ExpectNear(pieces[i].centre, {left + 5.0f * static_cast<float>(i), pieces[i].centre.y, 2.5f},
                              1e-4f, "tile");
    }
  }
}

TEST_F(CityStreets, JunctionOfFourRoads) {
  PolyCity::CrtRoadJunction(root, {}, 0, 1, RJ::Road, RJ::Road, RJ::Road, RJ::Road, PolyCity::Mat::_01_A,
                            PolyCity::MatRoad::_01);
  const auto counts = Counts();
  // One tile for the centre and one for the strip on each of the four sides. Looking up with at()
  // makes a missing name fail the test; the pole lights further down are expected to be absent, so
  // they go through count() instead.
  EXPECT_EQ(counts.at(u"SM_Env_Road_Bare_01"), 5);
  EXPECT_EQ(counts.at(u"SM_Env_Sidewalk_Corner_01"), 4);
  EXPECT_EQ(counts.at(u"SM_Prop_LightPole_Base_01"), 4);
  EXPECT_EQ(counts.at(u"SM_Prop_LightPole_Box_01"), 4);
  EXPECT_EQ(counts.at(u"SM_Prop_LightPole_Arm_01"), 4);
  EXPECT_EQ(counts.count(u"SM_Prop_LightPole_Lights_01"), 0u);
  const auto bare = Named(Pieces(), u"SM_Env_Road_Bare_01");
  // The centre, then the strip of each side l, f, r, b around it, turned e - 90.
  const Vector3 cells[] = {{0, 0, 7.5f}, {-5, 0, 7.5f}, {0, 0, 12.5f}, {5, 0, 7.5f}, {0, 0, 2.5f}};
  // The sides l, f, r, b have turns e = 0, 90, 180 and 270, so e - 90 gives 270, 0, 90 and 180.
  // The leading 0 belongs to the centre tile.
  const float yaws[] = {0, 270, 0, 90, 180};
  for (std::size_t i = 0; i < 5; ++i) {
    testsupport::ExpectNear(bare[i].centre, {cells[i].x, bare[i].centre.y, cells[i].z}, 1e-4f, "cell");
    EXPECT_NEAR(YawDelta(bare[i].yaw, yaws[i]), 0, 1e-3f) << i;
  }
}

// The corner cell between two sides follows the pair; n = 2 centres the square one tile ahead.
TEST_F(CityStreets, JunctionCornersAndStrips) {
  PolyCity::CrtRoadJunction(root, {}, 0, 2, RJ::Sidewalk, RJ::Crosswalk, RJ::Road, RJ::Sidewalk, PolyCity::Mat::_01_A,
                            PolyCity::MatRoad::_01);
  const auto counts = Counts();
  // Two by two tiles fill the square. The crosswalk in front and the road on the right then give
  // strips of two tiles each, the crossings and Road_01 counted next.
  EXPECT_EQ(counts.at(u"SM_Env_Road_Bare_01"), 4);
  EXPECT_EQ(counts.at(u"SM_Env_Road_Crossing_01"), 2);
  EXPECT_EQ(counts.at(u"SM_Env_Road_01"), 2);
  EXPECT_EQ(counts.at(u"SM_Env_Sidewalk_Straight_01"), 5);  // two strips of two and the road's corner
  EXPECT_EQ(counts.at(u"SM_Env_Sidewalk_Dip_01"), 1);
  EXPECT_EQ(counts.at(u"SM_Env_Sidewalk_Dip_Corner_01"), 1);
  EXPECT_EQ(counts.at(u"SM_Env_Sidewalk_Corner_02"), 1);
  // Two of the four sides, f and r, are not sidewalks, and two poles stand. With four roads there
  // are four.
  EXPECT_EQ(counts.at(u"SM_Prop_LightPole_Base_01"), 2);
  EXPECT_EQ(counts.at(u"SM_Prop_LightPole_Lights_01"), 1);  // the crosswalk's pole
  EXPECT_EQ(counts.at(u"SM_Prop_LightPole_CrossButton_01"), 1);
  const auto pieces = Pieces();
  // Taking the first match is enough because the three names looked up below were each counted
  // once above.
  const auto corner = [&](std::u16string_view name) { return Named(pieces, name).front(); };
  // Corners at the front-left, front-right, back-right and back-left of the square from (-5, 5) to (5, 15).
  testsupport::ExpectNear(corner(u"SM_Env_Sidewalk_Dip_01").centre, {-7.5f, -0.05f, 17.5f}, 1e-3f, "l-f");
  EXPECT_NEAR(YawDelta(corner(u"SM_Env_Sidewalk_Dip_01").yaw, 90), 0, 1e-3f);
  testsupport::ExpectNear(corner(u"SM_Env_Sidewalk_Dip_Corner_01").centre, {7.5f, -0.05f, 17.5f}, 1e-3f, "f-r");
  EXPECT_NEAR(YawDelta(corner(u"SM_Env_Sidewalk_Dip_Corner_01").yaw, 270), 0, 1e-3f);
  testsupport::ExpectNear(corner(u"SM_Env_Sidewalk_Corner_02").centre, {-7.5f, -0.05f, 2.5f}, 1e-3f, "b-l");
  EXPECT_NEAR(YawDelta(corner(u"SM_Env_Sidewalk_Corner_02").yaw, 0), 0, 1e-3f);
  const auto crossing = Named(pieces, u"SM_Env_Road_Crossing_01");
  // The front strip is laid from its right end, so the first crossing tile is the one at x = 2.5
  // and not at -2.5.
  testsupport::ExpectNear(crossing[0].centre, {2.5f, -0.05f, 17.5f}, 1e-3f, "crossing");
  EXPECT_NEAR(YawDelta(crossing[0].yaw, 90), 0, 1e-3f);
}

// The corner after side f (turn e = 90) between a sidewalk and a road or crosswalk: e + 90 when f is the sidewalk,
// e + 180 when the sidewalk is the next side r.
TEST_F(CityStreets, JunctionCornerTurnsTowardTheSidewalk) {
  struct Case {
    RJ f, r;
    const char16_t* tile;
    float yaw;
  };
  const Case cases[] = {
      {RJ::Sidewalk, RJ::Road, u"SM_Env_Sidewalk_Straight_01", 180},
      {RJ::Road, RJ::Sidewalk, u"SM_Env_Sidewalk_Straight_01", 270},
      {RJ::Sidewalk, RJ::Crosswalk, u"SM_Env_Sidewalk_Dip_01", 180},
      {RJ::Crosswalk, RJ::Sidewalk, u"SM_Env_Sidewalk_Dip_01", 270},
  };
  for (const Case& k : cases) {
    root = eng::SceneObject::Create(u"City")->GetTransform();
    // The sides l and b stay roads, so between the cases just f and r, the two sides that meet at
    // the corner under test, change.
    PolyCity::CrtRoadJunction(root, {}, 0, 1, RJ::Road, k.f, k.r, RJ::Road, PolyCity::Mat::_01_A,
                              PolyCity::MatRoad::_01);
    // The corner cell at the front right of the square from (-2.5, 5) to (2.5, 10).
    std::vector<Piece> corners;
    // The name alone does not single out the corner: a sidewalk on side f also uses
    // Sidewalk_Straight_01 for its strip and for its corner with l. The cell centre does, at 2.5 +
    // 2.5 = 5 across and 10 + 2.5 = 12.5 ahead.
    for (const Piece& p : Named(Pieces(), k.tile))
      if (std::abs(p.centre.x - 5) < 1e-3f && std::abs(p.centre.z - 12.5f) < 1e-3f) corners.push_back(p);
    ASSERT_EQ(corners.size(), 1u) << eng::ToUtf8(k.tile) << " " << k.yaw;
    EXPECT_NEAR(YawDelta(corners[0].yaw, k.yaw), 0, 1e-3f) << eng::ToUtf8(k.tile);
  }
}

TEST_F(CityStreets, JunctionWithoutTilesBuildsItsGroupOnly) {
  // A size of 0 lays no tiles and also no poles, although four roads would otherwise bring four of
  // them. The empty group is still created.
  PolyCity::CrtRoadJunction(root, {}, 0, 0, RJ::Road, RJ::Road, RJ::Road, RJ::Road, PolyCity::Mat::_01_A,
                            PolyCity::MatRoad::_01);
  EXPECT_EQ(Groups(u"RoadJunction").size(), 1u);
  EXPECT_TRUE(Pieces().empty());
}

TEST_F(CityStreets, SidewalkGrowsToTheChosenSide) {
  // The first size is measured across the heading, toward the side the flag picks (true is left),
  // and the second along it. Here 10 across to the left gives x = -2.5 and -7.5. In the next call
  // heading 90 runs along +X, so 10 along it gives x = 2.5 and 7.5, and 5 to the right gives z =
  // -2.5.
  PolyCity::CrtSideWalk(root, {0, 0, 0}, 0, 10, 5, true, PolyCity::Mat::_02_B);
  PolyCity::CrtSideWalk(root, {0, 0, 0}, 90, 5, 10, false, PolyCity::Mat::_02_B);
  const auto tiles = Named(Pieces(), u"SM_Env_Sidewalk_01");
  ASSERT_EQ(tiles.size(), 4u);
  const Vector3 cells[] = {{-2.5f, 0, 2.5f}, {-7.5f, 0, 2.5f}, {2.5f, 0, -2.5f}, {7.5f, 0, -2.5f}};
  for (std::size_t i = 0; i < 4; ++i)
    testsupport::ExpectNear(tiles[i].centre, {cells[i].x, tiles[i].centre.y, cells[i].z}, 1e-4f, "sidewalk");
  EXPECT_EQ(ColorOf(tiles[0]), PolyCity::GetMat(PolyCity::Mat::_02_B)->GetColor());
}

TEST_F(CityStreets, LightPoleParts) {
  // Four of the six flags are set, which gives four parts after the base. They share the pole's
  // position, so their placement differs by yaw alone.
  PolyCity::CrtLightPole(root, {1, 0, 2}, 30, true, false, true, true, false, true, PolyCity::Mat::_01_A);
  const auto pieces = Pieces();
  std::vector<eng::String> names;
  for (const Piece& p : pieces) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<eng::String>{u"SM_Prop_LightPole_Base_01", u"SM_Prop_LightPole_Lights_01",
                                             u"SM_Prop_LightPole_CrossLights_01", u"SM_Prop_LightPole_CrossButton_01",
                                             u"SM_Prop_LightPole_Arm_01"}));
  for (const Piece& p : pieces) testsupport::ExpectNear(p.pos, {1, 0, 2}, 1e-4f, "part");
  // The cross button is turned half round from the pole's heading, 30 + 180 = 210, while the arm
  // keeps the heading. The indexes follow the order of the name list above.
  EXPECT_NEAR(YawDelta(pieces[3].yaw, 210), 0, 1e-3f);
  EXPECT_NEAR(YawDelta(pieces[4].yaw, 30), 0, 1e-3f);
}

TEST_F(CityStreets, CarsAndTheirColours) {
  {
    // Livery cars draw nothing.
    eng::ScriptedRandom none;
    // Lives in a block of its own so that this source is gone before the second script is
    // installed.
    eng::ScopedRandomSource scope(none);
    for (const PolyCity::Car car : {PolyCity::Car::Taxi, PolyCity::Car::Police, PolyCity::Car::Ambo}) {
      const auto go = PolyCity::CrtCarRndMat(root, {}, 0, car);
      EXPECT_EQ(go->GetComponent<eng::MeshRenderer>()->SharedMaterial()->GetColor(),
                PolyCity::GetMat(PolyCity::Mat::_01_A)->GetColor());
    }
  }
  // Car draw, then colour draw: 0.99 picks Van (last of eight), 0.5 the seventh material.
  eng::ScriptedRandom draws{0.99f, 0.5f};
  eng::ScopedRandomSource scope(draws);
  const auto van = PolyCity::CrtRndCar(root, {3, 0, 4}, 90);
  // Nothing left over shows that both scripted values were used, one for the car and one for its
  // colour.
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(van->Name(), u"SM_Veh_Car_Van_01");
  const eng::Color colour = PolyCity::GetMat(PolyCity::Mat::_03_A)->GetColor();
  EXPECT_EQ(van->GetComponent<eng::MeshRenderer>()->SharedMaterial()->GetColor(), colour);
  // The van's first two children have renderers of their own, and the one drawn colour has to
  // reach them as well as the body.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(van->GetTransform()
                  ->GetChild(i)
                  ->GetSceneObject()
                  ->GetComponent<eng::MeshRenderer>()
                  ->SharedMaterial()
                  ->GetColor(),
              colour);
  testsupport::ExpectNear(van->GetTransform()->Position(), {3, 0, 4}, 1e-5f, "car");
}

}  // namespace
