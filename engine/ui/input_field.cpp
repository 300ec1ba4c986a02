/*
 * Edits one string from the units typed in each frame. OnFrame hands them to Type, which edits
 * local copies of text, caret and anchor, then passes the result through SetText, where the limit
 * is applied, the graphics are refreshed and listeners are told. Selection, disabling and the
 * ending keys all start or end an edit through ActivateInputField and DeactivateInputField, which
 * keep focused_ and the keyboard focus in step.
 */
#include "engine/ui/input_field.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"

namespace eng {
namespace {

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The units of the code point before / after position p.
std::size_t WidthBefore(const String& text, std::size_t p) {
  // Two units are taken only for a complete pair; an unpaired surrogate counts as one, so the
  // caret can still pass it.
  return p >= 2 && IsLowSurrogate(text[p - 1]) && IsHighSurrogate(text[p - 2]) ? 2 : 1;
}
std::size_t WidthAfter(const String& text, std::size_t p) {
  return p + 1 < text.size() && IsHighSurrogate(text[p]) && IsLowSurrogate(text[p + 1]) ? 2 : 1;
}

// Moves the caret, and the selection's anchor, for a navigation code of typed text; false for any other unit.
bool Navigate(char16_t c, const String& text, std::size_t& caret, std::size_t& anchor) {
  switch (c) {
    case Input::caretLeft:
    case Input::caretRight: {
      const bool left = c == Input::caretLeft;
      // With a selection, an arrow only collapses it to that end: for anchor 2 and caret 5, left
      // gives 2 and right gives 5, with no further step.
      if (anchor != caret) caret = left ? std::min(anchor, caret) : std::max(anchor, caret);
      else if (left && caret > 0) caret -= WidthBefore(text, caret);
      else if (!left && caret < text.size()) caret += WidthAfter(text, caret);
      anchor = caret;
      return true;
    }
    case Input::caretHome:
    case Input::caretEnd:
      caret = anchor = c == Input::caretHome ? 0 : text.size();
      return true;
    // The select codes leave the anchor alone, which is what makes the selection grow or shrink.
    case Input::selectLeft:
      if (caret > 0) caret -= WidthBefore(text, caret);
      return true;
    case Input::selectRight:
      if (caret < text.size()) caret += WidthAfter(text, caret);
      return true;
    case Input::selectHome:
      caret = 0;
      return true;
    case Input::selectEnd:
      caret = text.size();
      return true;
    case Input::selectAll:
      anchor = 0;
      caret = text.size();
      return true;
    default:
      return false;
  }
}

}  // namespace

void InputField::SetText(String text) {
  if (characterLimit_ > 0 && text.size() > static_cast<std::size_t>(characterLimit_)) {
    std::size_t cut = static_cast<std::size_t>(characterLimit_);
    // Cutting between the halves of a pair would leave a broken character, so the cut moves back
    // one: with limit 3, two letters followed by a pair are cut to 2 units.
    if (IsLowSurrogate(text[cut]) && IsHighSurrogate(text[cut - 1])) --cut;
    text.resize(cut);
  }
  const bool changed = text != text_;
  text_ = std::move(text);
  // SetCaretPosition collapses the selection, so the anchor is saved first and put back while
  // editing, clamped to the new length.
  const int anchor = std::min(anchor_, static_cast<int>(text_.size()));
  SetCaretPosition(caret_);
  if (focused_) anchor_ = anchor;
  Refresh();
  if (changed) onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Ref<Text> text) {
  textComponent_ = std::move(text);
  if (textComponent_.Present()) textComponent_->SetWordWrap(false);
  Refresh();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
  placeholder_ = std::move(placeholder);
  Refresh();
}

void InputField::SetCaret(Ref<Graphic> caret) {
  caretGraphic_ = std::move(caret);
  PlaceCaret();
}

void InputField::SetSelectionHighlight(Ref<Graphic> highlight) {
  selectionGraphic_ = std::move(highlight);
  PlaceCaret();
}

void InputField::SetCaretPosition(int position) {
  std::size_t p = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(text_.size())));
  if (p > 0 && p < text_.size() && IsLowSurrogate(text_[p]) && IsHighSurrogate(text_[p - 1])) --p;
  caret_ = static_cast<int>(p);
  anchor_ = caret_;
}

void InputField::Refresh() const {
  if (textComponent_.Present()) textComponent_->SetText(text_);
  if (placeholder_.Present()) placeholder_->SetEnabled(text_.empty());
  PlaceCaret();
}

void InputField::PlaceCaret() const {
  if (selectionGraphic_.Present()) {
    const bool selected = focused_ && anchor_ != caret_ && textComponent_.Present();
    selectionGraphic_->SetEnabled(selected);
    if (selected) {
      const float from = textComponent_->CaretX(std::min(anchor_, caret_));
      const float to = textComponent_->CaretX(std::max(anchor_, caret_));
      RectTransform& rect = selectionGraphic_->GetRectTransform();
      // The width must be set before the position, which reads it back. The position works out as
      // from + width * pivot.x, putting the left edge at from: for 10 to 50 with pivot 0 it is 30
      // - 40 * 0.5 = 10.
      rect.SetSizeDelta({to - from, rect.SizeDelta().y});
      rect.SetAnchoredPosition({(from + to) * 0.5f - rect.SizeDelta().x * (0.5f - rect.Pivot().x), 0.0f});
    }
  }
  if (!caretGraphic_.Present()) return;
  // The cycle lasts one second: 1.3 s after blinkStart_ the caret shows, at 1.7 s it is hidden.
  const bool shown = focused_ && std::fmod(Time::RealNow() - blinkStart_, 1.0f) < 0.5f;
  caretGraphic_->SetEnabled(shown);
  if (shown && textComponent_.Present())
    caretGraphic_->GetRectTransform().SetAnchoredPosition({textComponent_->CaretX(caret_), 0.0f});
}

void InputField::ActivateInputField() {
  // Activating a field already being edited does nothing, so its caret and selection survive.
  if (!Interactable() || focused_) return;
  focused_ = true;
  Input::Global().FocusText(true);
  anchor_ = 0;
  caret_ = static_cast<int>(text_.size());
  blinkStart_ = Time::RealNow();
  PlaceCaret();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  Input::Global().FocusText(false);
  anchor_ = caret_;
  PlaceCaret();
  // Listeners run last, when the field is no longer focused; a nested call to end the edit returns
  // at once.
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnFrame() {
  if (!focused_) return;
  const String& typed = Input::Global().TypedText();
  if (!typed.empty()) {
    // Restarting the blink keeps the caret visible while keys arrive.
    blinkStart_ = Time::RealNow();
    Type(typed);
  }
  PlaceCaret();
}

void InputField::Type(std::u16string_view typed) {
  String text = text_;
  auto caret = static_cast<std::size_t>(caret_);
  auto anchor = static_cast<std::size_t>(anchor_);
  bool ended = false;
  for (std::size_t i = 0; i < typed.size() && !ended; ++i) {
    const char16_t c = typed[i];
    if (Navigate(c, text, caret, anchor)) continue;
    const bool edits = c != Input::enter && c != u'\r' && c != Input::endEdit;
    // Removing the selection is the whole job of a backspace, while other text goes on to be
    // inserted in its place. In "hello" with 1 to 4 selected, a backspace leaves "ho" and an x
    // gives "hxo".
    if (edits && anchor != caret) {
      const std::size_t start = std::min(anchor, caret);
      text.erase(start, std::max(anchor, caret) - start);
      caret = anchor = start;
      if (c == Input::backspace) continue;
    }
    if (c == Input::backspace) {
      if (caret == 0) continue;
      const std::size_t width = WidthBefore(text, caret);
      text.erase(caret - width, width);
      caret -= width;
    } else if (!edits) {
      // Units after the ending key in the same frame are dropped.
      ended = true;
    } else {
      // A pair goes in whole or not at all: with limit 5 and 4 units present it is refused, and i
      // still skips its second half.
      const std::size_t width = IsHighSurrogate(c) && i + 1 < typed.size() && IsLowSurrogate(typed[i + 1]) ? 2 : 1;
      if (characterLimit_ <= 0 || text.size() + width <= static_cast<std::size_t>(characterLimit_)) {
        text.insert(caret, typed.substr(i, width));
        caret += width;
      }
      i += width - 1;
    }
    if (edits) anchor = caret;
  }
  // The positions already refer to the edited text, and SetText clamps them against it, so they
  // are stored just before the call.
  caret_ = static_cast<int>(caret);
  anchor_ = static_cast<int>(anchor);
  SetText(std::move(text));
  if (ended) {
    DeactivateInputField();
    // The edit is over by now, so a deselect call arriving from here does not report its end
    // twice.
    if (EventSystem::Selected().Raw() == Owner()) EventSystem::SetSelected(nullptr);
  }
}

}  // namespace eng
