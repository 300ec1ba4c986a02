#include <gtest/gtest.h>

#include "engine/core/camera.hpp"
#include "game/bot.hpp"
#include "game/worker_spawner.hpp"
#include "game/camera_manager.hpp"
#include "game/door.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

eng::String State(const eng::Ref<Bot>& bot) { return bot->an->GetCurrentStateInfo().name; }

// Level 1 is "b0 wowo4 swwd3": the boss at the centre of room 0, a phone worker in the (+x, +z) corner of room
// 1 and one in the (-x, +z) corner of room 2, all turned to face -z.
TEST_F(LevelScene, LevelOnePlacesItsWorkersAndTheCamera) {
  Load(1);
  const auto ls = Ls::I();
  ASSERT_EQ(ls->bosses.size(), 1u);
  ASSERT_EQ(ls->bots.size(), 2u);
  EXPECT_GE(Bs::I()->characters.size(), 3u);
  const auto rooms = Rooms();
  ASSERT_EQ(rooms.size(), 3u);
  const eng::Ref<Bot> expected[] = {ls->bosses[0], ls->bots[0], ls->bots[1]};
  const eng::Vector3 spots[] = {{0, 0, 0}, {4 + 1.3f, 0, 1.3f}, {8 - 1.3f, 0, 1.3f}};
  for (int i = 0; i < 3; ++i) {
    const auto& bot = rooms[static_cast<std::size_t>(i)]->bot;
    EXPECT_EQ(bot.Raw(), expected[i].Raw()) << "room " << i;
    EXPECT_EQ(bot->room, rooms[static_cast<std::size_t>(i)]);
    EXPECT_EQ(bot->Tp(), spots[i]) << "room " << i;
    EXPECT_EQ(bot->Tr(), eng::Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(bot->isPc, false);
  }
  EXPECT_TRUE(ls->bosses[0]->isBoss);
  const auto cm = Cm::I();
  EXPECT_EQ(eng::Camera::Main()->GetTransform()->Parent(), cm->tf());
  // Over the middle of the row, looking down at least as steeply as the scene set it.
  EXPECT_NEAR(cm->Tp().x, 4.0f, 0.01f);
  EXPECT_LE(cm->F().y, (eng::Quaternion::Euler(70, 0, 0) * eng::Vector3::forward).y + 1e-4f);
}

TEST_F(LevelScene, AnExplodingRoomKillsItsWorkerAndAngersTheBoss) {
  Load(1);
  Gc::I()->Play();
  const auto room = SlideRoom();
  const auto boss = Ls::I()->bosses[0];
  room->DstRoom();
  EXPECT_EQ(State(room->bot), u"Death");
  EXPECT_EQ(State(boss), u"Angry");
  EXPECT_EQ(boss->Tcc(), 3) << "the angry emoji";
  for (const auto& bot : Ls::I()->bots) EXPECT_TRUE(bot == room->bot || State(bot) == u"Talk");
}

// Doors opened as soon as they may: every worker room fills beyond 0.7 and the level completes.
TEST_F(LevelScene, FillingEveryWorkerRoomCompletesTheLevel) {
  Load(2);
  Gc::I()->Play();
  Ls::I()->slide->Init();
  const auto rooms = Rooms();
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        for (const auto& room : rooms)
          for (const auto& door : room->doors) door->Open();
        return Gc::State != GameState::Playing;
      },
      3600));
  EXPECT_EQ(Gc::State, GameState::LevelCompleted);
  EXPECT_EQ(Ls::I()->happCnt, static_cast<int>(Ls::I()->bots.size()));
  EXPECT_EQ(State(Ls::I()->bosses[0]), u"Dance");
}

}  // namespace
