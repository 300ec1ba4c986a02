#include <gtest/gtest.h>

#include "engine/store/store.hpp"
#include "game/player.hpp"
#include "game/vibrator_controller.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

TEST_F(LevelScene, TheSceneWiresThePlayerItsGateAndTheVibrationToggle) {
  harness.GetStore().SetInt(u"VibratorBool", 1);
  Load(1);
  const auto player = Player::I();
  ASSERT_TRUE(player.Present());
  EXPECT_FALSE(player->maskUIs.empty());
  const auto txt = Ls::I()->txtPf;
  ASSERT_TRUE(txt.Present());
  ASSERT_EQ(txt->GetTransform()->ChildCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(txt->GetTransform()->GetChild(i)->GetSceneObject()->ActiveSelf());
  const auto vibrator = VibratorController::Instance;
  ASSERT_TRUE(vibrator.Present());
  EXPECT_EQ(vibrator->vibratorToggle->GetSceneObject()->Name(), u"Vibration");
  EXPECT_FALSE(vibrator->vibratorToggle->IsOn());
  EXPECT_FALSE(VibratorController::vibratorBool);
}

// The menu is one of the tap areas, so the tap that starts play also passes the gate and starts the slide.
TEST_F(LevelScene, TheFirstMenuTapStartsPlayAndTheSlide) {
  Player::boo = true;
  Load(1);
  harness.TapScreen({270, 700});
  harness.Step(2);
  EXPECT_EQ(Gc::State, GameState::Playing);
  EXPECT_FALSE(Player::boo);
  EXPECT_TRUE(Ls::I()->slide->isSta);
}

}  // namespace
