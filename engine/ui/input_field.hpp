#pragma once
// A one-line text entry. A press on it starts editing with the whole text selected, and the field has the
// keyboard (Input::FocusText) until the edit ends; while editing, each frame's typed text replaces the selection
// or is inserted at the caret, a backspace removes the selection or the code point before the caret, the arrow
// keys move the caret by a code point (or to that end of the selection) and Home and End to that end of the
// text, with Shift they move the caret and keep the selection's other end, Ctrl+A selects all, and return or
// Escape ends the edit, as does a press elsewhere. Its text component shows the text on one line (it is set not
// to wrap; its best fit keeps a long text inside the field), its placeholder shows while the text is empty, and
// its caret graphic (a child of the text's object anchored at its left middle) blinks at the caret while editing.
#include "engine/core/text.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

class InputField : public Selectable, public SelectHandler {
 public:
  InputField() = default;
  // A copy has no listeners and is not editing.
  InputField(const InputField& other)
      : Selectable(other), textComponent_(other.textComponent_), placeholder_(other.placeholder_),
        caretGraphic_(other.caretGraphic_), selectionGraphic_(other.selectionGraphic_), text_(other.text_), characterLimit_(other.characterLimit_) {}

  UiEvent<const String&> onValueChanged;
  UiEvent<const String&> onEndEdit;

  const String& GetText() const noexcept { return text_; }
  // Cut to the character limit; the caret stays inside the text. Listeners are called when it changes.
  void SetText(String text);
  // 0: no limit; counts 16-bit units.
  int CharacterLimit() const noexcept { return characterLimit_; }
  void SetCharacterLimit(int limit) noexcept { characterLimit_ = limit; }
  const Ref<Text>& TextComponent() const noexcept { return textComponent_; }
  void SetTextComponent(Ref<Text> text);
  const Ref<Graphic>& Placeholder() const noexcept { return placeholder_; }
  void SetPlaceholder(Ref<Graphic> placeholder);
  const Ref<Graphic>& Caret() const noexcept { return caretGraphic_; }
  void SetCaret(Ref<Graphic> caret);
  // Laid over the selected text while editing (a child of the text's object anchored at its left middle, like
  // the caret), hidden when nothing is selected.
  const Ref<Graphic>& SelectionHighlight() const noexcept { return selectionGraphic_; }
  void SetSelectionHighlight(Ref<Graphic> highlight);

  // In 16-bit units from the start.
  int CaretPosition() const noexcept { return caret_; }
  // Clamped into the text, and moved off the middle of a surrogate pair; clears the selection.
  void SetCaretPosition(int position);
  // The selection runs from this end to the caret; equal to the caret when nothing is selected.
  int SelectionAnchorPosition() const noexcept { return anchor_; }
  bool IsFocused() const noexcept { return focused_; }
  void ActivateInputField();
  // Ends the edit (end-of-edit listeners called) when editing.
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Refresh() const;
  void Type(std::u16string_view typed);
  // The caret at its place while it blinks on, and the selection's highlight over the selected text.
  void PlaceCaret() const;

  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Ref<Graphic> caretGraphic_;
  Ref<Graphic> selectionGraphic_;
  String text_;
  int characterLimit_ = 0;
  int caret_ = 0;
  int anchor_ = 0;
  bool focused_ = false;
  float blinkStart_ = 0.0f;  // real time of the last focus or edit: the caret shows for the first half second
};

}  // namespace eng
