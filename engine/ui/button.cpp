/*
 * Passes a click on to the listeners while the button is interactable.
 */
#include "engine/ui/button.hpp"

namespace eng {

void Button::OnPointerClick(const PointerEventData&) {
  if (Interactable()) onClick.Invoke();
}

}  // namespace eng
