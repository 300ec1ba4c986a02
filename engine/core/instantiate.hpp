#pragma once
// Instances of scene objects: deep copies with every component and child. Creation and enable callbacks of the
// copy run after the whole copy is built.
#include <concepts>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace eng {

// At the scene root with the template's world position and rotation and its local scale.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original);
// Under parent. worldPositionStays false: the template's local position, rotation and scale become the
// instance's local values; true: its world position, rotation and scale are kept.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent,
                             bool worldPositionStays = false);
// At world position and rotation, at the root or under parent; local scale from the template.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation);
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                             const Ref<Transform>& parent);

namespace detail {
// The copy of a component of the original inside the instance.
Ref<Component> Counterpart(const Ref<Component>& original, const Ref<SceneObject>& instance);
}  // namespace detail

// The same placements for a component template; the result is the instance's counterpart of that component.
template <class T>
  requires std::derived_from<T, Component>
Ref<T> Instantiate(const Ref<T>& original) {
  return detail::Counterpart(original, Instantiate(original->GetSceneObject())).template As<T>();
}
template <class T>
  requires std::derived_from<T, Component>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool worldPositionStays = false) {
  return detail::Counterpart(original, Instantiate(original->GetSceneObject(), parent, worldPositionStays))
      .template As<T>();
}
template <class T>
  requires std::derived_from<T, Component>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation) {
  return detail::Counterpart(original, Instantiate(original->GetSceneObject(), position, rotation)).template As<T>();
}
template <class T>
  requires std::derived_from<T, Component>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, const Ref<Transform>& parent) {
  return detail::Counterpart(original, Instantiate(original->GetSceneObject(), position, rotation, parent))
      .template As<T>();
}

}  // namespace eng
