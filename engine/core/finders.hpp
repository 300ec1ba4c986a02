#pragma once
// Searches over the loaded scene, in creation order.
#include <concepts>
#include <functional>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"

namespace eng {

namespace detail {
// Visits every scene object of the scene (persistent ones included) in creation order until the visitor
// returns true.
void VisitSceneObjects(const std::function<bool(const Ref<SceneObject>&)>& visitor);
}  // namespace detail

// The first scene object or component of type T on an object active in the scene; null when none.
template <class T>
  requires std::derived_from<T, SceneObject> || std::derived_from<T, Component>
Ref<T> FindObjectOfType() {
  Ref<T> found;
  detail::VisitSceneObjects([&](const Ref<SceneObject>& object) {
    if (!object->ActiveInHierarchy()) return false;
    if constexpr (std::derived_from<T, SceneObject>) found = object;
    else found = object->GetComponent<T>();
    return !found.IsNull();
  });
  return found;
}

// Every one of type T on objects active in the scene; with includeInactive also on inactive objects and on
// the templates held by the resources.
template <class T>
  requires std::derived_from<T, SceneObject> || std::derived_from<T, Component>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  std::vector<Ref<T>> out;
  const auto collect = [&](const SceneObject& object) {
    if constexpr (std::derived_from<T, SceneObject>) out.push_back(Ref<T>::FromThis(const_cast<SceneObject*>(&object)));
    else for (auto& c : object.GetComponents<T>()) out.push_back(std::move(c));
  };
  detail::VisitSceneObjects([&](const Ref<SceneObject>& object) {
    if (includeInactive || object->ActiveInHierarchy()) collect(*object);
    return false;
  });
  if (includeInactive) {
    Resources::ForEach([&](const Ref<Object>& asset) {
      if (auto holder = asset.As<SceneObject>(); !holder.IsNull())
        holder->VisitSubtree(true, [&](const SceneObject& object) {
          collect(object);
          return false;
        });
    });
  }
  return out;
}

}  // namespace eng
