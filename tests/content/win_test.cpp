#include <gtest/gtest.h>

#include "game/door.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

// A player who taps every door as soon as it turns openable: every worker becomes very happy before any room
// explodes, and the last one completes the level.
TEST_F(LevelScene, OpeningDoorsInTimeCompletesTheLevel) {
  for (int level : {1, 2}) {
    Load(level);
    Gc::I()->Play();
    Ls::I()->slide->Init();
    const auto rooms = Rooms();
    for (int frame = 0; frame < 3600 && Gc::State == GameState::Playing; ++frame) {
      harness.Step(1);
      for (const auto& room : rooms)
        for (const auto& door : room->doors) door->Open();
    }
    EXPECT_EQ(Gc::State, GameState::LevelCompleted) << "level " << level;
  }
}

}  // namespace
