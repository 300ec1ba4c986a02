/*
 * Checks the player's side of level 1: references wired in the scene, the taps that start play and
 * then the slide, and the player's leaderboard record. Taps go through the harness as screen
 * points, followed by two frames for the game to react. Settings have to be in the store before
 * the load, because the scene reads them as it comes up.
 */
#include <gtest/gtest.h>

#include "engine/store/store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/worker_spawner.hpp"
#include "game/hud/ui_button.hpp"
#include "game/player.hpp"
#include "game/vibrator_controller.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

// Looks the button up in the loaded scene, so the tests follow its layout. Without one it records
// a failure and returns the origin, and the caller carries on.
eng::Vector2 PlayButton() {
  for (const auto& button : eng::FindObjectsOfType<UIButton>())
    if (button->type == UIButtonType::Play) return button->GetComponent<eng::RectTransform>()->WorldCentre();
  ADD_FAILURE() << "no play button";
  return {};
}

TEST_F(LevelScene, TheSceneWiresThePlayerItsGateAndTheVibrationToggle) {
  // A stored 1 comes up as off: the toggle and the flag are both expected to be false.
  harness.GetStore().SetInt(u"VibratorBool", 1);
  Load(1);
  const auto player = Player::I();
  ASSERT_TRUE(player.Present());
  EXPECT_FALSE(player->maskUIs.empty());
  const auto txt = Ls::I()->txtPf;
  ASSERT_TRUE(txt.Present());
  ASSERT_EQ(txt->GetTransform()->ChildCount(), 4);
  // The four texts are there from the start but hidden.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(txt->GetTransform()->GetChild(i)->GetSceneObject()->ActiveSelf());
  const auto vibrator = VibratorController::Instance;
  ASSERT_TRUE(vibrator.Present());
  EXPECT_EQ(vibrator->vibratorToggle->GetSceneObject()->Name(), u"Vibration");
  EXPECT_FALSE(vibrator->vibratorToggle->IsOn());
  EXPECT_FALSE(VibratorController::vibratorBool);
}

// Play starts from the menu's play button; the menu is one of the tap areas, so the next tap passes the gate
// and starts the slide.
TEST_F(LevelScene, ThePlayButtonStartsPlayAndTheNextTapTheSlide) {
  Load(1);
  // This same point is tapped again below. It does nothing before play and starts the slide once
  // play has begun, so the state alone makes the difference.
  harness.TapScreen({270, 700});
  harness.Step(2);
  EXPECT_EQ(Gc::State, GameState::Starting) << "a tap beside the play button";
  harness.TapScreen(PlayButton());
  harness.Step(2);
  EXPECT_EQ(Gc::State, GameState::Playing);
  // The tap that starts play must not start the slide as well.
  EXPECT_FALSE(Ls::I()->slide->isSta);
  harness.TapScreen({270, 700});
  harness.Step(2);
  EXPECT_FALSE(Player::boo);
  EXPECT_TRUE(Ls::I()->slide->isSta);
}

// Before play the player holds the player's record, unnamed and in the player's colour; the workers hold theirs.
TEST_F(LevelScene, TheLevelStartGivesThePlayerThePlayersRecord) {
  Load(1);
  ASSERT_EQ(Gc::State, GameState::Starting);
  const auto datas = LeaderBoardData::GetDatas();
  const int idx = LeaderBoardData::PlayerIdx(datas);
  // The index is cast to an unsigned type below, where a negative one would turn into a huge
  // index.
  ASSERT_GE(idx, 0);
  // Characters and records run in parallel, so the player's index in one list also finds the
  // player in the other.
  EXPECT_EQ(Bs::I()->characters[static_cast<std::size_t>(idx)], Player::I());
  const LeaderBoardData& record = datas[static_cast<std::size_t>(idx)];
  EXPECT_EQ(record.name, u"");
  EXPECT_EQ(eng::Color32(record.col), Gc::I()->playerCol);
  for (std::size_t i = 0; i < datas.size(); ++i) {
    if (static_cast<int>(i) == idx) continue;
    EXPECT_FALSE(datas[i].isPlayer);
    EXPECT_FALSE(datas[i].name.empty());
  }
}

}  // namespace
