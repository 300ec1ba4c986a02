#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/readable_edge.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/outline.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/toggle.hpp"
#include "game/audio_controller.hpp"
#include "game/game_controller.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/hud/stage.hpp"
#include "game/player.hpp"
#include "game/toolkit_host.hpp"
#include "toolkit/data/stored_settings.hpp"
#include "toolkit/data/value_texts.hpp"
#include "tests/game/hud/hud_fixture.hpp"
#include "toolkit/scene/ext_go_children.hpp"
#include "toolkit/values/colour_table.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

// Scene 0 with level 1, driven by taps on its buttons.
class HudScene : public ::testing::Test {
 protected:
  explicit HudScene(eng::HarnessOptions window = {}) : harness(window) {
    InstallToolkitHost();
    ExtData::Set(Data::PlayerName, u"Alice");
    eng::AppOptions options;
    options.level = 1;
    RegisterContent(options);
    eng::Scenes::LoadNow(0);
    harness.Step(1);
  }
  static eng::Ref<eng::SceneObject> Ui(const eng::Ref<eng::SceneObject>& root, std::u16string_view path) {
    return root->GetTransform()->Find(path)->GetSceneObject();
  }
  void Tap(const eng::Ref<eng::SceneObject>& target) {
    harness.TapScreen(target->GetComponent<eng::RectTransform>()->WorldCentre());
    harness.Step(3);
  }
  eng::Harness harness;
};

// A tap on the name field selects the stored name, so typing replaces it and a backspace clears it; return
// keeps it. The play button then stores what the field holds.
TEST_F(HudScene, TypingInTheNameFieldReplacesTheStoredName) {
  struct Case {
    const char16_t* typed;
    const char16_t* stored;
  };
  for (const Case c : {Case{u"Zed", u"Zed"}, Case{u"\b", u""}, Case{u"\bQ", u"Q"}, Case{u"\n", u"Alice"}}) {
    SCOPED_TRACE(eng::ToUtf8(c.typed));
    ExtData::Set(Data::PlayerName, u"Alice");
    eng::Scenes::LoadNow(0);
    harness.Step(1);
    const auto cc = Cc::I();
    const auto field = Ui(cc->menu, u"PlayerName")->GetComponent<eng::InputField>();
    ASSERT_EQ(field->GetText(), u"Alice");
    Tap(Ui(cc->menu, u"PlayerName"));
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(field->SelectionAnchorPosition(), 0);
    EXPECT_EQ(field->CaretPosition(), 5);
    eng::Input::Global().TypeText(c.typed);
    harness.Step(1);
    EXPECT_EQ(field->SelectionAnchorPosition(), field->CaretPosition());
    Tap(Ui(cc->menu, u"Play"));
    EXPECT_EQ(Gc::State, GameState::Playing);
    EXPECT_EQ(ExtData::S(Data::PlayerName), c.stored);
  }
}

TEST_F(HudScene, TheMenuShowsTheStoredNameAndItsPlayButtonStoresTheTypedOne) {
  const auto cc = Cc::I();
  EXPECT_TRUE(cc->menu->ActiveSelf());
  for (const auto& panel : {cc->hud, cc->pause, cc->gameOverComplete->go(), cc->gameOverUnCompleted->go(),
                            cc->newBest->go(), cc->levelCompleted->go()})
    EXPECT_FALSE(panel->ActiveSelf()) << eng::ToUtf8(panel->Name());
  const auto field = Ui(cc->menu, u"PlayerName")->GetComponent<eng::InputField>();
  EXPECT_EQ(field->GetText(), u"Alice");
  field->SetText(u"Zoe");
  Tap(Ui(cc->menu, u"Play"));
  EXPECT_EQ(Gc::State, GameState::Playing);
  EXPECT_EQ(ExtData::S(Data::PlayerName), u"Zoe");
  EXPECT_FALSE(cc->menu->ActiveSelf());
  EXPECT_TRUE(cc->hud->ActiveSelf());
  EXPECT_TRUE(Player::I()->data.isPlayer);
  EXPECT_EQ(Player::I()->data.name, u"Zoe");
}

// On the phone, Home and the back key leave the game, but not while the name is being typed: there the keys
// edit the field, as the window feeds them (the home key with its editing code), and Escape first ends the edit.
TEST_F(HudScene, InPhoneModeTheNameFieldKeepsItsKeysAndOnlyAFurtherEscapeLeaves) {
  eng::Platform::SetId(eng::PlatformId::Android);
  eng::Input& input = eng::Input::Global();
  const auto press = [&](eng::Key key, std::u16string_view code) {
    input.PressKey(key);
    input.TypeText(code);
    harness.Step(1);
    input.ReleaseKey(key);
    harness.Step(1);
  };
  const auto cc = Cc::I();
  const auto field = Ui(cc->menu, u"PlayerName")->GetComponent<eng::InputField>();
  Tap(field->GetSceneObject());
  ASSERT_TRUE(field->IsFocused());
  input.TypeText(std::u16string(1, eng::Input::caretEnd));
  harness.Step(1);
  press(eng::Key::Home, std::u16string(1, eng::Input::selectHome));
  EXPECT_FALSE(eng::Platform::QuitRequested()) << "Shift+Home in the field";
  EXPECT_EQ(field->CaretPosition(), 0);
  EXPECT_EQ(field->SelectionAnchorPosition(), 5);
  input.TypeText(u"Bo" + std::u16string(1, eng::Input::selectAll) + u"Zed");
  harness.Step(1);
  EXPECT_EQ(field->GetText(), u"Zed") << "Ctrl+A selects the whole text";
  press(eng::Key::Escape, u"");
  EXPECT_FALSE(eng::Platform::QuitRequested()) << "the first Escape ends the edit";
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->GetText(), u"Zed");
  press(eng::Key::Escape, u"");
  EXPECT_TRUE(eng::Platform::QuitRequested()) << "a further Escape is the back key";
}

// The level bar's level dots fit their number on one line inside the dot, shrinking it when it is long.
TEST_F(HudScene, TheLevelDotsFitALongLevelNumber) {
  const auto bar = Cc::I()->levelBar;
  for (const int level : {7, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(level);
    bar->Data(level, 0.5f, 0, u"", 1, false);
    int dots = 0;
    for (const auto& dot : Velmor::ExtGo::Childs<Stage>(bar->go())) {
      if (!dot->levelTxt.Present()) continue;
      ++dots;
      const auto& text = dot->levelTxt;
      const eng::Vector2 box = text->GetRectTransform().Size();
      const eng::Vector2 need = text->PreferredSize();
      EXPECT_LE(need.x, box.x) << eng::ToUtf8(text->GetText());
      EXPECT_LE(need.y, box.y);
      // Centred in the dot's state image and clear of its edge, so the digits never touch the dark ring.
      const eng::Vector2 inner = dot->tf()->GetChild(0)->GetSceneObject()->GetComponent<eng::RectTransform>()->Size();
      EXPECT_EQ(text->GetRectTransform().AnchoredPosition(), eng::Vector2(0, 0));
      EXPECT_LE(box.x + 8, inner.x);
      EXPECT_LE(box.y + 8, inner.y);
      if (level < 10) EXPECT_EQ(text->ShownFontSize(), text->FontSize()) << "a short number keeps its size";
      else EXPECT_LT(text->ShownFontSize(), text->FontSize());
    }
    EXPECT_EQ(dots, 2);
  }
}

// How a text is drawn in its rectangle: its lines and their width.
eng::TextLayout Drawn(const eng::Text& text) {
  const eng::TextSettings settings{text.GetFont(),  text.ShownFontSize(), text.GetColor(),
                                   text.Alignment(), text.WordWrap(),      text.SupportRichText()};
  return eng::LayoutText(text.GetText(), settings, text.GetRectTransform().Size());
}

// Eight records of the name, the first the player's.
std::vector<LeaderBoardData> Records(const eng::String& name) {
  std::vector<LeaderBoardData> datas;
  for (int i = 0; i < 8; ++i) datas.emplace_back(name, 0.0f, 0, i == 0, true, Gc::I()->playerCol);
  return datas;
}

// Every board, the result panels' lists shown with the records of the name.
std::vector<eng::Ref<LeaderBoard>> BoardsListing(const eng::String& name) {
  const auto boards = eng::FindObjectsOfType<LeaderBoard>(true);
  for (const auto& board : boards) {
    if (board->isHud) continue;
    for (auto t = board->GetTransform(); t.Present(); t = t->Parent()) t->GetSceneObject()->SetActive(true);
    board->Data(Records(name));
  }
  return boards;
}

// A name as long as the field takes, Latin or Chinese, stays on one line inside the field and on every board's
// rows: the HUD's, with the place before it, and the result panels'.
TEST_F(HudScene, ALongNameStaysOnOneLineInTheFieldAndOnEveryBoard) {
  for (const char16_t* name : {u"WWWWWWWWWWWW", u"名字名字名字名字名字名字"}) {
    SCOPED_TRACE(eng::ToUtf8(name));
    eng::Scenes::LoadNow(0);
    harness.Step(1);
    const auto cc = Cc::I();
    const auto field = Ui(cc->menu, u"PlayerName")->GetComponent<eng::InputField>();
    Tap(field->GetSceneObject());
    eng::Input::Global().TypeText(name);
    harness.Step(1);
    ASSERT_EQ(field->GetText(), name) << "the field takes twelve characters";
    const auto expectOneLine = [&](const eng::Text& text) {
      const eng::TextLayout drawn = Drawn(text);
      EXPECT_EQ(drawn.lineCount, 1) << eng::ToUtf8(text.GetText());
      EXPECT_LE(drawn.size.x, text.GetRectTransform().Size().x) << eng::ToUtf8(text.GetText());
    };
    expectOneLine(*field->TextComponent());
    Tap(Ui(cc->menu, u"Play"));
    ASSERT_EQ(Gc::State, GameState::Playing);
    // The result panels' lists, shown with a full list of such names.
    const auto boards = BoardsListing(name);
    ASSERT_GE(boards.size(), 2u);
    harness.Step(1);
    int names = 0;
    for (const auto& board : boards)
      for (const auto& text : board->GetSceneObject()->GetComponentsInChildren<eng::Text>(false)) {
        expectOneLine(*text);
        if (text->GetText().find(name) != eng::String::npos) ++names;
      }
    EXPECT_GE(names, 1 + 8 * static_cast<int>(boards.size() - 1)) << "the HUD's player row and every list row";
  }
}

// A player's name on the HUD board shrinks to fit its row down to a size that still reads on the screen (10
// pixels, raised to that where the board's own size is smaller), and is cut beyond it, ending in "…": on small
// windows a name of twelve Chinese characters or W's, on a large one a name longer than the menu's field takes.
struct BoardName {
  eng::Vector2Int window;
  const char16_t* name;
  bool cut;
};

void PrintTo(const BoardName& c, std::ostream* os) {
  *os << c.window.x << " x " << c.window.y << ", " << eng::ToUtf8(c.name);
}

class HudSceneOnAWindow : public HudScene, public ::testing::WithParamInterface<BoardName> {
 protected:
  HudSceneOnAWindow() : HudScene(InAWindow(GetParam().window)) {}
  // The level started, the table's name the player's.
  void PlayAsTheName() {
    Tap(Ui(Cc::I()->menu, u"Play"));
    ASSERT_EQ(Gc::State, GameState::Playing);
    LeaderBoardData::SetPlayerData(GetParam().name);
  }
};

// A board's text as drawn: at 10 screen pixels or larger, on one line inside its box.
void ExpectReadable(const eng::Text& text) {
  const float pixelsPerUnit = text.GetTransform()->LossyScale().x;
  EXPECT_GE(static_cast<float>(text.ShownFontSize()) * pixelsPerUnit + 1e-3f, 10.0f) << eng::ToUtf8(text.GetText());
  const eng::TextLayout drawn = Drawn(text);
  EXPECT_EQ(drawn.lineCount, 1) << eng::ToUtf8(text.GetText());
  EXPECT_LE(drawn.size.x, text.GetRectTransform().Size().x) << eng::ToUtf8(text.GetText());
}

TEST_P(HudSceneOnAWindow, APlayersNameKeepsAReadableSizeOnTheHudBoardAndIsCutBeyondIt) {
  const BoardName& c = GetParam();
  const auto cc = Cc::I();
  ASSERT_NO_FATAL_FAILURE(PlayAsTheName());
  harness.Step(2);
  eng::Ref<eng::Text> shown;
  for (const auto& text : cc->leaderBoard->GetSceneObject()->GetComponentsInChildren<eng::Text>(false))
    if (text->GetSceneObject()->Name() == u"Name" && text->GetColor() == Gc::I()->playerCol) shown = text;
  ASSERT_TRUE(shown.Present()) << "the player's row";
  const eng::String& text = shown->GetText();
  ExpectReadable(*shown);
  const std::size_t at = text.find(u"  ");
  ASSERT_NE(at, eng::String::npos) << eng::ToUtf8(text);
  const eng::String name = text.substr(at + 2);
  if (c.cut) {
    ASSERT_TRUE(name.ends_with(u"…")) << eng::ToUtf8(text);
    const eng::String kept = name.substr(0, name.size() - 1);
    EXPECT_GE(kept.size(), 4u) << "a cut name keeps what fits";
    EXPECT_TRUE(eng::String(c.name).starts_with(kept)) << eng::ToUtf8(text);
  } else {
    EXPECT_EQ(name, c.name);
  }
}

// Every text of every board, the HUD's rows and the result panels' lists of such names, reads at 10 pixels.
TEST_P(HudSceneOnAWindow, EveryBoardsTextsReadAtTenPixelsOrLarger) {
  ASSERT_NO_FATAL_FAILURE(PlayAsTheName());
  const auto boards = BoardsListing(GetParam().name);
  harness.Step(2);
  std::size_t texts = 0;
  for (const auto& board : boards)
    for (const auto& text : board->GetSceneObject()->GetComponentsInChildren<eng::Text>(false)) {
      ExpectReadable(*text);
      ++texts;
    }
  EXPECT_EQ(texts, 2 * (3 + 8 * (boards.size() - 1)))
      << "a name and a score on the HUD's three rows and every list row";
}

constexpr eng::Vector2Int smallest{eng::smallestViewWidth, eng::smallestViewHeight};

INSTANTIATE_TEST_SUITE_P(
    Windows, HudSceneOnAWindow,
    ::testing::Values(BoardName{{323, 575}, u"名字名字名字名字名字名字", true},
                      BoardName{{540, 960}, u"名字名字名字名字名字名字", false}, BoardName{{323, 575}, u"Ann", false},
                      BoardName{{540, 960}, u"WWWWWWWWWWWWWWWWWWWWWWWW", true},
                      BoardName{smallest, u"名字名字名字名字名字名字", true}, BoardName{smallest, u"WWWWWWWWWWWW", true},
                      BoardName{smallest, u"Ann", false}),
    [](const auto& info) {
      const eng::Vector2Int window = info.param.window;
      return std::to_string(window.x) + "x" + std::to_string(window.y) + "_" + std::to_string(info.index);
    });

// The level-completed panel pops in from nothing: its names are judged again as it grows, so at full size a name
// that fits at 10 pixels shows whole, shrunk, as on a panel shown at once.
TEST_F(HudScene, ANameOnAPanelThatPopsInEndsWholeOnceThePanelIsFullSize) {
  const auto cc = Cc::I();
  Tap(Ui(cc->menu, u"Play"));
  ASSERT_EQ(Gc::State, GameState::Playing);
  const eng::String name = u"WWWWWWWWWWWWWWWWWWWWWWWW";
  int failures = 0;
  const int hook = eng::Log::AddHook([&failures](const eng::String&, const eng::String&, eng::LogType type) {
    failures += type == eng::LogType::Error || type == eng::LogType::Exception ? 1 : 0;
  });
  cc->LevelCompleted(0, 1, Records(name));
  const auto card = cc->levelCompleted->GetTransform()->GetChild(0);
  bool grown = false;
  for (int n = 0; n < 55 && !(grown && card->LocalScale().x == 1); ++n) {
    harness.Step(1);
    grown = grown || card->LocalScale().x > 1;
  }
  eng::Log::RemoveHook(hook);
  EXPECT_EQ(failures, 0) << "the names are fitted at every scale the card passes";
  ASSERT_TRUE(grown && card->LocalScale().x == 1) << "the card's pop-in grows past full size and settles";
  int names = 0;
  const auto list = cc->levelCompleted->leaderBoard->GetSceneObject();
  for (const auto& text : list->GetComponentsInChildren<eng::Text>(false)) {
    if (text->GetSceneObject()->Name() != u"Name") continue;
    ++names;
    EXPECT_EQ(text->GetText(), name);
    EXPECT_LT(text->ShownFontSize(), text->FontSize()) << "shrunk to fit";
    ExpectReadable(*text);
  }
  EXPECT_EQ(names, 8);
}

TEST_F(HudScene, PauseButtonsStopAndResumeAndReplayReloadsWithTheGateSet) {
  const auto cc = Cc::I();
  Tap(Ui(cc->menu, u"Play"));
  Tap(Ui(cc->hud, u"Pause"));
  EXPECT_EQ(Gc::State, GameState::Pause);
  EXPECT_EQ(eng::Time::Scale(), 0.0f);
  EXPECT_TRUE(cc->pause->ActiveSelf());
  const auto card = Ui(cc->pause, u"Card");
  EXPECT_TRUE(Ac::I()->audioSoure == Ui(card, u"Volume")->GetComponent<eng::Slider>());
  EXPECT_FALSE(Ui(card, u"Vibration")->GetComponent<eng::Toggle>().IsNull());
  Tap(Ui(card, u"Resume"));
  EXPECT_EQ(Gc::State, GameState::Playing);
  EXPECT_EQ(eng::Time::Scale(), 1.0f);
  EXPECT_FALSE(cc->pause->ActiveSelf());

  Tap(Ui(cc->hud, u"Pause"));
  Player::boo = false;
  Tap(Ui(card, u"Replay"));
  harness.Step(1);  // the reload happens at the end of the replay's frame
  EXPECT_TRUE(Player::boo);
  EXPECT_EQ(eng::Time::Scale(), 1.0f);
  EXPECT_EQ(Gc::State, GameState::Starting) << "the scene was loaded again";
  EXPECT_TRUE(Cc::I()->menu->ActiveSelf());
}

}  // namespace

namespace {

// The name selected on focus is drawn highlighted, from the text's start to its end, until typing replaces it.
TEST_F(HudScene, TheNameFieldShowsItsSelection) {
  const auto cc = Cc::I();
  const auto field = Ui(cc->menu, u"PlayerName")->GetComponent<eng::InputField>();
  const auto highlight = field->SelectionHighlight();
  ASSERT_TRUE(highlight.Present());
  EXPECT_FALSE(highlight->Enabled()) << "nothing selected before the tap";
  Tap(Ui(cc->menu, u"PlayerName"));
  ASSERT_TRUE(highlight->Enabled());
  const auto text = field->TextComponent();
  const auto& rect = highlight->GetRectTransform();
  const float left = rect.AnchoredPosition().x - rect.SizeDelta().x * rect.Pivot().x;
  EXPECT_NEAR(left, text->CaretX(0), 0.01f);
  EXPECT_NEAR(left + rect.SizeDelta().x, text->CaretX(5), 0.01f);
  EXPECT_GT(rect.SizeDelta().x, 20.0f);
  eng::Input::Global().TypeText(u"Z");
  harness.Step(1);
  EXPECT_FALSE(highlight->Enabled());
}

// Every board's names and numbers carry an edge that contrasts with their colour, whatever colour a record
// brings: every worker colour and the player's (light ones that vanish on the cream panel, dark teal and blues
// on the dark HUD rows), and white numbers on a snowy level. The content sets the edges, after the board.
TEST_F(HudScene, LeaderboardTextsStandOutInAnyColour) {
  const auto gc = Gc::I();
  std::vector<eng::Color> colours{gc->playerCol};
  colours.insert(colours.end(), gc->botCols.begin(), gc->botCols.end());
  const auto boards = eng::FindObjectsOfType<LeaderBoard>(true);
  ASSERT_GE(boards.size(), 2u) << "the HUD's and the result panels'";
  // Shown as their panels show them.
  for (const auto& board : boards)
    for (auto t = board->GetTransform(); t.Present(); t = t->Parent()) t->GetSceneObject()->SetActive(true);
  std::size_t checked = 0;
  // Three records at a time, the player first: the HUD board shows all three.
  for (std::size_t first = 0; first < colours.size(); first += 3) {
    std::vector<LeaderBoardData> datas;
    for (std::size_t i = first; i < std::min(first + 3, colours.size()); ++i)
      datas.emplace_back(u"N", 1.0f, 0, datas.empty(), true, colours[i]);
    for (const auto& board : boards) board->Data(datas);
    harness.Step(1);
    for (const auto& board : boards) {
      for (const auto& text : board->GetSceneObject()->GetComponentsInChildren<eng::Text>(true)) {
        if (!text->GetTransform()->Parent()->GetSceneObject()->ActiveSelf()) continue;  // a row left empty
        const auto outline = text->GetComponent<eng::Outline>();
        ASSERT_TRUE(outline.Present()) << eng::ToUtf8(text->GetSceneObject()->Name());
        EXPECT_GE(ContrastRatio(text->GetColor(), outline->effectColor), 3.0f)
            << eng::ToUtf8(text->GetSceneObject()->Name()) << " in " << eng::ToUtf8(Velmor::ExtTypeCast::tS(
                   text->GetColor()));
        EXPECT_EQ(outline->effectColor.a, 1.0f);
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, colours.size() * 2 * boards.size());
}

TEST(ReadableEdge, ContrastFollowsRelativeLuminance) {
  const eng::Color black(0, 0, 0, 1);
  const eng::Color white(1, 1, 1, 1);
  EXPECT_NEAR(ContrastRatio(black, white), 21.0f, 1e-3f);
  EXPECT_NEAR(ContrastRatio(white, white), 1.0f, 1e-6f);
  EXPECT_NEAR(ContrastRatio(eng::Color(0.4666667f, 0.4666667f, 0.4666667f, 1), white), 4.48f, 0.01f);  // #777777
  EXPECT_EQ(EdgeFor(Velmor::C::_yellow), black);
  EXPECT_EQ(EdgeFor(eng::Color(0.1f, 0.1f, 0.4f, 1)), white);
  // Preferring black, as texts over the light scene do: a mid blue that white still passes takes black.
  EXPECT_EQ(EdgeFor(eng::Color(0.13f, 0.59f, 0.95f, 1)), white);
  EXPECT_EQ(EdgeFor(eng::Color(0.13f, 0.59f, 0.95f, 1), black), black);
  EXPECT_EQ(EdgeFor(eng::Color(0.1f, 0.1f, 0.4f, 1), black), white);
}

}  // namespace
