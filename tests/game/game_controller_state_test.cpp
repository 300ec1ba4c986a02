/*
 * Checks how a round starts, ends and is stored, by calling the controller's methods directly and
 * reading its statics, the stored settings and the result panels. The fixture puts the game in the
 * playing state with hidden panels, because ending a round acts only from there. State and stored
 * values change at once, whereas panels appear after a wait, so the tests step frames before
 * looking at them.
 */
#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/character.hpp"
#include "game/game_controller.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/hud/name_tags.hpp"
#include "game/worker_spawner.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

// A controller that never runs its start-up (disabled); the statics are set by each test. The HUD controller
// has its result panels, hidden.
class GcState : public ::testing::Test {
 protected:
  GcState() {
    gc = eng::SceneObject::Create(u"Gc")->AddComponent<Gc>();
    gc->SetEnabled(false);
    cc = Cc::I();
    cc->gameOverComplete = Panel<GameOver>(u"GameOver");
    cc->newBest = Panel<NewBest>(u"NewBest");
    cc->levelCompleted = Panel<LevelCompleted>(u"LevelCompleted");
    // Without a wait the panel is up after a single frame.
    cc->levelCompleted->time = 0;
    Gc::State = GameState::Playing;
    // Level, coins and diamonds all differ from each other and from the stored defaults, so a
    // value read back shows which one was saved.
    Gc::Level = 4;
    Gc::Coin = 3;
    Gc::Diamond = 2;
  }
  template <class T>
  static eng::Ref<T> Panel(const char16_t* name) {
    auto panel = eng::SceneObject::Create(name);
    eng::SceneObject::Create(u"Card")->GetTransform()->SetParent(panel->GetTransform(), false);
    // Hidden before the component is added, so that the component does not start up yet.
    panel->SetActive(false);
    return panel->template AddComponent<T>();
  }
  static bool Shown(const eng::Ref<eng::Component>& panel) { return panel->GetSceneObject()->ActiveSelf(); }

  eng::Harness harness;
  eng::Ref<Gc> gc;
  eng::Ref<Cc> cc;
};

TEST_F(GcState, EmptyStoreReadsTheDefaults) {
  // Reads the store, not the static: Gc::Level is 4 here, but nothing has been saved.
  EXPECT_EQ(ExtData::I(Data::Level), 1);
  EXPECT_EQ(ExtData::F(Data::Score), 0.0f);
  EXPECT_EQ(Gc::Best(), 0.0f);
  EXPECT_TRUE(ExtData::B(Data::IsVib));
  EXPECT_TRUE(Gc::IsWin());
  EXPECT_EQ(ExtData::S(Data::PlayerName), u"Player");
}

TEST_F(GcState, CompletingLevelNStoresNPlusOneAndShowsThePanel) {
  gc->LevelCompleted();
  EXPECT_EQ(Gc::State, GameState::LevelCompleted);
  EXPECT_EQ(Gc::Level, 5);
  EXPECT_EQ(ExtData::I(Data::Level), 5);
  EXPECT_TRUE(Gc::IsWin());
  EXPECT_EQ(ExtData::I(Data::Coin), 3);
  harness.Step(1);
  EXPECT_TRUE(Shown(cc->levelCompleted));
  EXPECT_EQ(harness.CountLogs(u"胜利"), 1u);
  gc->GameOver(true);
  EXPECT_EQ(Gc::State, GameState::LevelCompleted) << "a game over after completion changes nothing";
}

TEST_F(GcState, OnlyTheFirstGameOverActs) {
  gc->gameOverWaitTime = 1.5f;
  gc->GameOver(true);
  EXPECT_EQ(Gc::State, GameState::GameOver);
  EXPECT_FALSE(Gc::IsWin());
  EXPECT_EQ(ExtData::I(Data::Diamond), 2);
  // The wait of 1.5 s is 90 frames: still hidden at 80, shown by 100.
  harness.Step(80);
  EXPECT_FALSE(Shown(cc->gameOverComplete)) << "shown after the wait of 1.5 s";
  harness.Step(20);
  EXPECT_TRUE(Shown(cc->gameOverComplete));
  // Hidden by hand so that a second showing would be noticed; the 100 frames below outlast another
  // wait.
  cc->gameOverComplete->GetSceneObject()->SetActive(false);
  gc->GameOver(true);
  gc->LevelCompleted();
  harness.Step(100);
  EXPECT_FALSE(Shown(cc->gameOverComplete));
  EXPECT_FALSE(Shown(cc->levelCompleted));
  EXPECT_EQ(Gc::Level, 4);
}

TEST_F(GcState, AScoreAboveTheStoredBestShowsTheNewBestPanelUnlessTheSceneTurnedItOff) {
  for (const bool isNewBest : {true, false}) {
    SCOPED_TRACE(isNewBest);
    ExtData::Set(Data::Best, 0.0f);
    // The previous pass left the state at game over and a best of 7, and either would keep this
    // pass from acting.
    Gc::State = GameState::Playing;
    Gc::Score = 7;
    gc->isNewBest = isNewBest;
    gc->GameOver(true);
    EXPECT_EQ(Gc::Best(), 7.0f) << "the best is stored either way";
    EXPECT_EQ(ExtData::F(Data::Score), 0.0f);
    harness.Step(1);
    EXPECT_EQ(Shown(cc->newBest), isNewBest);
    EXPECT_EQ(Shown(cc->gameOverComplete), !isNewBest);
    cc->newBest->GetSceneObject()->SetActive(false);
    cc->gameOverComplete->GetSceneObject()->SetActive(false);
  }
}

TEST_F(GcState, GameOverClearsTheNameTags) {
  gc->followType = FollowType::Hud;
  auto worker = eng::SceneObject::Create(u"Worker");
  auto hwp = worker->AddComponent<HWP>();
  auto character = worker->AddComponent<Character>();
  character->CreateName(LeaderBoardData(u"Ann", 0, 0, false, true, eng::Color::red));
  // Listed by hand, as no spawner creates the worker here.
  Bs::I()->characters.push_back(character);
  // Makes sure the tag was filled, or finding it empty later would prove nothing.
  ASSERT_EQ(hwp->info->text, u"Ann");
  gc->GameOver(true);
  EXPECT_TRUE(hwp->info->text.empty());
}

TEST_F(GcState, RewardedVideoRaisesTheLevelInAnyState) {
  Gc::State = GameState::GameOver;
  // Two calls take the level from 4 to 6, with no guard on the state as there is for an ordinary
  // completion.
  gc->LevelCompletedVideo();
  gc->LevelCompletedVideo();
  EXPECT_EQ(Gc::Level, 6);
  EXPECT_EQ(ExtData::I(Data::Level), 6);
  EXPECT_EQ(Gc::State, GameState::GameOver);
}

TEST_F(GcState, QuitStoresAScoreOfZero) {
  // A score other than 0 is stored first, so the 0 read below must have been written by quitting.
  ExtData::Set(Data::Score, 9.0f);
  gc->OnQuit();
  EXPECT_EQ(ExtData::F(Data::Score), 0.0f);
  EXPECT_EQ(ExtData::I(Data::Coin), 3);
}

TEST_F(GcState, PlayEntersPlayingAndShowsTheHud) {
  Gc::State = GameState::Starting;
  cc->hud = eng::SceneObject::Create(u"Hud");
  cc->hud->SetActive(false);
  gc->Play();
  EXPECT_EQ(Gc::State, GameState::Playing);
  EXPECT_TRUE(cc->hud->ActiveSelf());
}

}  // namespace
