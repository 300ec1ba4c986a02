/*
 * Tests the grid arithmetic that the scene builders rest on, from single direction letters up to
 * placed tiles. The first tests are pure calculation: letters become indices, steps and turns, and
 * quadrants become pivot offsets. The later ones need an eng::Harness and register small
 * templates, so that builders have something to copy into a scene tree. The last ones cover the
 * shared tile table, which has to be filled by TilePfDicInit before tiles can be made and is
 * emptied by an engine reset.
 */
#include "catalogue/poly.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/builders/poly_city.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/errors/error_kinds.hpp"
#include "tests/support/test_support.hpp"

namespace {

using Polygon::Poly;
using Tile = Poly::Tile;

// Indices run clockwise from left: left 0, up 1, right 2, down 3. A character that names no
// direction gives -1.
TEST(PolyTileGrid, DirectionIndices) {
  struct Case {
    char16_t c;
    int i;
  };
  for (const Case& k :
       {Case{u'<', 0}, Case{u'^', 1}, Case{u'>', 2}, Case{u'v', 3}, Case{u'V', 3}, Case{u'x', -1}, Case{u' ', -1}}) {
    EXPECT_EQ(Poly::DirI(k.c), k.i) << static_cast<int>(k.c);
  }
  EXPECT_EQ(Poly::DirI('V'), 3);
  // With a position, the index is that of the character there: position 1 of "^>" is '>', hence 2.
  // Positions 2 and -1 lie outside the text and give 9, which differs from the -1 of an unknown
  // character.
  EXPECT_EQ(Poly::DirI(u"^>", 1), 2);
  EXPECT_EQ(Poly::DirI(u"^>", 2), 9);
  EXPECT_EQ(Poly::DirI(u"^>", -1), 9);
}

// The grid's second coordinate is the world's z: up is (0, 1) on the grid and (0, 0, 1) in the
// world. The indices -1 and 9 give a zero step, so a bad direction moves nothing.
TEST(PolyTileGrid, StepsOfEachDirection) {
  struct Case {
    int d;
    eng::Vector2Int v2;
    eng::Vector3 v3;
  };
  for (const Case& k : {Case{0, {-1, 0}, {-1, 0, 0}}, Case{1, {0, 1}, {0, 0, 1}}, Case{2, {1, 0}, {1, 0, 0}},
                        Case{3, {0, -1}, {0, 0, -1}}, Case{-1, {0, 0}, {0, 0, 0}}, Case{9, {0, 0}, {0, 0, 0}}}) {
    EXPECT_EQ(Poly::DirV2I(k.d), k.v2) << k.d;
    EXPECT_EQ(Poly::DirV3(k.d), k.v3) << k.d;
  }
  EXPECT_EQ(Poly::DirV2I(u'>'), eng::Vector2Int(1, 0));
  EXPECT_EQ(Poly::DirV3('v'), eng::Vector3(0, 0, -1));
}

// A turn is 1 when the second direction is the next one clockwise, -1 when it is the previous one.
// The order wraps, so down to left counts as 1; equal, opposite and unknown directions give 0.
TEST(PolyTileGrid, TurnsBetweenRuns) {
  struct Case {
    char c1;
    char c2;
    int turn;
  };
  for (const Case& k :
       {Case{'<', '^', 1}, Case{'^', '>', 1}, Case{'v', '<', 1}, Case{'>', 'v', 1}, Case{'^', '<', -1},
        Case{'<', 'v', -1}, Case{'<', '>', 0}, Case{'^', '^', 0}, Case{'x', '^', 0}, Case{'v', 'x', 0}}) {
    EXPECT_EQ(Poly::DirCor(k.c1, k.c2), k.turn) << k.c1 << k.c2;
  }
  EXPECT_EQ(Poly::DirCor(9, 0), 0);
  EXPECT_EQ(Poly::DirCor(-1, 0), 1);  // k = 4 lies inside the table
}

// Whether a direction string closes, and the turns between its runs: three rights for a square walked clockwise,
// three lefts the other way round; tokens that name no direction add no step and no turn.
TEST(PolyTileGrid, DirectionStringRoundTrip) {
  struct Case {
    std::u16string data;
    bool isFill;
    int turns;
  };
  // In the first case the steps (0, 2), (2, 0), (0, -2) and (-2, 0) add up to zero, so it closes.
  // Its four runs have three turns between them, as the turn from the last back to the first is
  // not counted. Without "<2" the walk ends at (2, 0) and stays open.
  for (const Case& k : {Case{u"^2 >2 v2 <2", true, 3}, Case{u"^2 >2 v2", false, 2}, Case{u"", true, 0},
                        Case{u"  ^3   >1 v3 <1 ", true, 3}, Case{u"^2 <2 v2 >2", true, -3}, Case{u"^2 x5 v2", true, 0},
                        Case{u"^a v0", true, 0}, Case{u"^1 ^1 V2", true, 0}}) {
    EXPECT_EQ(Poly::IsFill(k.data), k.isFill) << std::string(k.data.begin(), k.data.end());
    std::vector<char16_t> heads;
    // Keeps the first character after each run of spaces, so lengths are dropped and extra spaces
    // add no empty entry.
    bool isStart = true;
    for (const char16_t ch : k.data) {
      if (ch == u' ') {
        isStart = true;
      } else if (isStart) {
        heads.push_back(ch);
        isStart = false;
      }
    }
    int turns = 0;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for the empty
    // text.
    for (std::size_t i = 0; i + 1 < heads.size(); ++i) turns += Poly::DirCor(heads[i], heads[i + 1]);
    EXPECT_EQ(turns, k.turns) << std::string(k.data.begin(), k.data.end());
  }
}

// Mirroring in x swaps L and R, in z F and B, so both together turn FL into BR. O has no side and
// stays as it is.
TEST(PolyTileGrid, MirroredQuadrants) {
  struct Case {
    Tile t;
    bool x;
    bool z;
    Tile result;
  };
  for (const Case& k : {Case{Tile::FL, true, true, Tile::BR}, Case{Tile::FR, true, true, Tile::BL},
                        Case{Tile::BR, true, false, Tile::BL}, Case{Tile::BR, false, true, Tile::FR},
                        Case{Tile::FL, true, false, Tile::FR}, Case{Tile::FL, false, true, Tile::BL},
                        Case{Tile::O, true, true, Tile::O}, Case{Tile::BL, false, false, Tile::BL}}) {
    EXPECT_EQ(Poly::TileRev(k.t, k.x, k.z), k.result);
  }
}

TEST(PolyTileGrid, TileOffsetsAndPlacement) {
  // A quadrant's offset is half the tile size on each axis: 2.5 for size 5, 2 for size 4. The
  // angle goes into r.y and does not turn the offset.
  testsupport::ExpectNear(Poly::TileTf(Tile::FR, 5, 0)->p, {2.5f, 0, 2.5f}, 1e-5f, "FR");
  testsupport::ExpectNear(Poly::TileTf(Tile::BL, 4, 30)->p, {-2, 0, -2}, 1e-5f, "BL");
  testsupport::ExpectNear(Poly::TileTf(Tile::O, 5, 0)->p, {0, 0, 0}, 1e-5f, "O");
  EXPECT_FLOAT_EQ(Poly::TileTf(Tile::BL, 4, 30)->r.y, 30);
  // BR alone would give (2.5, 0, -2.5); mirrored on both axes it becomes FL, which flips both
  // signs.
  testsupport::ExpectNear(Poly::TileRevTf(Tile::BR, 5, 0, true, true)->p, {-2.5f, 0, 2.5f}, 1e-5f, "rev");

  eng::Harness harness;
  eng::Resources::AddTemplate(u"Test/Tile", [] { return eng::SceneObject::Create(u"Tile"); });
  const auto parent = eng::SceneObject::Create(u"Parent")->GetTransform();
  // The parent stands away from the origin to show that tiles are placed in world space: the first
  // is expected at x 2.5, not 102.5.
  parent->SetPosition({100, 0, 0});
  Poly::CrtTile(Poly::LoadPf(u"Test/Tile"), {}, 0, {}, 0, Tile::BL, 5, parent, nullptr);
  // Group frame (10, 0, 0) turned 90, cell (0, 0, 5) turned 90 inside it: the pivot offset turns with both.
  Poly::CrtTile(Poly::LoadPf(u"Test/Tile"), {10, 0, 0}, 90, {0, 0, 5}, 90, Tile::BL, 5, parent, nullptr);
  ASSERT_EQ(parent->ChildCount(), 2);
  testsupport::ExpectNear(parent->GetChild(0)->Position(), {2.5f, 0, 2.5f}, 1e-4f, "origin");
  // The pivot shift (2.5, 0, 2.5) turned by 90 is (2.5, 0, -2.5); with the cell's (0, 0, 5) it is
  // (2.5, 0, 2.5). The group's turn makes that (2.5, 0, -2.5), and its position adds 10 to x.
  testsupport::ExpectNear(parent->GetChild(1)->Position(), {12.5f, 0, -2.5f}, 1e-4f, "turned");
  EXPECT_NEAR(parent->GetChild(1)->EulerAngles().y, 180, 1e-3f);
}

// Both x and z must be strictly less than 0.001 from zero; y is not looked at, so a height of 7
// passes.
TEST(PolyTileGrid, NearOrigin) {
  EXPECT_TRUE(Poly::IsXz0({0.0009f, 7, -0.0009f}));
  EXPECT_FALSE(Poly::IsXz0({0.001f, 0, 0}));
  EXPECT_FALSE(Poly::IsXz0({0, 0, -0.001f}));
}

TEST(PolyTileGrid, GroupsAndCopiesKeepTheirWorldPose) {
  eng::Harness harness;
  eng::Resources::AddTemplate(u"Test/Box", [] { return eng::SceneObject::Create(u"Box"); });
  const auto parent = eng::SceneObject::Create(u"Parent")->GetTransform();
  parent->SetPosition({5, 1, 0});
  const auto group = Poly::NewGoTf(u"Road", Velmor::Tf::PR({1, 2, 3}, 90), parent);
  EXPECT_EQ(group->GetSceneObject()->Name(), u"Road");
  EXPECT_EQ(group->Parent(), parent);
  testsupport::ExpectNear(group->Position(), {1, 2, 3}, 1e-5f, "group");
  const auto copy = Poly::CrtPfGo(Poly::LoadPf(u"Test/Box"),
                                  Velmor::Tf::PRS({4, 0, 4}, eng::Vector3(0, 45, 0), 2.0f), group, nullptr);
  EXPECT_EQ(copy->Name(), u"Box");
  testsupport::ExpectNear(copy->GetTransform()->Position(), {4, 0, 4}, 1e-4f, "copy");
  // The group is itself turned by 90, so 45 here shows that the given angle is the world's and not
  // added to the group's.
  EXPECT_NEAR(copy->GetTransform()->EulerAngles().y, 45, 1e-3f);
  testsupport::ExpectNear(copy->GetTransform()->LocalScale(), {2, 2, 2}, 1e-5f, "scale");
}

// A template the resources lack stops the builder with an error naming its path; what was built before stays.
TEST(PolyTileGrid, MissingTemplateStopsWithItsPath) {
  eng::Harness harness;
  const auto parent = eng::SceneObject::Create(u"Parent")->GetTransform();
  try {
    PolyCity::CrtLightPole(parent, {}, 0, true, false, false, false, false, false, PolyCity::Mat::_01_A);
    FAIL() << "no error";
  } catch (const eng::KeyNotFound& e) {
    EXPECT_NE(std::string(e.what()).find("PolygonCity/Prefabs/Props/SM_Prop_LightPole_Base_01"), std::string::npos)
        << e.what();
  }
  // The group object is made before the first template is looked up, so it remains under the
  // parent after the error.
  ASSERT_EQ(parent->ChildCount(), 1);
  EXPECT_EQ(parent->GetChild(0)->GetSceneObject()->Name(), u"LightPole");

  // Here the table has not been filled by this test yet. After TilePfDicInit the same call gets as
  // far as the resources, and its error names the missing template.
  EXPECT_THROW(PolyCity::CrtTile(parent, {}, {}, 0, {PolyCity::Tile::Road_01, 0}, nullptr), eng::KeyNotFound);
  PolyCity::TilePfDicInit();
  EXPECT_EQ(PolyCity::TilePfDic.size(), 34u);
  try {
    PolyCity::CrtTile(parent, {}, {}, 0, {PolyCity::Tile::Road_01, 0}, nullptr);
    FAIL() << "no error";
  } catch (const eng::KeyNotFound& e) {
    EXPECT_NE(std::string(e.what()).find("SM_Env_Road_01"), std::string::npos) << e.what();
  }
}

// The table is shared by the whole process, so what one test fills would otherwise be seen by the
// next. After a reset it has to be filled again.
TEST(PolyCityCatalogue, EngineResetEmptiesTheTileTable) {
  eng::Harness harness;
  PolyCity::TilePfDicInit();
  ASSERT_EQ(PolyCity::TilePfDic.size(), 34u);
  eng::Engine::Reset();
  EXPECT_TRUE(PolyCity::TilePfDic.empty());
}

TEST(PolyCityCatalogue, CityCharactersInPackOrder) {
  // An ASSERT, because the next line reads element 3 and needs it to exist.
  ASSERT_EQ(PolyCity::PolyChrs.size(), 9u);
  EXPECT_EQ(PolyCity::PolyChrs[3], Polygon::PolyChr::PolygonCity_Character_Female_Coat_01);
  for (const Polygon::PolyChr chr : PolyCity::PolyChrs) {
    EXPECT_TRUE(eng::EnumName(chr).starts_with(u"PolygonCity_Character_")) << eng::ToUtf8(eng::EnumName(chr));
  }
}

}  // namespace
