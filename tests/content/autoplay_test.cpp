#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/store/store.hpp"
#include "game/door.hpp"
#include "game/player.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

constexpr int maxFrames = 60 * 150;

// Scene 0 headless with --autoplay, from the menu, the gate shut as at a first start; without a level, the stored
// one.
void LoadAutoplay(std::optional<int> level) {
  eng::AppOptions options;
  options.level = level;
  options.headless = true;
  options.autoplay = true;
  RegisterContent(options);
  eng::Scenes::LoadNow(0);
}

class Autoplayed : public LevelScene, public ::testing::WithParamInterface<int> {
 protected:
  static bool Over() { return Gc::State == GameState::LevelCompleted || Gc::State == GameState::GameOver; }
  static std::string Fills() {
    std::string out;
    for (const auto& room : Rooms()) {
      out += " " + std::to_string(room->t());
      for (const auto& d : room->doors) out += std::string(d->isOpen ? "[open]" : d->isCol ? "[col]" : "[shut]");
    }
    return out;
  }
};

TEST_P(Autoplayed, CompletesTheLevel) {
  LoadAutoplay(GetParam());
  harness.RunUntil(Over, maxFrames);
  EXPECT_EQ(Gc::State, GameState::LevelCompleted) << "fills" << Fills();
}

INSTANTIATE_TEST_SUITE_P(BuiltInLevels, Autoplayed, ::testing::Range(1, 16));

// From an empty store: the first level, completed, is stored as done and the scene reloads into the next one.
TEST_F(LevelScene, ACompletedLevelReplaysIntoTheNextOne) {
  LoadAutoplay(std::nullopt);
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::LevelCompleted; }, maxFrames));
  EXPECT_EQ(harness.GetStore().GetInt(u"Level"), 2);
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::Playing; }, 600));
  EXPECT_EQ(Gc::Level, 2);
  EXPECT_EQ(Rooms().size(), 4u) << "level 2 has four rooms";
}

TEST_F(LevelScene, ALevelLeftAloneOverflows) {
  Load(3, true);
  const auto room = SlideRoom();
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::GameOver; }, maxFrames));
  EXPECT_GT(room->t(), 1.2f);
}

}  // namespace
