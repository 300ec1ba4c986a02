/*
 * Taps the pause button during play and checks that the tap pauses the game without also reaching
 * the player's door handling.
 */
#include <gtest/gtest.h>

#include "engine/core/finders.hpp"
#include "game/hud/ui_button.hpp"
#include "game/slide.hpp"
#include "tests/game/tap/tap_fixture.hpp"

namespace {

eng::Vector2 ButtonPoint(UIButtonType type) {
  for (const auto& button : eng::FindObjectsOfType<UIButton>())
    if (button->type == type && button->GetSceneObject()->ActiveInHierarchy()) {
      const auto centre = button->GetComponent<eng::RectTransform>()->WorldCentre();
      return {centre.x, centre.y};
    }
  ADD_FAILURE() << "no shown button of that type";
  return {};
}

TEST_F(TapScene, ATapOnPauseDuringPlayReachesNoDoor) {
  LoadMenu();
  Gc::I()->Play();
  // Opens the gate beforehand, so that a missing tap log cannot come from the gate holding the tap
  // back.
  Player::boo = false;
  Tap(ButtonPoint(UIButtonType::Pause));
  harness.Step(1);
  EXPECT_EQ(Gc::State, GameState::Pause);
  EXPECT_EQ(Exact(u"点击事件"), 0u);
  EXPECT_FALSE(Ls::I()->slide->isSta);
}

}  // namespace
