/*
 * Adds a RectTransform on attach when the object lacks one, so that OwnRect, which does not check
 * for null, has one to return.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/scene_object.hpp"

namespace eng {

void Selectable::OnAttached() {
  if (Owner()->GetComponent<RectTransform>().IsNull()) Owner()->AddComponent<RectTransform>();
  Behaviour::OnAttached();
}

RectTransform& Selectable::OwnRect() const { return *Owner()->GetComponent<RectTransform>(); }

}  // namespace eng
