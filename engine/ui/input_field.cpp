#include "engine/ui/input_field.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"

namespace eng {
namespace {

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

void InputField::SetText(String text) {
  if (characterLimit_ > 0 && text.size() > static_cast<std::size_t>(characterLimit_)) {
    std::size_t cut = static_cast<std::size_t>(characterLimit_);
    if (IsLowSurrogate(text[cut]) && IsHighSurrogate(text[cut - 1])) --cut;
    text.resize(cut);
  }
  const bool changed = text != text_;
  text_ = std::move(text);
  const int anchor = std::min(anchor_, static_cast<int>(text_.size()));
  SetCaretPosition(caret_);
  if (focused_) anchor_ = anchor;
  Refresh();
  if (changed) onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Ref<Text> text) {
  textComponent_ = std::move(text);
  Refresh();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
  placeholder_ = std::move(placeholder);
  Refresh();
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
}

void InputField::ActivateInputField() {
  if (!Interactable() || focused_) return;
  focused_ = true;
  anchor_ = 0;
  caret_ = static_cast<int>(text_.size());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  anchor_ = caret_;
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnFrame() {
  if (focused_) Type(Input::Global().TypedText());
}

void InputField::Type(std::u16string_view typed) {
  String text = text_;
  auto caret = static_cast<std::size_t>(caret_);
  auto anchor = static_cast<std::size_t>(anchor_);
  bool ended = false;
  for (std::size_t i = 0; i < typed.size() && !ended; ++i) {
    const char16_t c = typed[i];
    const bool edits = c != Input::enter && c != u'\r';
    if (edits && anchor != caret) {
      const std::size_t start = std::min(anchor, caret);
      text.erase(start, std::max(anchor, caret) - start);
      caret = anchor = start;
      if (c == Input::backspace) continue;
    }
    if (c == Input::backspace) {
      if (caret == 0) continue;
      const std::size_t width = caret >= 2 && IsLowSurrogate(text[caret - 1]) && IsHighSurrogate(text[caret - 2]) ? 2 : 1;
      text.erase(caret - width, width);
      caret -= width;
    } else if (c == Input::enter || c == u'\r') {
      ended = true;
    } else {
      const std::size_t width = IsHighSurrogate(c) && i + 1 < typed.size() && IsLowSurrogate(typed[i + 1]) ? 2 : 1;
      if (characterLimit_ <= 0 || text.size() + width <= static_cast<std::size_t>(characterLimit_)) {
        text.insert(caret, typed.substr(i, width));
        caret += width;
      }
      i += width - 1;
    }
    if (edits) anchor = caret;
  }
  caret_ = static_cast<int>(caret);
  anchor_ = static_cast<int>(anchor);
  SetText(std::move(text));
  if (ended) {
    DeactivateInputField();
    if (EventSystem::Selected().Raw() == Owner()) EventSystem::SetSelected(nullptr);
  }
}

}  // namespace eng
