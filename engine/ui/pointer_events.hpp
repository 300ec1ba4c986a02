#pragma once
// What the event system tells UI components about the pointer, and the handler kinds it looks for on the
// object under the pointer and its ancestors (nearest first). A component may implement several.
#include "engine/math/vector2.hpp"

namespace eng {

struct PointerEventData {
  Vector2 position;       // screen pixels, origin lower left
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // movement since the last frame
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Gets the release of a press that its object received.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A release over the same handler that got the press.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Pointer movement while a press that began on it is held.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

// Selection moves to the nearest selectable under a press; a press elsewhere clears it.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace eng
