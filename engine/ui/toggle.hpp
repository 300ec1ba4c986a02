#pragma once
// An on/off switch: a click flips it; every change, from a click or from code, calls the listeners with the
// new state. Its graphic (a check mark) is shown while on.
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Toggle() = default;
  // A copy has no listeners.
  Toggle(const Toggle& other) : Selectable(other), graphic_(other.graphic_), isOn_(other.isOn_) {}

  UiEvent<bool> onValueChanged;

  bool IsOn() const noexcept { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  const Ref<Graphic>& GetGraphic() const noexcept { return graphic_; }
  void SetGraphic(Ref<Graphic> graphic);

  void OnPointerClick(const PointerEventData& data) override;

 private:
  void ShowGraphic() const;

  Ref<Graphic> graphic_;
  bool isOn_ = true;
};

}  // namespace eng
