/*
 * Checks how levels come out of the builder: where rooms sit, how many walls, doors and dogs they
 * get, where the workers stand and where the slide goes. Each test loads a level through the
 * fixture and then reads the finished scene without stepping further. Room indices follow the
 * fixture's sorted order, so the expected tables are written in that order.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.hpp"
#include "game/bot.hpp"
#include "game/door.hpp"
#include "mesh/wall.hpp"
#include "tests/content/level_fixture.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

TEST_F(LevelScene, LevelOneBuildsThreeRoomsInOneRow) {
  Load(1);
  EXPECT_EQ(Gc::State, GameState::Starting);
  EXPECT_EQ(Gc::Level, 1);
  EXPECT_EQ(harness.CountLogs(u"生成狗"), 1u);
  const auto rooms = Rooms();
  // The loop below indexes three rooms, so a wrong count has to end the test here.
  ASSERT_EQ(rooms.size(), 3u);
  struct Case {
    eng::Vector3 pos;
    std::size_t walls;
    std::size_t doors;
  };
  // Rooms stand 4 apart along x. A room shares its open sides with its neighbours: the middle one
  // keeps 2 walls, and the last one has 3 walls and a door.
  const Case cases[3] = {{{0, 0, 0}, 4, 0}, {{4, 0, 0}, 2, 0}, {{8, 0, 0}, 3, 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rooms[i]->Tp(), cases[i].pos) << i;
    EXPECT_EQ(rooms[i]->walls.size(), cases[i].walls) << i;
    EXPECT_EQ(rooms[i]->doors.size(), cases[i].doors) << i;
    EXPECT_EQ(rooms[i]->dogMax, 60) << "phone rooms: 15 / (2 * 0.5 * 0.25)";
    EXPECT_TRUE(rooms[i]->go()->CompareTag(u"Room"));
  }
  // The slide room: slide wall at +z, walls +x and -z, door at -x.
  const auto& slideRoom = rooms[2];
  EXPECT_EQ(SlideRoom(), slideRoom);
  const auto door = slideRoom->doors[0];
  EXPECT_EQ(door->tf()->LocalPosition(), eng::Vector3(-2, 0, 0));
  EXPECT_EQ(door->Tls(), eng::Vector3(3.5f, 4, 1));
  EXPECT_EQ(slideRoom->walls[0]->tf()->LocalPosition(), eng::Vector3(0, 0, 2));
  EXPECT_EQ(slideRoom->walls[0]->Tls(), eng::Vector3(4.5f, 4, 0.5f));
  // The slide stands over its wall: room x 8 + wall offset 0, and room z 0 + wall offset 2.
  const auto slide = Ls::I()->slide->Tp();
  EXPECT_NEAR(slide.x, 8, 1e-5f);
  EXPECT_NEAR(slide.y, 4, 1e-5f);
  EXPECT_NEAR(slide.z, 2, 1e-5f);
  EXPECT_EQ(slideRoom->walls[0]->mesh->VertexCount(), 1050);
}

// A PC room holds fewer dogs, and its worker stands 0.9 in from the x wall where a phone worker stands 0.7.
TEST_F(LevelScene, APcRoomHoldsFewerDogs) {
  Load(2);  // "wsdw1" / "odww3 wwoo4p" / "= b0"
  const auto rooms = Rooms();
  ASSERT_EQ(rooms.size(), 4u);
  EXPECT_EQ(rooms[0]->dogMax, 60);
  EXPECT_EQ(rooms[2]->dogMax, 52);  // 13 / 0.25
  // Offsets from the room's centre, whose walls are 2 away: 2 - 0.7 = 1.3 for the phone workers, 2
  // - 0.9 = 1.1 for the PC worker in the third entry.
  const eng::Vector3 spots[] = {{-1.3f, 0, -1.3f}, {-1.3f, 0, 1.3f}, {1.1f, 0, 1.3f}};
  for (std::size_t i = 0; i < 3; ++i) {
    const eng::Vector3 at = rooms[i]->bot->Tp() - rooms[i]->Tp();
    EXPECT_NEAR(at.x, spots[i].x, 1e-5f) << i;
    EXPECT_NEAR(at.z, spots[i].z, 1e-5f) << i;
  }
}

TEST_F(LevelScene, EveryLevelBuildsWithASlideAndItsGroundVariant) {
  for (int level = 1; level <= 15; ++level) {
    Load(level);
    ASSERT_TRUE(Ls::I()->slide.Present()) << level;
    EXPECT_FALSE(SlideRoom().IsNull()) << level;
    const auto grounds = Ls::I()->tf()->GetChild(0)->GetChild(0);
    // Ground variants repeat every five levels: level 5 gives 4, level 6 gives 0 again. Exactly
    // one of the five may be active.
    const int a = (level - 1) % 5;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(grounds->GetChild(i)->GetSceneObject()->ActiveSelf(), i == a) << level;
    const int plants = Ls::I()->tf()->GetChild(0)->GetChild(1)->ChildCount();
    // Plants follow a cycle of ten. Levels 6, 8 and 9 give 5, 7 and 8 and so 25 plants, levels 5
    // and 10 have none because a is 4, and level 1 has 50.
    const int env2 = (level - 1) % 10;
    EXPECT_EQ(plants, a == 4 ? 0 : (env2 == 5 || env2 == 7 || env2 == 8 ? 25 : 50)) << level;
  }
}

TEST_F(LevelScene, ALevelAboveFifteenPlaysAStoredText) {
  Load(16);
  EXPECT_EQ(Velmor::ExtData::ListI(Velmor::Data::LevelData).size(), 16u);
  EXPECT_TRUE(Ls::I()->slide.Present());
}

}  // namespace
