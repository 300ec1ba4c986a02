#pragma once
// Delivers the pointer to the canvas UI once per frame: a press goes to the topmost raycast target under the
// pointer (later canvases and later elements on top), a release to the element that got the press, and a
// click when the release is over the same click handler. The raw pointer stays untouched for game code.
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/math/vector2.hpp"

namespace eng {

class Graphic;

class EventSystem {
 public:
  // Reads the global input and sends this frame's events.
  static void Process();
  // The topmost raycast target containing the screen point, or null.
  static Graphic* Raycast(Vector2 screenPoint);
  // Whether a press at the screen point would reach a live click handler (a shown button, ...).
  static bool ClickableAt(Vector2 screenPoint);
  // The selected object (an input field being edited, ...), or null.
  static Ref<SceneObject> Selected();
  // Moves the selection, deselecting the previous one; null clears it.
  static void SetSelected(const Ref<SceneObject>& object);
  // Forgets the press and the selection.
  static void Reset();
};

}  // namespace eng
