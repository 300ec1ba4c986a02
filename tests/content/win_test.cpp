#include <gtest/gtest.h>

#include "game/door.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

// A player who taps every door as soon as it turns openable: every worker room (all but the closed boss room)
// fills beyond 0.7 before any room explodes.
TEST_F(LevelScene, OpeningDoorsInTimeFillsEveryWorkerRoom) {
  for (int level : {1, 2}) {
    Load(level);
    Gc::I()->Play();
    Ls::I()->slide->Init();
    const auto rooms = Rooms();
    bool won = false;
    for (int frame = 0; frame < 3600 && Gc::State == GameState::Playing && !won; ++frame) {
      harness.Step(1);
      won = true;
      for (const auto& room : rooms) {
        for (const auto& door : room->doors) door->Open();
        const bool boss = room->walls.size() == 4;
        if (!boss && room->t() <= 0.7f) won = false;
      }
    }
    EXPECT_TRUE(won) << "level " << level;
    EXPECT_EQ(Gc::State, GameState::Playing) << "level " << level;
  }
}

}  // namespace
