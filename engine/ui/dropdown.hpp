#pragma once
// A choice of one option. Its caption text shows the chosen option. A click opens a list of the options under
// it, on top of its canvas; a click on an option chooses it, a click elsewhere closes the list. Every change of
// the value, from the list or from code, calls the listeners.
#include <vector>

#include "engine/core/text.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

struct DropdownOption {
  String text;
};

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  Dropdown() = default;
  // A copy has no listeners and no open list.
  Dropdown(const Dropdown& other)
      : Selectable(other), options_(other.options_), caption_(other.caption_), value_(other.value_) {}

  UiEvent<int> onValueChanged;

  const std::vector<DropdownOption>& Options() const noexcept { return options_; }
  // The value is clamped into the new options.
  void SetOptions(std::vector<DropdownOption> options);
  void AddOptions(const std::vector<String>& texts);
  void ClearOptions();
  int Value() const noexcept { return value_; }
  // Clamped into the options (0 without options).
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  const Ref<Text>& CaptionText() const noexcept { return caption_; }
  void SetCaptionText(Ref<Text> caption);
  // Shows the chosen option's text in the caption.
  void RefreshShownValue() const;

  void Show();
  void Hide();
  bool IsExpanded() const noexcept { return list_.Present(); }

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  void Set(int value, bool notify);

  std::vector<DropdownOption> options_;
  Ref<Text> caption_;
  int value_ = 0;
  Ref<SceneObject> blocker_;
  Ref<SceneObject> list_;
};

}  // namespace eng
