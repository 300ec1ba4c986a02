/*
 * Turns the global pointer state into calls on UI components, keeping the press, the selection and
 * the last position in the UI module's state between frames. Process raycasts to a graphic and
 * climbs its ancestors for handlers, at the press and again at the release; between the two, drags
 * go to the handler stored at the press, wherever the pointer is. A stored handler is looked at
 * again just before it is called, so one that was destroyed or disabled meanwhile is skipped.
 */
#include "engine/ui/event_system.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/ui_state.hpp"

namespace eng {
namespace {

using detail::ModuleState;
using detail::UiState;

// A component that is not a Behaviour has no enabled state and counts as live.
bool Live(const Component& component) {
  const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
  return !behaviour || behaviour->IsActiveAndEnabled();
}

// The nearest live component implementing I on object or its ancestors.
template <class I>
Ref<Component> FindHandler(const SceneObject* object) {
  Ref<Component> found;
  if (!object) return found;
  object->VisitAncestors(false, [&](const SceneObject& o) {
    for (const auto& component : o.Components())
      if (dynamic_cast<I*>(component.get()) && Live(*component)) {
        found = Ref<Component>::FromThis(component.get());
        return true;
      }
    return false;
  });
  return found;
}

// Null when the component is gone, no longer live or does not implement I, so callers test the
// result before they call.
template <class I>
I* Handler(const Ref<Component>& component) {
  return component.Present() && Live(*component) ? dynamic_cast<I*>(component.Raw()) : nullptr;
}

// The state changes before either callback runs, so a handler that asks for the selection in
// OnDeselect already gets the new one. Selecting the same handler again calls nothing.
void Select(const Ref<Component>& handler) {
  detail::UiEventState& state = ModuleState<UiState>().events;
  if (handler == state.selected) return;
  Ref<Component> previous = state.selected;
  state.selected = handler;
  if (auto* old = Handler<SelectHandler>(previous)) old->OnDeselect();
  if (auto* now = Handler<SelectHandler>(handler)) now->OnSelect();
}

}  // namespace

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
  const auto canvases = Canvas::DrawOrder();
  // Walks the drawing order backwards, so the first hit is the one drawn on top. Each canvas is
  // laid out first, so the test uses current rectangles.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    (*c)->UpdateLayout();
    const auto graphics = (*c)->Graphics();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->RaycastTarget() && RectTransform::RectangleContainsScreenPoint((*g)->GetRectTransform(), screenPoint))
        return *g;
  }
  return nullptr;
}

bool EventSystem::ClickableAt(Vector2 screenPoint) {
  const Graphic* target = Raycast(screenPoint);
  return !FindHandler<PointerClickHandler>(target ? target->Owner() : nullptr).IsNull();
}

// Press and release are tested separately, so a frame that holds both still gives a full click.
void EventSystem::Process() {
  detail::UiEventState& state = ModuleState<UiState>().events;
  const Input& input = Input::Global();
  const Vector3 p3 = input.PointerPosition();
  const Vector2 position(p3.x, p3.y);
  PointerEventData data{position, state.pressPosition, position - state.lastPosition};

  if (input.PointerDown()) {
    const Graphic* target = Raycast(position);
    const SceneObject* object = target ? target->Owner() : nullptr;
    state.pressing = true;
    state.pressPosition = data.pressPosition = position;
    // The pointer may have jumped here since the last frame; a press starts without movement.
    data.delta = Vector2::zero;
    state.down = FindHandler<PointerDownHandler>(object);
    state.click = FindHandler<PointerClickHandler>(object);
    state.drag = FindHandler<DragHandler>(object);
    // A press where no select handler is found clears the selection.
    Select(FindHandler<SelectHandler>(object));
    if (auto* h = Handler<PointerDownHandler>(state.down)) h->OnPointerDown(data);
  } else if (state.pressing && input.PointerHeld() && !(position == state.lastPosition)) {
    if (auto* h = Handler<DragHandler>(state.drag)) h->OnDrag(data);
  }

  if (state.pressing && input.PointerUp()) {
    state.pressing = false;
    // The release goes to the component found for the press, and only if that one also implements
    // PointerUpHandler.
    if (auto* h = Handler<PointerUpHandler>(state.down)) h->OnPointerUp(data);
    const Graphic* target = Raycast(position);
    const Ref<Component> click = FindHandler<PointerClickHandler>(target ? target->Owner() : nullptr);
    // Handlers are compared, not graphics: a press on a button's label and a release on its image
    // both lead to the same button and count as a click.
    if (!click.IsNull() && click == state.click)
      if (auto* h = Handler<PointerClickHandler>(click)) h->OnPointerClick(data);
    state.down.Reset();
    state.click.Reset();
    state.drag.Reset();
  }
  // Kept on every frame, pressed or not, so that the next delta covers one frame only.
  state.lastPosition = position;
}

Ref<SceneObject> EventSystem::Selected() {
  const Ref<Component>& selected = ModuleState<UiState>().events.selected;
  return selected.Present() ? selected->GetSceneObject() : Ref<SceneObject>();
}

// The handler may sit on an ancestor of object, and Selected then returns that ancestor.
void EventSystem::SetSelected(const Ref<SceneObject>& object) {
  Select(FindHandler<SelectHandler>(object.Present() ? object.Raw() : nullptr));
}

// Replaces the whole state without calling OnDeselect on the selected handler.
void EventSystem::Reset() { ModuleState<UiState>().events = detail::UiEventState{}; }

}  // namespace eng
