#include "engine/core/component.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_name.hpp"
#include "engine/math/errors.hpp"

namespace eng {

Ref<SceneObject> Component::GetSceneObject() const {
  if (!owner_) throw MissingReference("the scene object of a " + TypeName(typeid(*this)) + " is gone");
  return Ref<SceneObject>::FromThis(owner_);
}

Ref<Transform> Component::GetTransform() const { return GetSceneObject()->GetTransform(); }

std::shared_ptr<Component> Component::Clone() const {
  if (!cloner_) throw InvalidOperation("a " + TypeName(typeid(*this)) + " cannot be copied");
  return cloner_(*this);
}

void Component::Teardown() {
  OnDestroying();
  if (owner_ && !owner_->tearingDown_) owner_->RemoveComponent(this);
}

}  // namespace eng
