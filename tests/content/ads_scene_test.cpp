/*
 * Plays a level to its loss, taps the video button on the game-over panel and follows the stored
 * level number through the ad and the scene reload. The number must stay at 1 while the ad card is
 * up, become 2 afterwards and then stay there.
 */
#include <gtest/gtest.h>

#include "engine/core/finders.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/hud/hud_controller.hpp"
#include "tests/content/level_fixture.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

bool AdCardShown() {
  for (const auto& text : eng::FindObjectsOfType<eng::Text>())
    if (text->GetText() == u"Ad") return true;
  return false;
}

// A level lost headless; the game-over panel's video button is pressed once the panel is up.
TEST_F(LevelScene, TheVideoButtonOfALostLevelSkipsToTheNextAfterTheAd) {
  Load(1, true);
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::GameOver; }, 1800));
  const auto panel = Cc::I()->gameOverComplete->GetSceneObject();
  // The state turns to GameOver before the panel is necessarily active, so the tap waits for the
  // panel itself.
  ASSERT_TRUE(harness.RunUntil([&panel] { return panel->ActiveInHierarchy(); }, 120));
  const auto button = panel->GetTransform()->Find(u"VideoSkip")->GetSceneObject();
  harness.TapScreen(button->GetComponent<eng::RectTransform>()->WorldCentre());
  harness.Step(30);
  EXPECT_TRUE(AdCardShown()) << "the video plays as an ad card";
  EXPECT_EQ(ExtData::I(Data::Level), 1);
  // The skip must come within 180 further frames, after the card has been seen with the level
  // still unchanged.
  ASSERT_TRUE(harness.RunUntil([] { return ExtData::I(Data::Level) == 2; }, 180));
  harness.Step(2);
  EXPECT_FALSE(panel.Present()) << "the scene was reloaded";
  harness.Step(120);
  EXPECT_EQ(ExtData::I(Data::Level), 2) << "the replay's hidden video skips nothing";
}

}  // namespace
