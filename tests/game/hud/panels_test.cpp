/*
 * Drives the end-of-level panels and two HUD texts by stepping a harness at 60 frames a second and
 * reading back text, scale and active flags. A panel's object is switched off before its component
 * is added, so what the component does on being enabled runs when the test turns the object on,
 * with the fields already set. Data then fills in the text.
 */
#include "engine/core/scenes.hpp"
#include "game/hud/game_over_enable.hpp"
#include "tests/game/hud/hud_fixture.hpp"

namespace {

using PanelTest = HudTest;

TEST_F(PanelTest, HudTimeShowsWholeMinutesAndSecondsAndFormatTxtItsFixedText) {
  auto time = Ui(nullptr)->AddComponent<HudTime>();
  time->txt = TextUi(nullptr);
  // Part seconds are cut off, not rounded: 65.9 shows 01:05, and 119.98 shows 01:59 instead of
  // 02:00.
  const std::pair<float, const char16_t*> cases[] = {{65.9f, u"01:05"}, {0, u"00:00"}, {119.98f, u"01:59"},
                                                     {0.5f, u"00:00"}};
  for (const auto& [seconds, text] : cases) {
    time->Data(seconds);
    EXPECT_EQ(time->txt->GetText(), text) << seconds;
  }
  auto number = Ui(nullptr)->AddComponent<FormatTxt>();
  number->txt = TextUi(nullptr);
  for (float n : {3.0f, 1000.0f}) {
    number->Data(n);
    EXPECT_EQ(number->txt->GetText(), u"过关成功");
  }
}

class LevelCompletedTest : public HudTest {
 protected:
  LevelCompletedTest() {
    auto go = Ui(nullptr);
    card = Ui(go);
    go->SetActive(false);
    panel = go->AddComponent<LevelCompleted>();
    panel->Game = Ui(card);
    panel->Game->SetActive(false);
    panel->level = Ui(card)->AddComponent<FormatTxt>();
    panel->level->txt = TextUi(card);
    // Scene 0 is replaced by a counter, so a replay shows up as one more build.
    eng::Scenes::Register(0, u"Main", [this] { ++builds; });
  }
  eng::Ref<eng::SceneObject> card;
  eng::Ref<LevelCompleted> panel;
  int builds = 0;
};

TEST_F(LevelCompletedTest, WithoutReplayTimeItPopsInStaysAndRevealsGameAfterThreeSeconds) {
  // Zero switches the replay off; with the default time, scene 0 loads between frames 55 and 65.
  panel->time = 0;
  panel->go()->SetActive(true);
  panel->Data(4, {});
  EXPECT_EQ(card->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_EQ(panel->level->txt->GetText(), u"过关成功");
  harness.Step(30);
  EXPECT_NEAR(card->GetTransform()->LocalScale().x, 1.1f, 1e-4f);
  // 30 + 149 = 179 frames is just short of three seconds; the two steps below pass frame 180,
  // where Game appears.
  harness.Step(149);
  EXPECT_NEAR(card->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
  EXPECT_FALSE(panel->Game->ActiveSelf());
  harness.Step(2);
  EXPECT_TRUE(panel->Game->ActiveSelf());
  EXPECT_EQ(builds, 0);
  EXPECT_TRUE(panel->go()->ActiveSelf());
}

TEST_F(LevelCompletedTest, ItsReplayTimeLoadsTheFirstSceneAgain) {
  panel->go()->SetActive(true);
  panel->Data(4, {});
  harness.Step(55);
  EXPECT_EQ(builds, 0);
  harness.Step(10);
  EXPECT_EQ(builds, 1);
}

TEST_F(PanelTest, HidingAPanelHidesGameAtOnceAndCancelsItsReveal) {
  auto levelCompletedGo = Ui(nullptr);
  levelCompletedGo->SetActive(false);
  auto levelCompleted = levelCompletedGo->AddComponent<LevelCompleted>();
  auto gameOverGo = Ui(nullptr);
  gameOverGo->SetActive(false);
  auto gameOver = gameOverGo->AddComponent<GameOverEnable>();
  levelCompleted->Game = Ui(nullptr);
  gameOver->Game = Ui(nullptr);
  for (const auto& go : {levelCompletedGo, gameOverGo}) go->SetActive(true);
  harness.Step(181);
  EXPECT_TRUE(levelCompleted->Game->ActiveSelf());
  EXPECT_TRUE(gameOver->Game->ActiveSelf());
  for (const auto& go : {levelCompletedGo, gameOverGo}) go->SetActive(false);
  EXPECT_FALSE(levelCompleted->Game->ActiveSelf());
  EXPECT_FALSE(gameOver->Game->ActiveSelf());
  for (const auto& go : {levelCompletedGo, gameOverGo}) go->SetActive(true);
  harness.Step(60);
  for (const auto& go : {levelCompletedGo, gameOverGo}) go->SetActive(false);
  // 60 + 180 = 240 frames after the second showing, well past the 180 at which the reveal was due
  // had hiding not cancelled it.
  harness.Step(180);
  EXPECT_FALSE(levelCompleted->Game->ActiveSelf()) << "the reveal of a hidden panel is cancelled";
  EXPECT_FALSE(gameOver->Game->ActiveSelf());
}

}  // namespace
