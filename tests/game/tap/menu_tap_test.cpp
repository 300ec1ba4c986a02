#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "game/slide.hpp"
#include "tests/game/tap/tap_fixture.hpp"

namespace {

// The player runs after the game controller in a frame, so the tap that leaves the menu is also the first
// tap the player sees while playing.
TEST_F(TapScene, AMenuTapStartsPlayThroughTheHudAndCountsAsTheFirstTap) {
  LoadMenu();
  Tap({270, 480});
  EXPECT_EQ(Gc::State, GameState::Playing);
  EXPECT_TRUE(harness.GetStore().HasKey(u"PlayerName")) << "the name is stored on the way";
  EXPECT_EQ(player->mp.x, 270.0f);
  EXPECT_FALSE(Player::boo);
  EXPECT_TRUE(Ls::I()->slide->isSta);
}

TEST_F(TapScene, AMenuTapOutsideTheMaskAreasStartsPlayButNotTheSlide) {
  LoadMenu();
  player->maskUIs = {MaskImage(0, 0, 100, 100)};
  Tap({270, 480});
  EXPECT_EQ(Gc::State, GameState::Playing);
  EXPECT_TRUE(Player::boo);
  EXPECT_FALSE(Ls::I()->slide->isSta);
  Tap({50, 50});
  EXPECT_TRUE(Ls::I()->slide->isSta);
}

// While paused, a tap (here above the pause card, on no button) resumes play unless the scene has a pause button
// for that.
TEST_F(TapScene, APauseTapResumesUnlessTheSceneUsesAPauseButton) {
  for (const bool isPauseButton : {false, true}) {
    SCOPED_TRACE(isPauseButton);
    LoadMenu();
    Gc::I()->isPauseButton = isPauseButton;
    Tap({270, 480});
    Cc::I()->Pause(0);
    harness.Step(1);
    ASSERT_EQ(Gc::State, GameState::Pause);
    Tap({270, 880});
    EXPECT_EQ(Gc::State, isPauseButton ? GameState::Pause : GameState::Playing);
    EXPECT_EQ(eng::Time::Scale(), isPauseButton ? 0.0f : 1.0f);
  }
}

}  // namespace
