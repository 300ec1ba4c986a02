/*
 * Handles what components share: counting live instances, reaching the owner, copying, and leaving
 * the scene. Both constructors take a world handle and raise the count that the destructor lowers,
 * so copies count too.
 */
#include "engine/core/component.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/core_state.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_name.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

namespace {
std::size_t& LiveComponents() { return detail::ModuleState<detail::CoreState>().counters.liveComponents; }
}  // namespace

Component::Component() {
  TakeWorldHandle();
  ++LiveComponents();
}

// The cloner and type id are carried over so that a copy can itself be cloned. Owner and registry
// fields keep their defaults until the copy is attached.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_), typeId_(other.typeId_) {
  TakeWorldHandle();
  ++LiveComponents();
}

Component::~Component() { --LiveComponents(); }

std::size_t Component::LiveCount() noexcept { return LiveComponents(); }

Ref<SceneObject> Component::GetSceneObject() const {
  if (!owner_) throw MissingReference("the scene object of a " + TypeName(typeid(*this)) + " is gone");
  return Ref<SceneObject>::FromThis(owner_);
}

Ref<Transform> Component::GetTransform() const { return GetSceneObject()->GetTransform(); }

std::unique_ptr<Component> Component::Clone() const {
  if (!cloner_) throw InvalidOperation("a " + TypeName(typeid(*this)) + " cannot be copied");
  return cloner_(*this);
}

void Component::Teardown() {
  // Runs before the registry removal, so the component can still be found while OnDestroying runs.
  OnDestroying();
  detail::Components().Remove(*this);
}

// Alone, the component goes now; with its object, when the object's teardown ends.
void Component::Free() {
  if (owner_ && !owner_->tearingDown_) owner_->RemoveComponent(this);
}

}  // namespace eng
