/*
 * Feeds pointer, text and key events into the global Input, runs frames and checks how buttons,
 * toggles, sliders and input fields respond. Widgets are built under the fixture's canvas, whose
 * centre is screen point (400, 300), and listeners record results in local variables or fixture
 * fields. A press picks a target and a release over that target makes the click; a press on an
 * input field also gives it the keyboard. Text and keys take effect when a frame runs, so the last
 * tests feed several events before one frame to pin down their order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace eng {
namespace {

using EventSystemTest = UiTestScene;

// A button of 100 x 100 at the canvas centre offset by position (screen 800 x 600, scale 1).
Ref<Button> MakeButton(const Ref<SceneObject>& parent, Vector2 position, int& clicks) {
  auto object = UiTestScene::Child(parent, {100, 100}, position);
  object->AddComponent<Image>();
  auto button = object->AddComponent<Button>();
  // The counter is captured by reference, so it has to outlive any click on the button.
  button->onClick.AddListener([&clicks] { ++clicks; });
  return button;
}

TEST_F(EventSystemTest, PressGoesToTheTopmostTarget) {
  int below = 0, above = 0;
  MakeButton(canvasObject, {0, 0}, below);
  // The first button spans x 350 to 450 and this one 400 to 500, so 430 lies in both and 370 in
  // the first alone.
  MakeButton(canvasObject, {50, 0}, above);  // later sibling: drawn on top
  Tap({430, 300});                          // inside both
  Tap({370, 300});                          // inside the first only
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
}

TEST_F(EventSystemTest, LaterCanvasIsOnTopAndNonTargetsAreSkipped) {
  int first = 0, second = 0;
  MakeButton(canvasObject, {0, 0}, first);
  auto otherCanvas = SceneObject::Create(u"Other");
  // The lower sorting order puts this canvas beneath the fixture's one although it was created
  // later.
  otherCanvas->AddComponent<Canvas>()->sortingOrder = -1;
  MakeButton(otherCanvas, {0, 0}, second);
  auto cover = Child(canvasObject, {800, 600});
  // The cover is the last sibling and fills the screen, so it would take the tap if it were still
  // a raycast target.
  cover->AddComponent<Image>()->SetRaycastTarget(false);
  Tap({400, 300});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressedTarget) {
  int a = 0, b = 0;
  MakeButton(canvasObject, {-200, 0}, a);
  MakeButton(canvasObject, {200, 0}, b);
  // The buttons are centred at x 200 and x 600, so this drag starts on one and ends on the other,
  // and neither may click.
  Press({200, 300});
  Move({600, 300});
  Release();  // released over the other button
  EXPECT_EQ(a + b, 0);
  Press({200, 300});
  // Moving 20 by 10 pixels stays inside the pressed button, so the click still counts.
  Move({220, 310});
  Release();
  EXPECT_EQ(a, 1);
  Press({400, 300});  // on nothing
  Move({200, 300});
  Release();
  EXPECT_EQ(a, 1);
}

TEST_F(EventSystemTest, PointerStaysVisibleToGameCode) {
  int clicks = 0;
  MakeButton(canvasObject, {0, 0}, clicks);
  Press({400, 300});
  // A press that lands on a button is still reported to code that reads Input directly.
  EXPECT_TRUE(Input::Global().PointerDown());
  Release();
  EXPECT_TRUE(Input::Global().PointerUp());
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DisabledOrNotInteractableButtonDoesNotClick) {
  int clicks = 0;
  auto button = MakeButton(canvasObject, {0, 0}, clicks);
  button->SetInteractable(false);
  Tap({400, 300});
  // Interactable is restored first, so the second tap tests the disabled component by itself.
  button->SetInteractable(true);
  button->SetEnabled(false);
  Tap({400, 300});
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ToggleListenerFiresOnClicksAndOnCodeChanges) {
  auto object = Child(canvasObject, {100, 100});
  object->AddComponent<Image>();
  auto toggle = object->AddComponent<Toggle>();
  auto check = Child(object, {50, 50})->AddComponent<Image>();
  toggle->SetGraphic(check);
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });
  // The toggle starts on, so this is a change and the first entry in `seen`. The silent switch
  // back to on adds nothing, and the tap then turns it off, which gives the second false.
  toggle->SetIsOn(false);
  EXPECT_FALSE(check->Enabled());
  toggle->SetIsOn(false);  // no change, no call
  toggle->SetIsOnWithoutNotify(true);
  Tap({400, 300});
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
  EXPECT_FALSE(toggle->IsOn());
}

TEST_F(EventSystemTest, SliderFollowsPressAndDragAlongItsTrack) {
  auto object = Child(canvasObject, {200, 20});  // screen x 300..500
  object->AddComponent<Image>();
  auto slider = object->AddComponent<Slider>();
  slider->SetRange(0, 10);
  auto fill = Child(object, {0, 0})->GetComponent<RectTransform>();
  slider->SetFillRect(fill);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
  // The track is 200 pixels wide for a range of 10: x 350 is a quarter along and gives 2.5, and x
  // 450 gives 7.5.
  Press({350, 300});
  EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
  Move({450, 305});
  EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
  Move({900, 300});  // past the end: clamped
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
  Release();
  Move({300, 300});  // not pressed: no change
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
  // Three entries show that neither the release nor the move after it called the listener.
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f}));
  // The fill's right anchor is the value's share of the range, here 10 of 10.
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);
  slider->SetWholeNumbers(true);
  // With whole numbers on, a value set from code is rounded too, 3.4 to 3.
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
}

// One input field at the canvas centre, covering x 300 to 500 and y 280 to 320, with the text it
// shows and a record of the strings passed to onEndEdit. Tests tap (400, 300) to start editing and
// (50, 50) to leave.
class InputFieldTest : public UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    auto object = Child(canvasObject, {200, 40});
    object->AddComponent<Image>();
    field = object->AddComponent<InputField>();
    text = Child(object, {200, 40})->AddComponent<Text>();
    // The text covers the whole field, so as a raycast target it would take presses meant for the
    // field beneath it.
    text->SetRaycastTarget(false);
    field->SetTextComponent(text);
    field->onEndEdit.AddListener([this](const String& t) { ended.push_back(t); });
  }
  // Everything in one call arrives within one frame. Backspace, newline and the caret keys travel
  // as characters in the same stream as the text, which keeps their order.
  void Type(std::u16string_view typed) {
    Input::Global().TypeText(typed);
    Frame();
  }

  Ref<InputField> field;
  Ref<Text> text;
  std::vector<String> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocus) {
  // Text typed while nothing is focused is dropped, not held back: after the tap the field reads
  // "abc", not "abcabc".
  Type(u"abc");
  EXPECT_EQ(field->GetText(), u"");
  Tap({400, 300});
  EXPECT_TRUE(field->IsFocused());
  Type(u"abc");
  EXPECT_EQ(field->GetText(), u"abc");
  EXPECT_EQ(text->GetText(), u"abc");
  EXPECT_EQ(field->CaretPosition(), 3);
}

TEST_F(InputFieldTest, TypingAndBackspaceWorkAtTheCaret) {
  field->SetText(u"Plyr");
  Tap({400, 300});
  // The tap selected the whole text; setting the caret collapses that selection, otherwise the "a"
  // would replace it.
  field->SetCaretPosition(2);
  Type(u"a");
  EXPECT_EQ(field->GetText(), u"Playr");
  // The caret stands at 3 after the "a". The "e" moves it to 4 and two backspaces bring it to 2,
  // removing both typed letters.
  Type(u"e\b\b");
  EXPECT_EQ(field->GetText(), u"Plyr");
  EXPECT_EQ(field->CaretPosition(), 2);
  field->SetCaretPosition(0);
  // At the start of the text there is nothing before the caret, so a backspace does nothing.
  Type(u"\b");
  EXPECT_EQ(field->GetText(), u"Plyr");
}

TEST_F(InputFieldTest, BackspaceRemovesASurrogatePairWhole) {
  Tap({400, 300});
  // The emoji takes two UTF-16 units, hence a size of 3. Removing one unit would leave half a pair
  // behind.
  Type(u"A\U0001F436");
  EXPECT_EQ(field->GetText().size(), 3u);
  Type(u"\b");
  EXPECT_EQ(field->GetText(), u"A");
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
  Tap({400, 300});
  // The newline ends the edit in the middle of the run, so the "xyz" after it has no field to go
  // to.
  Type(u"名字\nxyz");
  EXPECT_EQ(field->GetText(), u"名字");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<String>{u"名字"}));
  Tap({400, 300});
  Tap({50, 50});
  EXPECT_FALSE(field->IsFocused());
  // The second edit changed nothing and still reports its end.
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputFieldTest, ArrowsMoveTheCaretByCodePointsAndCollapseTheSelection) {
  field->SetText(u"a\U0001F436b");
  Tap({400, 300});
  EXPECT_EQ(field->SelectionAnchorPosition(), 0) << "focus selects the whole text";
  std::u16string keys;
  keys += Input::caretLeft;
  Type(keys);
  EXPECT_EQ(field->CaretPosition(), 0) << "left goes to the selection's start";
  EXPECT_EQ(field->SelectionAnchorPosition(), 0);
  // The pair fills units 1 and 2, so two steps right go from 0 to 1 to 3, and the "x" lands
  // between the pair and "b".
  keys = std::u16string{Input::caretRight, Input::caretRight};
  Type(keys + u"x");
  EXPECT_EQ(field->GetText(), u"a\U0001F436xb") << "the pair is stepped over whole";
  // More steps than there are characters: three lefts would reach the start and four rights the
  // end, so the rest must have no effect.
  keys = std::u16string(6, Input::caretLeft);
  Type(keys + u"[" + Input::caretRight + Input::caretRight + Input::caretRight + Input::caretRight + Input::caretRight +
       Input::caretRight + Input::caretRight + u"]");
  EXPECT_EQ(field->GetText(), u"[a\U0001F436xb]") << "the caret stops at both ends";
}

TEST_F(InputFieldTest, HomeEndAndTheirShiftFormsMoveTheCaretOrSelectAndCtrlASelectsAll) {
  struct Case {
    char16_t key;
    int caret;
    int anchor;
  };
  // The caret starts at 2 in "abcd". Plain moves bring the anchor along, while the select keys
  // leave it at 2 and move the caret alone.
  for (const Case c : {Case{Input::caretHome, 0, 0}, Case{Input::caretEnd, 4, 4}, Case{Input::selectLeft, 1, 2},
                       Case{Input::selectRight, 3, 2}, Case{Input::selectHome, 0, 2}, Case{Input::selectEnd, 4, 2},
                       Case{Input::selectAll, 4, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    field->SetText(u"abcd");
    Tap({400, 300});
    field->SetCaretPosition(2);
    Type(std::u16string(1, c.key));
    EXPECT_EQ(field->CaretPosition(), c.caret);
    EXPECT_EQ(field->SelectionAnchorPosition(), c.anchor);
    // Leaving the field makes the next round's tap start a fresh edit.
    Tap({50, 50});
  }
  field->SetText(u"a\U0001F436b");
  Tap({400, 300});
  // From the end at 4 the caret goes to 3 and then over the pair to 1, so units 1 to 3 are
  // selected and the "x" replaces them.
  Type(std::u16string{Input::caretEnd, Input::selectLeft, Input::selectLeft} + u"x");
  EXPECT_EQ(field->GetText(), u"ax") << "a Shift+arrow steps over a pair whole, and typing replaces the selection";
  Type(std::u16string{Input::selectAll} + u"\b");
  EXPECT_EQ(field->GetText(), u"");
}

TEST_F(InputFieldTest, WhileEditingHomeAndTheFirstEscapeAreTheFieldsAndAFurtherEscapeIsTheBackKey) {
  Input& input = Input::Global();
  // Returns whether code reading Input sees the key go down. The release and the second frame
  // leave the key up for the next call.
  const auto press = [&input](Key key) {
    input.PressKey(key);
    Frame();
    const bool down = input.KeyDown(key);
    input.ReleaseKey(key);
    Frame();
    return down;
  };
  EXPECT_TRUE(press(Key::Home)) << "no field has the keyboard";
  field->SetText(u"abc");
  Tap({400, 300});
  EXPECT_TRUE(input.TextFocused());
  EXPECT_FALSE(press(Key::Home));
  EXPECT_TRUE(field->IsFocused());
  // The Escape that ends the edit is hidden from other code; the next one, with no field focused,
  // is reported.
  EXPECT_FALSE(press(Key::Escape));
  EXPECT_FALSE(field->IsFocused()) << "Escape ends the edit";
  EXPECT_EQ(ended, (std::vector<String>{u"abc"}));
  EXPECT_FALSE(input.TextFocused());
  EXPECT_TRUE(press(Key::Escape));
  EXPECT_TRUE(press(Key::Home));
  Tap({400, 300});
  // No frame runs between this and the check, so the keyboard has to be given back during
  // deactivation itself.
  field->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(input.TextFocused()) << "a field that goes away gives the keyboard back";
}

TEST_F(InputFieldTest, TheCaretShowsAtTheCaretWhileEditingAndBlinks) {
  auto caret = Child(text->GetSceneObject(), {2, 30})->AddComponent<Image>();
  // Anchoring at the left edge, halfway up, makes the caret's x an offset from the text's left
  // edge, comparable with CaretX.
  caret->GetRectTransform().SetAnchorMin({0, 0.5f});
  caret->GetRectTransform().SetAnchorMax({0, 0.5f});
  field->SetCaret(caret);
  EXPECT_FALSE(caret->Enabled()) << "hidden while not editing";
  Tap({400, 300});
  Type(u"ab");
  ASSERT_TRUE(caret->Enabled());
  const float afterTwo = caret->GetRectTransform().AnchoredPosition().x;
  EXPECT_NEAR(afterTwo, text->CaretX(2), 1e-4f);
  EXPECT_GT(afterTwo, text->CaretX(1));
  Type(std::u16string(1, Input::caretLeft));
  EXPECT_LT(caret->GetRectTransform().AnchoredPosition().x, afterTwo);
  int hiddenFrames = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    hiddenFrames += !caret->Enabled();
  }
  // Sixty frames cover one second here, and the tolerance of 2 allows for where in the blink the
  // count began.
  EXPECT_NEAR(hiddenFrames, 30, 2) << "half of each second";
  Tap({50, 50});
  EXPECT_FALSE(caret->Enabled());
}

TEST_F(InputFieldTest, CharacterLimitCutsTypingAndSetText) {
  field->SetCharacterLimit(3);
  Tap({400, 300});
  // The "d" is dropped and the first three characters stay; SetText cuts at the same place.
  Type(u"abcd");
  EXPECT_EQ(field->GetText(), u"abc");
  field->SetText(u"wxyz");
  EXPECT_EQ(field->GetText(), u"wxy");
}

// What a person does within one frame, fed as the window feeds it.
enum class Fed { CtrlA4, PressSecond, ReleasePointer, Escape };

// One order of events together with the state expected after it: both texts and whether the second
// field ends up focused. The first field must end up unfocused in every case, so it has no entry.
struct OneFrameCase {
  const char* name;
  bool firstFocused;  // the first field is being edited before the frame
  std::vector<Fed> fed;
  const char16_t* first;
  const char16_t* second;
  bool secondFocused;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failure would print the parameter's raw bytes.
void PrintTo(const OneFrameCase& c, std::ostream* os) { *os << c.name; }

// Two fields, "1" above "Player", and events fed within one frame: they take effect in the order they came.
class InputFieldsInOneFrameTest : public UiTestScene, public ::testing::WithParamInterface<OneFrameCase> {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    first = MakeField({0, 100}, u"1");
    second = MakeField({0, -100}, u"Player");
  }
  Ref<InputField> MakeField(Vector2 position, const char16_t* text) {
    auto object = Child(canvasObject, {200, 40}, position);
    object->AddComponent<Image>();
    auto field = object->AddComponent<InputField>();
    auto shown = Child(object, {200, 40})->AddComponent<Text>();
    shown->SetRaycastTarget(false);
    field->SetTextComponent(shown);
    field->SetText(text);
    return field;
  }

  // The fields sit 100 units above and below the canvas centre, and screen y grows upward.
  static constexpr Vector2 firstAt{400, 400};
  static constexpr Vector2 secondAt{400, 200};
  Ref<InputField> first;
  Ref<InputField> second;
};

TEST_P(InputFieldsInOneFrameTest, KeysAndTextGoToTheFieldThatHadTheKeyboardWhenTheyCame) {
  const OneFrameCase& c = GetParam();
  // This tap is finished before the loop, so the first field already has the keyboard when the fed
  // events arrive.
  if (c.firstFocused) Tap(firstAt);
  Input& input = Input::Global();
  // No frame runs inside the loop, so the events are all waiting when the first Frame below
  // begins.
  for (const Fed fed : c.fed) {
    switch (fed) {
      case Fed::CtrlA4:
        input.TypeText(std::u16string(1, Input::selectAll));
        input.TypeText(u"4");
        break;
      case Fed::PressSecond:
        input.PressPointer(secondAt);
        break;
      case Fed::ReleasePointer:
        input.ReleasePointer();
        break;
      case Fed::Escape:
        input.PressKey(Key::Escape);
        input.ReleaseKey(Key::Escape);
        break;
    }
  }
  bool back = false;
  // Escape is looked for after each of several frames, so one that surfaces late is caught as
  // well.
  for (int i = 0; i < 4; ++i) {
    Frame();
    back = back || input.KeyDown(Key::Escape);
  }
  EXPECT_EQ(first->GetText(), c.first);
  EXPECT_EQ(second->GetText(), c.second);
  EXPECT_FALSE(first->IsFocused());
  EXPECT_EQ(second->IsFocused(), c.secondFocused);
  EXPECT_EQ(input.TextFocused(), c.secondFocused);
  EXPECT_FALSE(back) << "Escape was a field's";
}

// Select-all plus "4" replaces a field's whole text, so the field reading "4" is the one that
// received the keys: the first when they came before the press, the second when they came after
// it. The name function supplies test names, which must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Orders, InputFieldsInOneFrameTest,
    ::testing::Values(
        OneFrameCase{"TypedThenPressElsewhere", true, {Fed::CtrlA4, Fed::PressSecond, Fed::ReleasePointer}, u"4",
                     u"Player", true},
        OneFrameCase{"PressThenTyped", true, {Fed::PressSecond, Fed::CtrlA4, Fed::ReleasePointer}, u"1", u"4", true},
        OneFrameCase{"EscapeThenPressElsewhere", true, {Fed::Escape, Fed::PressSecond, Fed::ReleasePointer}, u"1",
                     u"Player", true},
        OneFrameCase{"PressThenEscape", false, {Fed::PressSecond, Fed::Escape, Fed::ReleasePointer}, u"1", u"Player",
                     false}),
    [](const ::testing::TestParamInfo<OneFrameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
