#include <gtest/gtest.h>

#include <optional>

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

// --level sets the level builder's own fields: the level they name is played, and Level is stored only once it is
// completed, and only where that raises the progress stored.
TEST_F(LevelScene, AStartLevelIsStoredOnlyWhenCompletedAndNeverLowersTheStoredLevel) {
  struct Case {
    std::optional<int> stored;
    int start, expected;
  };
  for (const Case c : {Case{std::nullopt, 5, 6}, Case{11, 2, 11}, Case{1, 2, 3}, Case{3, 3, 4}}) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored.value_or(0) << ", level " << c.start);
    harness.GetStore().DeleteAll();
    if (c.stored) harness.GetStore().SetInt(u"Level", *c.stored);
    Load(c.start);
    EXPECT_TRUE(Ls::I()->useLvl);
    EXPECT_EQ(Ls::I()->lvl, c.start);
    ASSERT_EQ(Gc::Level, c.start);
    Gc::I()->Play();
    harness.Step(60);
    EXPECT_EQ(harness.GetStore().HasKey(u"Level"), c.stored.has_value()) << "nothing is stored before completion";
    Gc::I()->LevelCompleted();
    EXPECT_EQ(Gc::State, GameState::LevelCompleted);
    EXPECT_EQ(harness.GetStore().GetInt(u"Level", 0), c.expected);
  }
}

}  // namespace
