/*
 * Drives Cc through the course of a game: countdown, board refresh, pause and resume, game over,
 * replay and the player's name. The fixture leaves Gc disabled and the state at Playing, so the
 * tests set the statics and the panels they need themselves. Effects of Pause, Resume, GameOver
 * and Replay are read after one more harness step, while those of Play and ReadPlayerName are
 * checked at once.
 */
#include <vector>

#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/input_field.hpp"
#include "game/worker_spawner.hpp"
#include "game/character.hpp"
#include "tests/game/hud/hud_fixture.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

class CcTest : public HudTest {
 protected:
  // A hidden panel of type T.
  template <class T>
  static eng::Ref<T> Panel() {
    auto go = Ui(nullptr);
    // Hidden from the start, so that a panel found shown later was shown by cc.
    go->SetActive(false);
    return go->template AddComponent<T>();
  }
};

TEST_F(CcTest, CountdownShowsWholeSecondsAndEndsTheGameOnceAtZero) {
  // The display cuts fractions off: after one frame about 119.98 s are left, shown as 01:59, and
  // with 0.5 s left it already reads 00:00 although the game goes on.
  Gc::GameTime = 120;
  cc->time = Ui(nullptr)->AddComponent<HudTime>();
  cc->time->txt = TextUi(nullptr);
  cc->gameOverComplete = Panel<GameOver>();
  cc->gameOverUnCompleted = Panel<GameOver>();
  harness.Step(1);
  EXPECT_EQ(cc->time->txt->GetText(), u"01:59");
  harness.Step(7169);  // 119.5 s played
  EXPECT_EQ(cc->time->txt->GetText(), u"00:00");
  EXPECT_EQ(Gc::State, GameState::Playing);
  const auto start = harness.Frames();
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::GameOver; }, 60));
  EXPECT_NEAR(static_cast<double>(harness.Frames() - start), 30.0, 1.0) << "over when 120 s are reached";
  EXPECT_EQ(cc->time->txt->GetText(), u"00:00");
  harness.Step(1);
  EXPECT_TRUE(Shown(cc->gameOverComplete)) << "a countdown game over counts as complete";
  EXPECT_FALSE(Shown(cc->gameOverUnCompleted));
}

TEST_F(CcTest, HudBoardFollowsTheCharactersEveryFrameWhilePlayingWithoutACountdown) {
  cc->leaderBoard = Board(true, 4);
  auto bs = Bs::I();
  const auto add = [&bs](const char16_t* name) {
    auto character = eng::SceneObject::Create(name)->AddComponent<Character>();
    // Equal records keep the order in which they were added, so Ann, Bo and Cy take places 1, 2
    // and 3.
    character->data = LeaderBoardData(name, 0, 0, false, true, eng::Color::white);
    bs->characters.push_back(character);
  };
  add(u"Ann");
  add(u"Bo");
  harness.Step(1);
  EXPECT_EQ(RowName(cc->leaderBoard, 1), u"2 Bo");
  EXPECT_FALSE(Row(cc->leaderBoard, 2)->ActiveSelf());
  add(u"Cy");
  harness.Step(1);
  EXPECT_EQ(RowName(cc->leaderBoard, 2), u"3 Cy");
  Gc::State = GameState::GameOver;
  // Renamed after the game over, so a board that still refreshed would show Zed.
  bs->characters[0]->data.name = u"Zed";
  harness.Step(1);
  EXPECT_EQ(RowName(cc->leaderBoard, 0), u"1 Ann") << "refreshed only while playing";
}

TEST_F(CcTest, PauseThenResumeRestoresTheStateAndTheTimeScale) {
  cc->Pause(0);
  harness.Step(1);
  EXPECT_EQ(Gc::State, GameState::Playing) << "no pause panel: nothing changes";
  EXPECT_EQ(eng::Time::Scale(), 1.0f);

  cc->pause = Ui(nullptr);
  cc->pause->SetActive(false);
  cc->Pause(0);
  harness.Step(1);
  EXPECT_TRUE(cc->pause->ActiveSelf());
  EXPECT_EQ(eng::Time::Scale(), 0.0f);
  EXPECT_EQ(Gc::State, GameState::Pause);
  // The time scale is 0 here, yet one step is enough: Resume does not wait for scaled time to
  // pass.
  cc->Resume(0);
  harness.Step(1);
  EXPECT_FALSE(cc->pause->ActiveSelf());
  EXPECT_EQ(eng::Time::Scale(), 1.0f);
  EXPECT_EQ(Gc::State, GameState::Playing);
}

TEST_F(CcTest, GameOverPanelFollowsCompletionAndAMissingPanelKeepsTheHud) {
  cc->hud = Ui(nullptr);
  cc->gameOverComplete = Panel<GameOver>();
  cc->gameOverUnCompleted = Panel<GameOver>();
  cc->GameOver(0, 1, 2, 3, {}, false);
  harness.Step(1);
  EXPECT_TRUE(Shown(cc->gameOverUnCompleted));
  EXPECT_FALSE(Shown(cc->gameOverComplete));
  EXPECT_FALSE(cc->hud->ActiveSelf());

  // The first call hid the HUD; it is shown again so that the second call could be caught hiding
  // it.
  cc->hud->SetActive(true);
  // With the matching panel unset, the other one must not appear in its place.
  cc->gameOverUnCompleted = nullptr;
  cc->GameOver(0, 1, 2, 3, {}, false);
  harness.Step(1);
  EXPECT_TRUE(cc->hud->ActiveSelf());
  EXPECT_FALSE(Shown(cc->gameOverComplete));
}

TEST_F(CcTest, ReplaySetsTheTimeScaleBackBeforeTheReload) {
  int builds = 0;
  // Starts at -1 to tell a scene that was never built from one built at scale 0.
  float scaleAtBuild = -1;
  eng::Scenes::Register(0, u"Main", [&] {
    ++builds;
    scaleAtBuild = eng::Time::Scale();
  });
  eng::Time::SetScale(0);
  cc->Replay(0);
  harness.Step(1);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(scaleAtBuild, 1.0f);
}

// Cases in order: the first runs before the name field exists.
TEST_F(CcTest, PlayStoresTheTypedNameAndWithoutAFieldKeepsTheStoredOne) {
  struct Case {
    const char* label;
    const char16_t* typed;  // null: no name field
    const char16_t* expected;
  };
  const Case cases[] = {
      {"no name field", nullptr, u"Alice"},
      {"typed name", u"Bob", u"Bob"},
      {"empty field", u"", u""},
  };
  // Kept across the passes: created in the second case and reused in the third.
  eng::Ref<eng::InputField> field;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The pass before changed the stored name, Gc::PlayerName and the state, so all three are set
    // back; otherwise its results could satisfy the checks below.
    ExtData::Set(Data::PlayerName, u"Alice");
    Gc::PlayerName = eng::String();
    Gc::State = GameState::Starting;
    if (c.typed) {
      // The test never hands this field to cc, which still fills it in ReadPlayerName and reads it
      // in Play.
      if (field.IsNull()) field = Ui(nullptr, {100, 30}, u"PlayerName")->AddComponent<eng::InputField>();
      cc->ReadPlayerName();
      EXPECT_EQ(field->GetText(), u"Alice");
      field->SetText(c.typed);
    }
    cc->Play();
    EXPECT_EQ(ExtData::S(Data::PlayerName), c.expected);
    EXPECT_EQ(Gc::PlayerName, c.expected);
    EXPECT_EQ(Gc::State, GameState::Playing);
  }
}

}  // namespace
