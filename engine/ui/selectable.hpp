#pragma once
// Base of the UI controls: the interactable flag (a control that is not interactable ignores the pointer and
// the keyboard). Its object needs a RectTransform (added when missing).
#include "engine/core/behaviour.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

class Selectable : public Behaviour {
 public:
  bool Interactable() const noexcept { return interactable_; }
  void SetInteractable(bool interactable) noexcept { interactable_ = interactable; }

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;

  void OnAttached() override;
  RectTransform& OwnRect() const;

 private:
  bool interactable_ = true;
};

}  // namespace eng
