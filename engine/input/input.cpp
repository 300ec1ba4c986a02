#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/input/input_state.hpp"

namespace eng {

namespace {

// Moves control to held == press; false when that would be its second edge in this frame.
bool Roll(auto& control, bool press) {
  if (control.held == press) return true;
  if (control.down || control.up) return false;
  control.held = press;
  (press ? control.down : control.up) = true;
  return true;
}

template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;


}  // namespace

Input& Input::Global() { return detail::ModuleState<detail::InputState>().global; }

void Input::PressPointer(Vector2 position) { queue.emplace_back(PointerPress{position}); }

void Input::MovePointer(Vector2 position) { queue.emplace_back(PointerMove{position}); }

void Input::ReleasePointer() { queue.emplace_back(PointerRelease{}); }

void Input::PressKey(Key key) { queue.emplace_back(KeyPress{key}); }

void Input::ReleaseKey(Key key) { queue.emplace_back(KeyRelease{key}); }

void Input::TypeText(std::u16string_view text) { queue.emplace_back(Text{String(text)}); }

void Input::FocusText(bool gained) { textFocus = gained ? textFocus + 1 : std::max(textFocus - 1, 0); }

void Input::BeginFrame() {
  pointer.down = pointer.up = false;
  for (Control& key : keys) key.down = key.up = false;
  typed.clear();
  while (!queue.empty() && Apply(queue.front())) queue.pop_front();
}

bool Input::Apply(const Event& event) {
  return std::visit(Overloaded{
                        [this](const PointerPress& e) {
                          // The press may give the keyboard to another field; what was typed before it is read
                          // by the field that has the keyboard now.
                          if (!pointer.held && !typed.empty()) return false;
                          if (!Roll(pointer, true)) return false;
                          pointerPosition = e.position;
                          return true;
                        },
                        [this](const PointerMove& e) {
                          pointerPosition = e.position;
                          return true;
                        },
                        [this](const PointerRelease&) { return Roll(pointer, false); },
                        [this](const KeyPress& e) {
                          // Whether a field has the keyboard is known once the UI has seen this frame's press.
                          if (pointer.down) return false;
                          if (!TextFocused()) return Roll(keys[Index(e.key)], true);
                          if (e.key == Key::Escape) typed += endEdit;
                          return true;
                        },
                        [this](const KeyRelease& e) { return Roll(keys[Index(e.key)], false); },
                        [this](const Text& e) {
                          typed += e.text;
                          return true;
                        },
                    },
                    event);
}

}  // namespace eng
