#pragma once
// Pointer button 0, the back and home keys and typed text, as the frame sees them; the keys go to a text field
// while one has the keyboard.
// The window or the headless harness feeds events at any time; they queue and take effect at the next
// BeginFrame, which the frame loop calls first in every frame. Each press and each release gives its edge in a
// frame of its own: a press and release fed within one frame give a down frame, then an up frame. A pointer press
// may give the keyboard to another field, so keyboard input keeps its side of it: a press fed after typed text
// waits for the next frame, and so does a key fed after the frame's press.
#include <array>
#include <deque>
#include <string_view>
#include <variant>

#include "engine/core/text.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

enum class Key {
  Escape,  // the phone's back key
  Home,
};

class Input {
 public:
  // Typed text carries these for the editing keys, in the order typed: backspace, return, the left and right
  // arrows, Home and End (with Shift, the select forms: the caret moves and the selection keeps its other end),
  // Ctrl+A, and the back key while a text field has focus.
  static constexpr char16_t backspace = u'\b';
  static constexpr char16_t enter = u'\n';
  static constexpr char16_t caretLeft = u'\x11';
  static constexpr char16_t caretRight = u'\x12';
  static constexpr char16_t caretHome = u'\x13';
  static constexpr char16_t caretEnd = u'\x14';
  static constexpr char16_t selectLeft = u'\x15';
  static constexpr char16_t selectRight = u'\x16';
  static constexpr char16_t selectHome = u'\x17';
  static constexpr char16_t selectEnd = u'\x18';
  static constexpr char16_t selectAll = u'\x01';
  static constexpr char16_t endEdit = u'\x1b';

  // The input the frame loop rolls and the game reads.
  static Input& Global();

  // Positions are screen pixels, origin at the lower left.
  void PressPointer(Vector2 position);
  void MovePointer(Vector2 position);
  void ReleasePointer();
  // A press of a held key, or a release of a free one, changes nothing.
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void TypeText(std::u16string_view text);
  // A text field gains or loses the keyboard. While one has it, the home and back keys are its own: a press of
  // Home gives no key edge (the field moves its caret), a press of Escape gives no key edge and types endEdit.
  void FocusText(bool gained);
  bool TextFocused() const { return textFocus > 0; }

  // Clears last frame's edges and text, then applies queued events in order, stopping before one that would
  // give a control a second edge in this frame, a pointer press after typed text, or a key after a pointer press;
  // the rest wait for the next frame.
  void BeginFrame();

  bool PointerHeld() const { return pointer.held; }
  bool PointerDown() const { return pointer.down; }
  bool PointerUp() const { return pointer.up; }
  // z is 0.
  Vector3 PointerPosition() const { return pointerPosition; }
  bool KeyHeld(Key key) const { return keys[Index(key)].held; }
  bool KeyDown(Key key) const { return keys[Index(key)].down; }
  // What was typed in this frame.
  const String& TypedText() const { return typed; }

 private:
  struct Control {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct PointerPress {
    Vector2 position;
  };
  struct PointerMove {
    Vector2 position;
  };
  struct PointerRelease {};
  struct KeyPress {
    Key key;
  };
  struct KeyRelease {
    Key key;
  };
  struct Text {
    String text;
  };
  using Event = std::variant<PointerPress, PointerMove, PointerRelease, KeyPress, KeyRelease, Text>;

  static constexpr size_t Index(Key key) { return static_cast<size_t>(key); }
  // Applies one event; false when it must wait for the next frame.
  bool Apply(const Event& event);

  std::deque<Event> queue;
  Control pointer;
  Vector3 pointerPosition;
  std::array<Control, static_cast<size_t>(Key::Home) + 1> keys;  // one per Key
  String typed;
  int textFocus = 0;  // text fields that have the keyboard
};

// A window's pixel (origin at the top left, y down) as a screen point (origin at the lower left, y up), so that
// the window's top row y = 0 becomes screen row height - 1.
constexpr Vector2 WindowToScreenPoint(Vector2 windowPoint, int windowHeight) {
  return {windowPoint.x, static_cast<float>(windowHeight - 1) - windowPoint.y};
}

}  // namespace eng
