/*
 * Holds the on state and mirrors it in the graphic's enabled flag. A click goes through SetIsOn,
 * which ignores an unchanged state and updates the graphic before it calls the listeners.
 */
#include "engine/ui/toggle.hpp"

namespace eng {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetGraphic(Ref<Graphic> graphic) {
  graphic_ = std::move(graphic);
  ShowGraphic();
}

void Toggle::ShowGraphic() const {
  if (graphic_.Present()) graphic_->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (Interactable()) SetIsOn(!isOn_);
}

}  // namespace eng
