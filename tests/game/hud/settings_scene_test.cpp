#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/game_controller.hpp"
#include "game/settings_panel.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/hud/stage.hpp"
#include "game/hud/text_effects.hpp"
#include "toolkit/data/stored_settings.hpp"
#include "toolkit/scene/ext_go_children.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;
using Go = eng::Ref<eng::SceneObject>;

// Scene 0 as the game starts it, driven like a person: taps and typing.
class SettingsScene : public ::testing::Test {
 protected:
  explicit SettingsScene(eng::HarnessOptions options = {}) : harness(options) {
    RegisterContent({});
    Restart();
  }
  ~SettingsScene() override { eng::Time::SetScale(1); }
  void Restart() {
    eng::Scenes::LoadNow(0);
    harness.Step(1);
  }
  static Go Find(const Go& root, std::u16string_view path) {
    return root->GetTransform()->Find(path)->GetSceneObject();
  }
  static Go Panel() { return Find(Gs::I()->go(), u"Panel"); }
  // The control of row i of the panel.
  static Go Row(int i, std::u16string_view kind) {
    return Find(Panel(), u"Card")->GetTransform()->GetChild(i + 1)->Find(kind)->GetSceneObject();
  }
  void Tap(const Go& target) {
    harness.TapScreen(target->GetComponent<eng::RectTransform>()->WorldCentre());
    harness.Step(3);
  }
  void CornerTaps() {
    for (int i = 0; i < 5; ++i) {
      harness.TapScreen({30, 30});
      harness.Step(10);
    }
  }
  void Type(const Go& field, std::u16string_view text) {
    Tap(field);
    eng::Input::Global().TypeText(text);
    harness.Step(1);
  }
  eng::Harness harness;
};

TEST_F(SettingsScene, FiveCornerTapsOpenThePanelAndASavedLevelAndNameSurviveARestart) {
  ASSERT_FALSE(Panel()->ActiveSelf());
  CornerTaps();
  ASSERT_TRUE(Panel()->ActiveSelf());
  EXPECT_EQ(Gc::State, GameState::Settings);
  EXPECT_EQ(eng::Time::Scale(), 0.0f);
  const auto level = Row(0, u"InputField")->GetComponent<eng::InputField>();
  EXPECT_EQ(level->GetText(), u"1");
  Type(level->GetSceneObject(), u"4");
  Type(Row(1, u"InputField"), u"Zed");
  Tap(Find(Panel(), u"Card/Save"));
  Tap(Find(Panel(), u"Card/Done"));
  EXPECT_FALSE(Panel()->ActiveSelf());
  EXPECT_EQ(Gc::State, GameState::Starting);
  EXPECT_EQ(eng::Time::Scale(), 1.0f);

  const std::filesystem::path path = eng::Store::Global().Path();
  eng::Store::OpenGlobal(path);  // only what was committed
  Restart();
  EXPECT_EQ(Gc::Level, 4);
  EXPECT_EQ(Find(Cc::I()->menu, u"PlayerName")->GetComponent<eng::InputField>()->GetText(), u"Zed");
}

TEST_F(SettingsScene, ClearEmptiesTheStoreAndDoneKeepsItEmpty) {
  ExtData::Set(Data::Level, 6);
  ExtData::Set(Data::PlayerName, u"Kim");
  Restart();
  CornerTaps();
  EXPECT_EQ(Row(0, u"InputField")->GetComponent<eng::InputField>()->GetText(), u"6");
  Tap(Find(Panel(), u"Card/Clear"));
  EXPECT_EQ(Row(0, u"InputField")->GetComponent<eng::InputField>()->GetText(), u"1");
  EXPECT_EQ(Row(1, u"InputField")->GetComponent<eng::InputField>()->GetText(), u"Player");
  Tap(Find(Panel(), u"Card/Done"));
  harness.Step(30);
  for (const char16_t* key : {u"Level", u"PlayerName", u"audioSoure", u"IsVib"})
    EXPECT_FALSE(eng::Store::Global().HasKey(key)) << eng::ToUtf8(key);
  EXPECT_EQ(Gc::Level, 1);
  EXPECT_EQ(Find(Cc::I()->menu, u"PlayerName")->GetComponent<eng::InputField>()->GetText(), u"Player")
      << "the menu shows the cleared name's default";
}

// The numbers of the level bar's level dots, left to right.
std::vector<eng::String> LevelDots() {
  auto dots = Velmor::ExtGo::Childs<Stage>(Cc::I()->levelBar->go());
  std::erase_if(dots, [](const eng::Ref<Stage>& dot) { return !dot->levelTxt.Present(); });
  std::sort(dots.begin(), dots.end(), [](const auto& a, const auto& b) { return a->Tlp().x < b->Tlp().x; });
  std::vector<eng::String> numbers;
  for (const auto& dot : dots) numbers.push_back(dot->levelTxt->GetText());
  return numbers;
}

// Clear shows the default level on the level bar at once: before play starts and once it has.
TEST_F(SettingsScene, ClearShowsTheDefaultLevelOnTheLevelBarAtOnce) {
  ExtData::Set(Data::Level, 5);
  Restart();
  ASSERT_EQ(LevelDots(), (std::vector<eng::String>{u"5", u"6"}));
  CornerTaps();
  Tap(Find(Panel(), u"Card/Clear"));
  EXPECT_EQ(LevelDots(), (std::vector<eng::String>{u"1", u"2"}));
  Tap(Find(Panel(), u"Card/Done"));
  Tap(Find(Cc::I()->menu, u"Play"));
  ASSERT_EQ(Gc::State, GameState::Playing);
  EXPECT_EQ(LevelDots(), (std::vector<eng::String>{u"1", u"2"}));
}

TEST_F(SettingsScene, ThePauseSettingsButtonOpensItAndDoneGoesBackToPause) {
  Tap(Find(Cc::I()->menu, u"Play"));
  Tap(Find(Cc::I()->hud, u"Pause"));
  ASSERT_EQ(Gc::State, GameState::Pause);
  Tap(Find(Cc::I()->pause, u"Card/Settings"));
  EXPECT_TRUE(Panel()->ActiveSelf());
  EXPECT_EQ(Gc::State, GameState::Settings);
  Tap(Find(Panel(), u"Card/Done"));
  EXPECT_EQ(Gc::State, GameState::Pause);
  EXPECT_EQ(eng::Time::Scale(), 1.0f);
  Tap(Find(Cc::I()->pause, u"Card/Resume"));
  EXPECT_EQ(Gc::State, GameState::Playing);
}

TEST_F(SettingsScene, AFocusedRowHighlightsTheTextThatTypingReplaces) {
  CornerTaps();
  const auto level = Row(0, u"InputField")->GetComponent<eng::InputField>();
  ASSERT_NE(level->SelectionHighlight(), nullptr);
  EXPECT_FALSE(level->SelectionHighlight()->Enabled());
  Tap(level->GetSceneObject());
  ASSERT_TRUE(level->SelectionHighlight()->Enabled());
  EXPECT_NEAR(level->SelectionHighlight()->GetRectTransform().SizeDelta().x,
              level->TextComponent()->CaretX(1) - level->TextComponent()->CaretX(0), 0.01f);
  eng::Input::Global().TypeText(u"9");
  harness.Step(1);
  EXPECT_EQ(level->GetText(), u"9");
  EXPECT_FALSE(level->SelectionHighlight()->Enabled());
}

// Windows the game opens at, down to the smallest (337 x 600).
class SettingsSceneOnAWindow : public SettingsScene, public ::testing::WithParamInterface<eng::Vector2Int> {
 protected:
  SettingsSceneOnAWindow() : SettingsScene({.screenWidth = GetParam().x, .screenHeight = GetParam().y}) {}
};

TEST_P(SettingsSceneOnAWindow, NoRowOrButtonOfThePanelLiesInTheCorner) {
  CornerTaps();
  ASSERT_TRUE(Panel()->ActiveSelf());
  const Go card = Find(Panel(), u"Card");
  std::vector<Go> targets;
  for (int i = 1; i <= 6; ++i) targets.push_back(card->GetTransform()->GetChild(i)->GetSceneObject());
  for (const auto& button : card->GetComponentsInChildren<eng::Button>()) targets.push_back(button->GetSceneObject());
  ASSERT_EQ(targets.size(), 9u) << "six rows and three buttons";
  for (const Go& go : targets) {
    const eng::Vector3 lowerLeft = go->GetComponent<eng::RectTransform>()->GetWorldCorners()[0];
    EXPECT_TRUE(lowerLeft.x >= 200 || lowerLeft.y >= 200)
        << eng::ToUtf8(go->Name()) << " reaches into the corner from " << lowerLeft.x << ", " << lowerLeft.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SettingsSceneOnAWindow,
                         ::testing::Values(eng::Vector2Int{337, 600}, eng::Vector2Int{405, 720},
                                           eng::Vector2Int{540, 960}, eng::Vector2Int{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

// The smallest window the game opens at.
class SettingsSceneOnTheSmallestWindow : public SettingsScene {
 protected:
  SettingsSceneOnTheSmallestWindow() : SettingsScene({.screenWidth = 337, .screenHeight = 600}) {}
};

TEST_F(SettingsSceneOnTheSmallestWindow, FiveQuickSavesEachStoreTheirValueAndKeepThePanelOpen) {
  CornerTaps();
  ASSERT_TRUE(Panel()->ActiveSelf());
  const Go save = Find(Panel(), u"Card/Save");
  const Go name = Row(1, u"InputField");
  for (const char16_t* typed : {u"003", u"004", u"005", u"006", u"007"}) {
    SCOPED_TRACE(eng::ToUtf8(typed));
    Type(name, typed);
    Tap(save);
    EXPECT_TRUE(Panel()->ActiveSelf());
    EXPECT_EQ(Gc::State, GameState::Settings);
    EXPECT_EQ(ExtData::S(Data::PlayerName), typed);
  }
  CornerTaps();
  EXPECT_FALSE(Panel()->ActiveSelf()) << "presses in the corner beside the buttons close it";
}

TEST_F(SettingsScene, TheMenuBlinksItsHint) {
  const auto hint = eng::FindObjectOfType<BlinkText>();
  ASSERT_FALSE(hint.IsNull());
  EXPECT_TRUE(hint->go()->GetTransform()->IsChildOf(*Cc::I()->menu->GetTransform()));
}

}  // namespace
