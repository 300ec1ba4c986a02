#pragma once
// A button: a click (press and release over it) calls its listeners.
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

class Button : public Selectable, public PointerClickHandler {
 public:
  Button() = default;
  // A copy has no listeners.
  Button(const Button& other) : Selectable(other) {}

  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace eng
