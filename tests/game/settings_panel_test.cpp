/*
 * Tests the settings panel from the screen press that opens it down to the committed store. A row
 * ties a stored key to a control; showing the panel fills the controls from the game's fields, and
 * saving converts them back, updates the fields and commits. The global time scale matters
 * throughout, because the open panel sets it to 0 and the corner-press count runs on scaled time.
 * A derived fixture then tries the control conversions one by one, without going through a save.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/audio_controller.hpp"
#include "game/color_picker.hpp"
#include "game/game_controller.hpp"
#include "game/settings_panel.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;
using Go = eng::Ref<eng::SceneObject>;

// A controller that never starts (disabled) and a panel with a row for each of the game controller's stored
// fields: input fields for Level, PlayerName, Score and Coin, a toggle for IsVib.
class GsTest : public ::testing::Test {
 protected:
  GsTest() {
    gc = eng::SceneObject::Create(u"Gc")->AddComponent<Gc>();
    gc->SetEnabled(false);
    Gc::State = GameState::Playing;
    Gc::Level = 3;
    Gc::PlayerName = u"Ann";
    Gc::Score = 2.5f;
    Gc::Coin = 4;
    auto root = eng::SceneObject::Create(u"Gs");
    panel = Under(root, u"Panel");
    level = Field(u"InputField");
    name = Field(u"InputField");
    score = Field(u"InputField");
    coin = Field(u"InputField");
    vib = Under(panel, u"Toggle")->AddComponent<eng::Toggle>();
    gs = root->AddComponent<Gs>();
    // Every key here has a matching field on the game controller, which a save needs; the test
    // with an extra row shows what happens otherwise.
    gs->datas = {{Data::Level, level->GetSceneObject()},
                 {Data::PlayerName, name->GetSceneObject()},
                 {Data::Score, score->GetSceneObject()},
                 {Data::Coin, coin->GetSceneObject()},
                 {Data::IsVib, vib->GetSceneObject()}};
  }
  // Tests leave the global time scale at values such as 0, so it is put back to 1 for whatever
  // runs next.
  ~GsTest() override { eng::Time::SetScale(1); }
  static Go Under(const Go& parent, const char16_t* name) {
    auto go = eng::SceneObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
  }
  eng::Ref<eng::InputField> Field(const char16_t* kind) { return Under(panel, kind)->AddComponent<eng::InputField>(); }
  // n presses at the screen point, each `gap` frames after the one before.
  void Taps(int n, int gap, eng::Vector2 at = {50, 50}) {
    for (int i = 0; i < n; ++i) {
      harness.TapScreen(at);
      harness.Step(gap);
    }
  }
  bool Open() const { return panel->ActiveSelf(); }
  // The store as a restart reads it: what was committed.
  static eng::Store& Reopened() {
    // The path is copied out first, because it is read from the very store that is about to be
    // reopened.
    const std::filesystem::path path = eng::Store::Global().Path();
    return eng::Store::OpenGlobal(path);
  }

  // Declared first, so the engine is up before the constructor body makes objects and goes down
  // only after the references below are released.
  eng::Harness harness;
  eng::Ref<Gc> gc;
  Go panel;
  eng::Ref<eng::InputField> level, name, score, coin;
  eng::Ref<eng::Toggle> vib;
  eng::Ref<Gs> gs;
};

TEST_F(GsTest, FiveQuickCornerPressesOpenThePanelAndSlowOnesDoNot) {
  struct Case {
    int gap;
    eng::Vector2 at;
    bool opens;
  };
  // A frame is 1/60 s, so gaps of 20 and 29 frames (0.33 s and 0.48 s) stay under the half second
  // and 40 frames (0.67 s) do not. The last two cases are quick enough but lie outside the corner,
  // one in x and one in y.
  for (const Case c : {Case{20, {50, 50}, true}, Case{29, {199, 10}, true}, Case{40, {50, 50}, false},
                       Case{20, {250, 50}, false}, Case{20, {50, 200}, false}}) {
    SCOPED_TRACE(testing::Message() << c.gap << " frames at " << c.at.x << ", " << c.at.y);
    harness.Step(60);  // any count lapses
    ASSERT_FALSE(Open());
    Taps(5, c.gap, c.at);
    EXPECT_EQ(Open(), c.opens);
    // A panel left open would hold time at 0, and the count could not lapse before the next case.
    if (Open()) gs->Done();
  }
  EXPECT_FALSE(Open()) << "hidden from creation";
}

// At a time scale of 7.5 a frame lasts 0.125 s exactly, so a press four frames after the last counted one comes
// at exactly 0.5 s: it is ignored, and the count lapses in the next frame.
TEST_F(GsTest, APressAtExactlyHalfASecondIsIgnoredAndTheCountLapsesTheFrameAfter) {
  eng::Time::SetScale(7.5f);
  // Counting frames from the first press, the four presses fall at 0, 2, 4 and 6. The next one
  // comes at 10, which is 4 * 0.125 = 0.5 s after the last.
  Taps(4, 2);
  harness.Step(2);
  Taps(1, 2);  // the fifth press, four frames after the fourth
  EXPECT_FALSE(Open());
  // These come at frames 12 to 18, after the lapse at 11, so they count as one to four and the
  // single press below is the fifth.
  Taps(4, 2);  // counted on from before the lapse, they would make five
  EXPECT_FALSE(Open());
  Taps(1, 2);
  EXPECT_TRUE(Open()) << "five presses counted from the lapse";
}

TEST_F(GsTest, OpenTheGameStandsStillAndFiveSlowPressesCloseIt) {
  Taps(5, 10);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Gc::State, GameState::Settings);
  EXPECT_EQ(eng::Time::Scale(), 0.0f);
  EXPECT_EQ(level->GetText(), u"3");
  EXPECT_EQ(name->GetText(), u"Ann");
  EXPECT_EQ(score->GetText(), u"2.5");
  EXPECT_TRUE(vib->IsOn());
  // 90 frames would be 1.5 s in running time, three times what the count allows.
  Taps(5, 90);
  EXPECT_FALSE(Open()) << "time stands still, so the count never lapses";
  EXPECT_EQ(Gc::State, GameState::Playing);
  EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

// Every corner press counts, also one that a button takes: the button clicks each time, and the fifth press
// closes the open panel.
TEST_F(GsTest, APressOnAButtonInTheCornerCountsToo) {
  auto canvas = eng::SceneObject::Create(u"Canvas");
  // The reference size and the rect below, anchored and pivoted at the lower left with a size of
  // 100, put the button over the point (50, 50) that the taps use.
  canvas->AddComponent<eng::Canvas>()->referenceResolution = {540, 960};
  auto button = Under(canvas, u"Button");
  auto rect = button->AddComponent<eng::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({100, 100});
  button->AddComponent<eng::Image>();
  int clicks = 0;
  button->AddComponent<eng::Button>()->onClick.AddListener([&clicks] { ++clicks; });
  // The panel is opened directly, so the five taps that follow act on an open panel and close it.
  gs->Show();
  Taps(5, 10);
  EXPECT_EQ(clicks, 5);
  EXPECT_FALSE(Open());
}

TEST_F(GsTest, OpenedFromAPausedGameDoneGoesBackToPauseWithTimeRunning) {
  Gc::State = GameState::Pause;
  eng::Time::SetScale(0);
  // The same call opens a closed panel and closes an open one.
  gs->Settings();
  EXPECT_EQ(Gc::State, GameState::Settings);
  gs->Settings();
  EXPECT_EQ(Gc::State, GameState::Pause);
  // The state from before comes back, but the scale does not: it was 0 when the panel opened and
  // is 1 after it closes.
  EXPECT_EQ(eng::Time::Scale(), 1.0f);
  EXPECT_FALSE(Open());
}

TEST_F(GsTest, SaveStoresEachRowInItsKeysFormAndCommits) {
  gs->Show();
  level->SetText(u"7");
  name->SetText(u"Zed");
  score->SetText(u"12.5");
  // Text that is no number is stored as 0, and the save also rewrites the control with that 0.
  coin->SetText(u"abc");
  vib->SetIsOn(false);
  gs->Save();
  EXPECT_TRUE(Open()) << "the panel stays open";
  EXPECT_EQ(Gc::Level, 7);
  EXPECT_EQ(Gc::PlayerName, u"Zed");
  EXPECT_EQ(Gc::Score, 12.5f);
  EXPECT_EQ(Gc::Coin, 0) << "a text that does not parse";
  EXPECT_EQ(coin->GetText(), u"0") << "the row shows what is stored";
  EXPECT_FALSE(Gc::IsVib);

  // Reading through a reopened store proves the commit. The defaults of -1 differ from every
  // expected value, so a missing key could not pass, and the toggle is kept as the integer 0.
  eng::Store& store = Reopened();
  EXPECT_EQ(store.GetInt(u"Level", -1), 7);
  EXPECT_EQ(store.GetString(u"PlayerName"), u"Zed");
  EXPECT_EQ(store.GetFloat(u"Score", -1), 12.5f);
  EXPECT_EQ(store.GetInt(u"Coin", -1), 0);
  EXPECT_EQ(store.GetInt(u"IsVib", -1), 0);
  EXPECT_EQ(ExtData::I(Data::Level), 7);
}

// Whatever the whole-number parse reads as 1 or more is a level (levels past the built-in texts play from the
// stored order); below 1, or text that does not parse (read as 0), is refused and the row shows the level kept.
TEST_F(GsTest, TheLevelRowTakesAnyWholeNumberFromOneAndRefusesTheRest) {
  struct Case {
    const char16_t* typed;
    int stored;
    bool warns;
  };
  // The cases build on each other, as a refused text keeps the level of the case before. 16
  // therefore survives six refusals, the last of them too large for an int, and "+0" leaves the 5
  // that "+5" stored. A leading space or plus sign is accepted.
  for (const Case c : {Case{u"16", 16, false}, Case{u"0", 16, true}, Case{u"abc", 16, true}, Case{u"-3", 16, true},
                       Case{u"2.5", 16, true}, Case{u"", 16, true}, Case{u"99999999999", 16, true},
                       Case{u"24", 24, false}, Case{u"1", 1, false}, Case{u" 5", 5, false},
                       Case{u"+5", 5, false}, Case{u"+0", 5, true}}) {
    SCOPED_TRACE(eng::ToUtf8(c.typed));
    // The warning count below must cover this case alone.
    harness.ClearLogs();
    level->SetText(c.typed);
    gs->Save();
    EXPECT_EQ(ExtData::I(Data::Level), c.stored);
    EXPECT_EQ(Gc::Level, c.stored);
    EXPECT_EQ(level->GetText(), Velmor::ExtTypeCast::tS(c.stored));
    EXPECT_EQ(harness.CountLogs(u"is not a whole number from 1 up", eng::LogType::Warning), c.warns ? 1u : 0u);
  }
}

TEST_F(GsTest, ClearThenDoneLeavesTheDefaultsAndAnEmptyStore) {
  gs->Show();
  name->SetText(u"Zed");
  gs->Save();
  gs->Clear();
  // Closing the panel must not write the rows back, or the keys just cleared would return to the
  // store.
  gs->Done();
  EXPECT_EQ(level->GetText(), u"1");
  EXPECT_EQ(name->GetText(), u"Player");
  EXPECT_EQ(score->GetText(), u"0");
  EXPECT_TRUE(vib->IsOn());
  EXPECT_EQ(Gc::Level, 1);
  EXPECT_EQ(Gc::PlayerName, u"Player");
  EXPECT_EQ(Gc::Score, 0.0f);
  EXPECT_TRUE(Gc::IsVib);
  // The defaults are what reading gives when a key is absent; they are not themselves written.
  for (const char16_t* key : {u"Level", u"PlayerName", u"Score", u"Coin", u"IsVib"})
    EXPECT_FALSE(eng::Store::Global().HasKey(key)) << eng::ToUtf8(key);
  EXPECT_FALSE(Reopened().HasKey(u"PlayerName")) << "committed";
  EXPECT_EQ(Gc::State, GameState::Playing);
}

// The volume is stored when the slider moves, so a clear holds until the next move.
TEST_F(GsTest, AClearedVolumeStaysClearUntilTheSliderMoves) {
  auto acObject = eng::SceneObject::Create(u"Ac");
  // The object stays inactive while the sounds and the slider are filled in, so that the component
  // comes to life with both in place.
  acObject->SetActive(false);
  auto ac = acObject->AddComponent<Ac>();
  ac->sounds = {Sound{u"Bark1"}};
  ac->audioSoure = eng::SceneObject::Create(u"Volume")->AddComponent<eng::Slider>();
  acObject->SetActive(true);
  ac->audioSoure->SetValue(0.6f);
  harness.Step(1);
  EXPECT_EQ(eng::Store::Global().GetFloat(u"audioSoure", -1), 0.6f);
  gs->Clear();
  // Ten idle frames would be enough to bring the key back if the volume were stored on every
  // frame.
  harness.Step(10);
  EXPECT_FALSE(eng::Store::Global().HasKey(u"audioSoure"));
  ac->audioSoure->SetValue(0.3f);
  harness.Step(1);
  EXPECT_EQ(eng::Store::Global().GetFloat(u"audioSoure", -1), 0.3f);
  // A slider move reaches the playing source as well as the store.
  EXPECT_EQ(ac->sounds[0].source->Volume(), 0.3f);
}

TEST_F(GsTest, ARowWhoseKeyHasNoFieldIsAConfigurationError) {
  // Best can be a row's key, yet the game controller has no field to go with it, so the save
  // throws rather than skipping the row.
  gs->datas.push_back({Data::Best, Field(u"InputField")->GetSceneObject()});
  EXPECT_THROW(gs->Save(), eng::KeyNotFound);
}

// The controls of every kind, through the same conversions the rows use.
class GsControls : public GsTest {
 protected:
  // A "Vector" row of n text boxes.
  Go Vector(int n) {
    auto go = Under(panel, u"Vector");
    // The order of creation matters, since component i of a vector is the text of child i.
    for (int i = 0; i < n; ++i) Under(go, u"Box")->AddComponent<eng::InputField>();
    return go;
  }
  static eng::String Box(const Go& vector, int i) {
    return vector->GetTransform()->GetChild(i)->GetSceneObject()->GetComponent<eng::InputField>()->GetText();
  }
  static void SetBox(const Go& vector, int i, const char16_t* text) {
    vector->GetTransform()->GetChild(i)->GetSceneObject()->GetComponent<eng::InputField>()->SetText(text);
  }
};

TEST_F(GsControls, VectorRowsParseEachComponentAndTruncateIntegers) {
  const auto v = Vector(4);
  SetBox(v, 0, u"2.7");
  SetBox(v, 1, u"-1.5");
  SetBox(v, 2, u"x");
  SetBox(v, 3, u"4");
  // Integers are cut towards zero: 2.7 gives 2 and -1.5 gives -1, where rounding down would give
  // -2. The "x" counts as 0. The same four boxes serve shorter vectors, which leave the remaining
  // boxes unread.
  EXPECT_EQ(std::any_cast<eng::Vector2Int>(Gs::FromControl(v, typeid(eng::Vector2Int))), eng::Vector2Int(2, -1));
  EXPECT_EQ(std::any_cast<eng::Vector3Int>(Gs::FromControl(v, typeid(eng::Vector3Int))), eng::Vector3Int(2, -1, 0));
  EXPECT_EQ(std::any_cast<eng::Vector4>(Gs::FromControl(v, typeid(eng::Vector4))), eng::Vector4(2.7f, -1.5f, 0, 4));
  EXPECT_FALSE(Gs::FromControl(v, typeid(eng::String)).has_value()) << "not a vector type: nothing read";

  EXPECT_TRUE(Gs::ToControl(v, eng::Vector3(1, 2.5f, -3)));
  EXPECT_EQ(Box(v, 0), u"1");
  EXPECT_EQ(Box(v, 1), u"2.5");
  EXPECT_EQ(Box(v, 2), u"-3");
  EXPECT_TRUE(Gs::ToControl(v, eng::Vector2Int(7, -8)));
  EXPECT_EQ(Box(v, 1), u"-8");
  // A plain number is refused, and the return value reports it.
  EXPECT_FALSE(Gs::ToControl(v, 5));
}

TEST_F(GsControls, EachControlKindShowsAndGivesItsValue) {
  auto slider = Under(panel, u"Slider")->AddComponent<eng::Slider>();
  EXPECT_TRUE(Gs::ToControl(slider->GetSceneObject(), 0.25f));
  // The type asked for does not matter to a slider, which gives a float even for int. The dropdown
  // below likewise gives its index as an int when asked for a float.
  EXPECT_EQ(std::any_cast<float>(Gs::FromControl(slider->GetSceneObject(), typeid(int))), 0.25f);

  auto dropdown = Under(panel, u"Dropdown")->AddComponent<eng::Dropdown>();
  dropdown->AddOptions({u"a", u"b", u"c"});
  EXPECT_TRUE(Gs::ToControl(dropdown->GetSceneObject(), 2));
  EXPECT_EQ(std::any_cast<int>(Gs::FromControl(dropdown->GetSceneObject(), typeid(float))), 2);

  EXPECT_TRUE(Gs::ToControl(vib->GetSceneObject(), false));
  EXPECT_FALSE(std::any_cast<bool>(Gs::FromControl(vib->GetSceneObject(), typeid(bool))));

  const auto field = Field(u"InputField")->GetSceneObject();
  EXPECT_TRUE(Gs::ToControl(field, 0.5f));
  // An input field does follow the requested type: the same text comes back as the number 0.5 or
  // as the string "0.5".
  EXPECT_EQ(std::any_cast<float>(Gs::FromControl(field, typeid(float))), 0.5f);
  EXPECT_EQ(std::any_cast<eng::String>(Gs::FromControl(field, typeid(eng::String))), u"0.5");
  EXPECT_FALSE(Gs::ToControl(field, true)) << "an input field shows numbers and texts";

  // A picker with its parts, each area at the lower left of its parent.
  auto pickerGo = Under(panel, u"ColorPicker");
  // Parents are listed before their children, because each part looks its parent up by path as it
  // is made.
  for (const char16_t* path : {u"Data", u"Data/SaturationValue", u"Data/Hue", u"Data/Alpha", u"Result",
                               u"Result/Result", u"Data/SaturationValue/Knob", u"Data/Hue/Knob", u"Data/Alpha/Knob"}) {
    const eng::String p(path);
    // The last slash splits parent from name: "Data/Hue/Knob" becomes "Knob" under "Data/Hue". A
    // path without a slash goes straight under the picker.
    const auto slash = p.rfind(u'/');
    const Go parent = slash == eng::String::npos
                          ? pickerGo
                          : pickerGo->GetTransform()->Find(p.substr(0, slash))->GetSceneObject();
    auto part = Under(parent, p.substr(slash == eng::String::npos ? 0 : slash + 1).c_str());
    part->AddComponent<eng::Image>();
  }
  // The picker is added last, once all the parts it works with exist.
  pickerGo->AddComponent<ColorPicker>();
  EXPECT_TRUE(Gs::ToControl(pickerGo, eng::Color(0.1f, 0.2f, 0.3f, 0.4f)));
  // Compared without a tolerance, so a colour that picked up rounding on its way through the
  // picker would fail.
  EXPECT_TRUE(eng::Color::ExactlyEqual(std::any_cast<eng::Color>(Gs::FromControl(pickerGo, typeid(int))),
                                       {0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_FALSE(Gs::ToControl(pickerGo, 1.0f));

  // An object with no control on it is reported as not shown and not read, without an exception.
  const auto other = Under(panel, u"Label");
  EXPECT_FALSE(Gs::ToControl(other, 1));
  EXPECT_FALSE(Gs::FromControl(other, typeid(int)).has_value());
}

}  // namespace
