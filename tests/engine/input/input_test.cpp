#include "engine/input/input.hpp"
#include "engine/input/view_box.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Input;
using eng::Key;
using eng::Vector2;
using eng::Vector3;

// The pointer's state in one frame, as "held down up" flags, e.g. "HD-".
std::string PointerFlags(const Input& input) {
  return std::string(input.PointerHeld() ? "H" : "-") + (input.PointerDown() ? "D" : "-") +
         (input.PointerUp() ? "U" : "-");
}

std::vector<std::string> PointerFrames(Input& input, int frames) {
  std::vector<std::string> seen;
  for (int i = 0; i < frames; ++i) {
    input.BeginFrame();
    seen.push_back(PointerFlags(input));
  }
  return seen;
}

using Frames = std::vector<std::string>;

TEST(InputTest, PointerEdgesLastOneFrame) {
  Input input;
  input.PressPointer({1, 2});
  EXPECT_EQ(PointerFlags(input), "---") << "events wait for the next frame";
  EXPECT_EQ(PointerFrames(input, 3), (Frames{"HD-", "H--", "H--"}));
  input.ReleasePointer();
  EXPECT_EQ(PointerFrames(input, 2), (Frames{"--U", "---"}));
}

TEST(InputTest, PressAndReleaseInOneFrameGiveADownFrameThenAnUpFrame) {
  Input input;
  input.PressPointer({1, 2});
  input.ReleasePointer();
  EXPECT_EQ(PointerFrames(input, 3), (Frames{"HD-", "--U", "---"}));

  for (int i = 0; i < 2; ++i) {
    input.PressPointer({1, 2});
    input.ReleasePointer();
  }
  EXPECT_EQ(PointerFrames(input, 5), (Frames{"HD-", "--U", "HD-", "--U", "---"}));
}

TEST(InputTest, RepeatedPressOrReleaseGivesNoEdge) {
  Input input;
  input.ReleasePointer();
  input.PressPointer({0, 0});
  input.PressPointer({3, 4});
  EXPECT_EQ(PointerFrames(input, 2), (Frames{"HD-", "H--"}));
  EXPECT_EQ(input.PointerPosition(), Vector3(3, 4, 0));
}

TEST(InputTest, PositionFollowsTheEventsOfItsFrame) {
  Input input;
  EXPECT_EQ(input.PointerPosition(), Vector3::zero);
  input.MovePointer({5, 6});
  input.BeginFrame();
  EXPECT_TRUE(Vector3::ExactlyEqual(input.PointerPosition(), Vector3(5, 6, 0)));

  // A tap at one point, then a move: the down frame sees the tap point, the up frame the release point.
  input.PressPointer({10, 20});
  input.MovePointer({11, 21});
  input.ReleasePointer();
  input.MovePointer({30, 40});
  input.BeginFrame();
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerPosition(), Vector3(11, 21, 0));
  input.BeginFrame();
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), Vector3(30, 40, 0));
}

TEST(InputTest, WindowPixelsBecomeScreenPointsFromTheLowerLeft) {
  struct Case {
    Vector2 window;
    int height;
    Vector2 screen;
  };
  const Case cases[] = {
      {{0, 0}, 600, {0, 599}},
      {{0, 599}, 600, {0, 0}},
      {{799, 300}, 600, {799, 299}},
      {{2.5f, 10.5f}, 100, {2.5f, 88.5f}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Vector2::ExactlyEqual(eng::WindowToScreenPoint(c.window, c.height), c.screen))
        << c.window.x << "," << c.window.y;
  }
}

TEST(InputTest, KeysHaveTheirOwnEdges) {
  Input input;
  input.PressKey(Key::Escape);
  input.PressKey(Key::Home);
  input.PressPointer({0, 0});
  input.BeginFrame();
  EXPECT_TRUE(input.KeyDown(Key::Escape));
  EXPECT_TRUE(input.KeyHeld(Key::Escape));
  EXPECT_TRUE(input.KeyDown(Key::Home)) << "edges of different controls share a frame";
  EXPECT_TRUE(input.PointerDown());

  input.PressKey(Key::Home);
  input.ReleaseKey(Key::Escape);
  input.BeginFrame();
  EXPECT_FALSE(input.KeyHeld(Key::Escape));
  EXPECT_FALSE(input.KeyDown(Key::Escape));
  EXPECT_TRUE(input.KeyHeld(Key::Home));
  EXPECT_FALSE(input.KeyDown(Key::Home)) << "pressing a held key gives no edge";

  // A key's second edge waits for the next frame, and so does everything fed after it.
  input.ReleaseKey(Key::Home);
  input.PressKey(Key::Home);
  input.PressKey(Key::Escape);
  input.BeginFrame();
  EXPECT_FALSE(input.KeyHeld(Key::Home));
  EXPECT_FALSE(input.KeyHeld(Key::Escape));
  input.BeginFrame();
  EXPECT_TRUE(input.KeyDown(Key::Home));
  EXPECT_TRUE(input.KeyDown(Key::Escape));
}

TEST(InputTest, TypedTextKeepsItsOrderAndLastsOneFrame) {
  Input input;
  input.TypeText(u"ab");
  input.TypeText(std::u16string(1, Input::backspace));
  input.TypeText(u"名");
  input.TypeText(std::u16string(1, Input::enter));
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), u"ab\b名\n");
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), u"");

  // Text typed after a release that waits for the next frame waits with it.
  input.PressPointer({0, 0});
  input.TypeText(u"x");
  input.ReleasePointer();
  input.TypeText(u"y");
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), u"x");
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), u"y");
}

// A press may give the keyboard to another field, so keyboard input on either side of it keeps its side: text
// typed before the press is read in an earlier frame, and a key pressed after it in a later one.
TEST(InputTest, APressWaitsBehindTypedTextAndAKeyWaitsBehindAPress) {
  Input input;
  input.TypeText(u"4");
  input.PressPointer({1, 2});
  input.TypeText(u"5");
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), u"4");
  EXPECT_FALSE(input.PointerDown());
  input.BeginFrame();
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.TypedText(), u"5") << "text typed after the press shares its frame";

  input.ReleasePointer();
  input.BeginFrame();
  input.PressPointer({1, 2});
  input.PressKey(Key::Escape);
  input.BeginFrame();
  EXPECT_TRUE(input.PointerDown());
  EXPECT_FALSE(input.KeyHeld(Key::Escape));
  input.FocusText(true);  // as the field pressed does
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), std::u16string(1, Input::endEdit)) << "the back key is the focused field's";
  EXPECT_FALSE(input.KeyDown(Key::Escape));
}

}  // namespace

namespace eng {
namespace {

TEST(ViewBox, TheGameViewKeepsItsAspectCentredInAnyWindow) {
  struct Case {
    int width, height;
    ViewBox box;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},     // the game's own shape
      {1280, 720, {437, 0, 405, 720}},  // wide: bars left and right
      {540, 720, {67, 0, 405, 720}},    // short
      {400, 960, {0, 124, 400, 711}},   // narrow: bars above and below
      {0, 0, {0, 0, 1, 1}},             // a window being made
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(FitView(c.width, c.height), c.box);
  }
}

TEST(ViewBox, WindowPointsMapThroughTheBoxOntoTheViewsScreen) {
  const WindowView wide{720, FitView(1280, 720), 1.0f};
  // The view's lower-left pixel and upper-right pixel.
  EXPECT_EQ(wide.ToScreen({437, 719}), Vector2(0, 0));
  EXPECT_EQ(wide.ToScreen({437 + 404, 0}), Vector2(404, 719));
  // A point on the left bar lies left of the screen.
  EXPECT_LT(wide.ToScreen({10, 300}).x, 0.0f);
  // A high-density window: units of the window, pixels of the view.
  const WindowView dense{480, FitView(270, 480), 2.0f};
  EXPECT_EQ(dense.ToScreen({135, 239}), Vector2(270, 480));
}

}  // namespace
}  // namespace eng
