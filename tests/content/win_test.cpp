#include <gtest/gtest.h>

#include "engine/store/store.hpp"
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

// A forced level completed stores the level after it only when that raises the progress stored.
TEST_F(LevelScene, AForcedLevelNeverLowersTheStoredLevel) {
  struct Case {
    int stored, forced, expected;
  };
  for (const Case c : {Case{11, 2, 11}, Case{1, 2, 3}, Case{3, 3, 4}}) {
    harness.GetStore().SetInt(u"Level", c.stored);
    Load(c.forced);
    ASSERT_EQ(Gc::Level, c.forced);
    Gc::I()->Play();
    Gc::I()->LevelCompleted();
    EXPECT_EQ(Gc::State, GameState::LevelCompleted);
    EXPECT_EQ(harness.GetStore().GetInt(u"Level", 0), c.expected) << "stored " << c.stored << ", level " << c.forced;
  }
}

}  // namespace
