/*
 * Checks how Gc moves between game states, what it writes to the store and which panel it has Cc
 * show. The fixture starts at Playing with level 4, 3 coins, 2 diamonds and a score of 0. The
 * tests never step the harness, so an effect must be there when the call returns.
 */
#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "game/gc.hpp"
#include "game/hud/cc.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

// A controller that has not run its start-up; the statics are set by each test.
class GcState : public ::testing::Test {
 protected:
  GcState() {
    gc = eng::SceneObject::Create(u"Gc")->AddComponent<Gc>();
    cc = Cc::I();
    Gc::State = GameState::Playing;
    Gc::Level = 4;
    Gc::Score = 0;
    Gc::Coin = 3;
    Gc::Diamond = 2;
  }
  // Declared before the references, so it is destroyed after them.
  eng::Harness harness;
  eng::Ref<Gc> gc;
  eng::Ref<Cc> cc;
};

// The store reads level 1 while Gc::Level is 4: setting a static writes nothing to the store.
TEST_F(GcState, EmptyStoreReadsTheDefaults) {
  EXPECT_EQ(ExtData::I(Data::Level), 1);
  EXPECT_EQ(ExtData::F(Data::Score), 0.0f);
  EXPECT_EQ(Gc::Best(), 0.0f);
  EXPECT_TRUE(ExtData::B(Data::IsVib));
  EXPECT_TRUE(Gc::IsWin());
  EXPECT_EQ(ExtData::S(Data::PlayerName), u"Player");
}

TEST_F(GcState, CompletingLevelNStoresNPlusOneAndShowsN) {
  gc->LevelCompleted();
  EXPECT_EQ(Gc::State, GameState::LevelCompleted);
  EXPECT_EQ(Gc::Level, 5);
  EXPECT_EQ(ExtData::I(Data::Level), 5);
  EXPECT_TRUE(Gc::IsWin());
  EXPECT_EQ(ExtData::I(Data::Coin), 3);
  EXPECT_EQ(cc->panel, CcPanel::LevelCompleted);
  EXPECT_EQ(cc->panelLevel, 4);
  gc->GameOver(true);
  EXPECT_EQ(Gc::State, GameState::LevelCompleted) << "a game over after completion changes nothing";
}

TEST_F(GcState, OnlyTheFirstGameOverActs) {
  gc->gameOverWaitTime = 1.5f;
  gc->GameOver(true);
  EXPECT_EQ(Gc::State, GameState::GameOver);
  // Passing true does not make this a win.
  EXPECT_FALSE(Gc::IsWin());
  EXPECT_EQ(ExtData::I(Data::Diamond), 2);
  EXPECT_EQ(cc->panel, CcPanel::GameOver);
  EXPECT_EQ(cc->panelTime, 1.5f);
  // Cleared so that a second call that still acted would be seen setting it again.
  cc->panel = CcPanel::None;
  gc->GameOver(true);
  gc->LevelCompleted();
  EXPECT_EQ(cc->panel, CcPanel::None);
  EXPECT_EQ(Gc::Level, 4);
}

TEST_F(GcState, AScoreAboveTheStoredBestShowsTheNewBestPanel) {
  Gc::Score = 7;
  gc->GameOver(true);
  EXPECT_EQ(Gc::Best(), 7.0f);
  // Best() already gives 7 here, so it is not read from this entry.
  EXPECT_EQ(ExtData::F(Data::Score), 0.0f);
  EXPECT_EQ(cc->panel, CcPanel::NewBest);
}

// Unlike LevelCompleted, this has no state guard: two calls take level 4 to 6 even after a game
// over.
TEST_F(GcState, RewardedVideoRaisesTheLevelInAnyState) {
  Gc::State = GameState::GameOver;
  gc->LevelCompletedVideo();
  gc->LevelCompletedVideo();
  EXPECT_EQ(Gc::Level, 6);
  EXPECT_EQ(ExtData::I(Data::Level), 6);
  EXPECT_EQ(Gc::State, GameState::GameOver);
}

TEST_F(GcState, QuitStoresAScoreOfZero) {
  // A stored 9 tells a written 0 from the default, which is also 0.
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
