#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/store/store.hpp"
#include "game/door.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/hud/stage.hpp"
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

namespace {

// A lost level's panel is left the way a player leaves it: replay, and the level plays again.
TEST_F(LevelScene, AutoplayReplaysALostLevel) {
  LoadAutoplay(3);
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::Playing; }, 600));
  Gc::I()->GameOver(false);
  ASSERT_EQ(Gc::State, GameState::GameOver);
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::Playing; }, 60 * 20)) << "left on the panel";
  EXPECT_EQ(Gc::LevelsLost, 1);
  EXPECT_EQ(Gc::Level, 3);
}

// --level is where the run starts: a win goes on to the next level, and stored progress ahead of it stays.
TEST_F(LevelScene, AWinAfterAStartLevelGoesOnToTheNextOne) {
  harness.GetStore().SetInt(u"Level", 20);
  LoadAutoplay(8);
  harness.Step(1);
  std::vector<eng::String> numbers;
  for (const auto& dot : Cc::I()->levelBar->GetSceneObject()->GetComponentsInChildren<Stage>(true))
    if (dot->levelTxt.Present()) numbers.push_back(dot->levelTxt->GetText());
  EXPECT_EQ(numbers, (std::vector<eng::String>{u"8", u"9"})) << "the bar shows the level played from the first frame";
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::LevelCompleted; }, maxFrames));
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::Playing; }, 600));
  EXPECT_EQ(Gc::Level, 9);
  EXPECT_EQ(Ls::I()->lvl, 9) << "the next scene's level builder is set to the level reached";
  EXPECT_EQ(harness.GetStore().GetInt(u"Level"), 20);
}

}  // namespace
