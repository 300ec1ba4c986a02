#include <gtest/gtest.h>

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

}  // namespace
