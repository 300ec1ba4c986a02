/*
 * Plays scene 0 from the outside: it taps controls and types text, then compares the panel, the
 * menu, the HUD, the static game state and the store. A test that needs stored values writes them
 * first and calls Restart, because the scene takes them up as it loads. Tap and Type step the
 * harness after their input, so checks can follow at once. The window tests run the same scene at
 * several sizes to keep the panel clear of the corner that opens and closes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/game_controller.hpp"
#include "game/player.hpp"
#include "game/settings_panel.hpp"
#include "game/vibrator_controller.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/hud/stage.hpp"
#include "game/hud/text_effects.hpp"
#include "toolkit/data/stored_settings.hpp"
#include "tests/game/hud/hud_fixture.hpp"
#include "toolkit/scene/ext_go_children.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;
using Go = eng::Ref<eng::SceneObject>;

// Scene 0 as the game starts it, driven like a person: taps and typing.
class SettingsScene : public ::testing::Test {
 protected:
  // The harness is a member, so it exists before this body registers the content and loads the
  // scene; the options therefore shape the first layout too.
  explicit SettingsScene(eng::HarnessOptions options = {}) : harness(options) {
    RegisterContent({});
    Restart();
  }
  // The time scale is global and the open panel sets it to 0; without this, a test that ends in
  // the panel would leave time stopped for the next one.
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
    // Rows start at the card's child 1, so row 0, the level, is GetChild(1) and row 1, the name,
    // is GetChild(2).
    return Find(Panel(), u"Card")->GetTransform()->GetChild(i + 1)->Find(kind)->GetSceneObject();
  }
  void Tap(const Go& target) {
    // The centre in world units serves as the screen point, which holds because the canvas lies
    // one to one on the screen's pixels.
    harness.TapScreen(target->GetComponent<eng::RectTransform>()->WorldCentre());
    harness.Step(3);
  }
  // Five taps at (30, 30), ten frames apart, toggle the panel: they open it when closed and close
  // it when open, also while play is running.
  void CornerTaps() {
    for (int i = 0; i < 5; ++i) {
      harness.TapScreen({30, 30});
      harness.Step(10);
    }
  }
  void Type(const Go& field, std::u16string_view text) {
    // The tap focuses the field and selects its text, so typing replaces what was there: 4 typed
    // over 1 gives 4, not 14.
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
  // Half a second of frames gives a late write time to happen; a key put back by Done or by the
  // menu would then be found below.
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
  // Stages on the bar without a level text carry no number and are dropped, so levelTxt can be
  // read below for each one left.
  std::erase_if(dots, [](const eng::Ref<Stage>& dot) { return !dot->levelTxt.Present(); });
  // Child order need not be screen order, so the dots are sorted by x; at level 5 the result is 5,
  // 6.
  std::sort(dots.begin(), dots.end(), [](const auto& a, const auto& b) { return a->Tlp().x < b->Tlp().x; });
  std::vector<eng::String> numbers;
  for (const auto& dot : dots) numbers.push_back(dot->levelTxt->GetText());
  return numbers;
}

// A name saved in the panel opened from the menu is the one the menu's field shows and 开始 stores.
TEST_F(SettingsScene, ANameSavedFromTheMenuIsTheOneStartStores) {
  ExtData::Set(Data::PlayerName, u"Kim");
  Restart();
  CornerTaps();
  Type(Row(1, u"InputField"), u"Zed");
  Tap(Find(Panel(), u"Card/Save"));
  Tap(Find(Panel(), u"Card/Done"));
  EXPECT_EQ(Find(Cc::I()->menu, u"PlayerName")->GetComponent<eng::InputField>()->GetText(), u"Zed");
  // Play stores what the menu's field holds. Had the field kept Kim, this tap would write Kim over
  // the saved Zed.
  Tap(Find(Cc::I()->menu, u"Play"));
  ASSERT_EQ(Gc::State, GameState::Playing);
  EXPECT_EQ(ExtData::S(Data::PlayerName), u"Zed");
  EXPECT_EQ(Gc::PlayerName, u"Zed");
  EXPECT_EQ(Player::I()->data.name, u"Zed") << "the HUD board's player row";
  CornerTaps();
  EXPECT_EQ(Row(1, u"InputField")->GetComponent<eng::InputField>()->GetText(), u"Zed") << "the reopened panel";
}

// The HUD board's row of the player: the one on the player's constant background.
eng::String PlayerRowName() {
  for (const auto& row : Velmor::ExtGo::ChildGos(Cc::I()->leaderBoard->go())) {
    // Each child of the board needs an Image, as its colour is read before the active check.
    const eng::Color background = row->GetComponent<eng::Image>()->GetColor();
    // The match is exact, so it finds a row painted with this very constant; a hidden row is
    // passed over even when it has the colour.
    if (row->ActiveSelf() && eng::Color::ExactlyEqual(background, Gc::I()->LbhPlayerCol))
      return row->GetTransform()->Find(u"Name")->GetSceneObject()->GetComponent<eng::Text>()->GetText();
  }
  return u"(no player row)";
}

// Clear from the pause panel: at once, before play resumes, every view that shows a stored value shows its
// default: the menu's name field, the HUD board's player row, the pause panel's volume and vibration, the level bar.
TEST_F(SettingsScene, AfterClearEveryViewShowsTheDefaults) {
  ExtData::Set(Data::Level, 5);
  ExtData::Set(Data::PlayerName, u"Kim");
  eng::Store::Global().SetFloat(u"audioSoure", 0.7f);
  eng::Store::Global().SetInt(u"VibratorBool", 1);
  Restart();
  Tap(Find(Cc::I()->menu, u"Play"));
  Tap(Find(Cc::I()->hud, u"Pause"));
  ASSERT_EQ(Gc::State, GameState::Pause);
  const Go card = Find(Cc::I()->pause, u"Card");
  const auto volume = Find(card, u"Volume")->GetComponent<eng::Slider>();
  const auto vibration = Find(card, u"Vibration")->GetComponent<eng::Toggle>();
  ASSERT_EQ(volume->Value(), 0.7f);
  // A stored 1 means vibration off, so the toggle is off here; with the key gone after Clear it is
  // on and vibratorBool is true.
  ASSERT_FALSE(vibration->IsOn());
  // The row may carry text ahead of the name, so just its end, two spaces and the name, is
  // compared.
  ASSERT_TRUE(PlayerRowName().ends_with(u"  Kim")) << eng::ToUtf8(PlayerRowName());
  ASSERT_EQ(LevelDots(), (std::vector<eng::String>{u"5", u"6"}));

  Tap(Find(card, u"Settings"));
  Tap(Find(Panel(), u"Card/Clear"));
  Tap(Find(Panel(), u"Card/Done"));
  ASSERT_EQ(Gc::State, GameState::Pause);
  EXPECT_EQ(Find(Cc::I()->menu, u"PlayerName")->GetComponent<eng::InputField>()->GetText(), u"Player");
  EXPECT_TRUE(PlayerRowName().ends_with(u"  Player")) << eng::ToUtf8(PlayerRowName());
  EXPECT_EQ(volume->Value(), 0.0f);
  EXPECT_TRUE(vibration->IsOn());
  EXPECT_TRUE(VibratorController::vibratorBool);
  EXPECT_EQ(LevelDots(), (std::vector<eng::String>{u"1", u"2"}));
  // Setting a slider or a toggle can fire its change handler, and a handler that stores the value
  // would bring the key back; ten frames give that time to show.
  harness.Step(10);
  for (const char16_t* key : {u"Level", u"PlayerName", u"audioSoure", u"VibratorBool"})
    EXPECT_FALSE(eng::Store::Global().HasKey(key)) << eng::ToUtf8(key) << " stays cleared";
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
  // Done returns to the state the panel was opened from: Pause here, Starting when it was opened
  // from the menu. Pause itself runs at time scale 1, so the panel's 0 has to be lifted here as
  // well.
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
  // The level row holds one character, 1, so the highlight is as wide as the distance from caret
  // position 0 to position 1.
  EXPECT_NEAR(level->SelectionHighlight()->GetRectTransform().SizeDelta().x,
              level->TextComponent()->CaretX(1) - level->TextComponent()->CaretX(0), 0.01f);
  eng::Input::Global().TypeText(u"9");
  harness.Step(1);
  EXPECT_EQ(level->GetText(), u"9");
  EXPECT_FALSE(level->SelectionHighlight()->Enabled());
}

// Ctrl+A and 4 in the level row, and a press on the name row within the same frame: the typing is the level's.
TEST_F(SettingsScene, TypingJustBeforeAPressOnAnotherRowStaysInTheRowBeingEdited) {
  CornerTaps();
  const auto level = Row(0, u"InputField")->GetComponent<eng::InputField>();
  const auto name = Row(1, u"InputField")->GetComponent<eng::InputField>();
  const eng::String nameBefore = name->GetText();
  Tap(level->GetSceneObject());
  // Select-all is sent as one character of typed text. No step follows until Tap, so the
  // selection, the 4 and the press all wait for the same frame; handling the press first would put
  // the 4 in the name row.
  eng::Input::Global().TypeText(std::u16string(1, eng::Input::selectAll));
  eng::Input::Global().TypeText(u"4");
  Tap(name->GetSceneObject());
  EXPECT_EQ(level->GetText(), u"4");
  EXPECT_EQ(name->GetText(), nameBefore);
  EXPECT_TRUE(name->IsFocused());
}

// Windows of every size, down to tiny ones whose view is barely higher than the corner: the harness's screen is
// the game's view in the window.
class SettingsSceneOnAWindow : public SettingsScene, public ::testing::WithParamInterface<eng::Vector2Int> {
 protected:
  // GetParam is static, so it can be read here while the base class is still being built.
  SettingsSceneOnAWindow() : SettingsScene(InAWindow(GetParam())) {}
};

TEST_P(SettingsSceneOnAWindow, NoRowOrButtonOfThePanelLiesInTheCornerAndTheCardStaysOnTheScreen) {
  CornerTaps();
  ASSERT_TRUE(Panel()->ActiveSelf());
  const Go card = Find(Panel(), u"Card");
  std::vector<Go> targets;
  for (int i = 1; i <= 6; ++i) targets.push_back(card->GetTransform()->GetChild(i)->GetSceneObject());
  for (const auto& button : card->GetComponentsInChildren<eng::Button>()) targets.push_back(button->GetSceneObject());
  ASSERT_EQ(targets.size(), 9u) << "six rows and three buttons";
  for (const Go& go : targets) {
    const eng::Vector3 lowerLeft = go->GetComponent<eng::RectTransform>()->GetWorldCorners()[0];
    // The corner is the square from the origin to cornerSize, so a target stays out of it when its
    // lower left lies beyond the square on one axis; both need not hold.
    EXPECT_TRUE(lowerLeft.x >= Gs::cornerSize || lowerLeft.y >= Gs::cornerSize)
        << eng::ToUtf8(go->Name()) << " reaches into the corner from " << lowerLeft.x << ", " << lowerLeft.y;
  }
  const float width = static_cast<float>(eng::Platform::ScreenWidth());
  const float height = static_cast<float>(eng::Platform::ScreenHeight());
  for (const eng::Vector3& corner : card->GetComponent<eng::RectTransform>()->GetWorldCorners()) {
    EXPECT_TRUE(corner.x >= 0 && corner.x <= width && corner.y >= 0 && corner.y <= height)
        << "the card's corner " << corner.x << ", " << corner.y << " off the " << width << " x " << height << " screen";
  }
}

// Five quick presses on the bottom edge of 保存 save five times and never count as corner presses.
TEST_P(SettingsSceneOnAWindow, FiveQuickPressesOnTheBottomEdgeOfSaveKeepThePanelOpen) {
  CornerTaps();
  ASSERT_TRUE(Panel()->ActiveSelf());
  const auto save = Find(Panel(), u"Card/Save")->GetComponent<eng::RectTransform>();
  const auto corners = save->GetWorldCorners();
  // Just above the lower edge, a tenth of the way in from the left.
  const eng::Vector2 edge{corners[0].x + (corners[3].x - corners[0].x) * 0.1f,
                          corners[0].y + (corners[1].y - corners[0].y) * 0.1f};
  const Go name = Row(1, u"InputField");
  // Each round types a new name, so a press that misses 保存 leaves the former one in the store and
  // fails the check.
  for (const char16_t* typed : {u"003", u"004", u"005", u"006", u"007"}) {
    SCOPED_TRACE(eng::ToUtf8(typed));
    Type(name, typed);
    harness.TapScreen(edge);
    harness.Step(2);
    EXPECT_EQ(ExtData::S(Data::PlayerName), typed) << "the press reached 保存";
  }
  // Had the presses counted for the corner, the fifth would have closed the panel.
  EXPECT_TRUE(Panel()->ActiveSelf());
  EXPECT_EQ(Gc::State, GameState::Settings);
  CornerTaps();
  EXPECT_FALSE(Panel()->ActiveSelf()) << "presses in the corner beside the buttons close it";
}

// A gtest name takes just letters, digits and underscores, hence the x in 1080x1920. Portrait and
// landscape sizes are both present.
INSTANTIATE_TEST_SUITE_P(Windows, SettingsSceneOnAWindow,
                         ::testing::Values(eng::Vector2Int{1080, 1920}, eng::Vector2Int{540, 960},
                                           eng::Vector2Int{1280, 720}, eng::Vector2Int{405, 720},
                                           eng::Vector2Int{337, 600}, eng::Vector2Int{323, 575},
                                           eng::Vector2Int{300, 500}, eng::Vector2Int{288, 512},
                                           eng::Vector2Int{200, 300}, eng::Vector2Int{130, 230}),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

TEST_F(SettingsScene, TheMenuBlinksItsHint) {
  const auto hint = eng::FindObjectOfType<BlinkText>();
  ASSERT_FALSE(hint.IsNull());
  EXPECT_TRUE(hint->go()->GetTransform()->IsChildOf(*Cc::I()->menu->GetTransform()));
}

}  // namespace
