#pragma once
// Searches over the loaded scene, in creation order.
#include <concepts>
#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/core/component_cast.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"

namespace eng {

namespace detail {
// Visits every scene object of the scene (persistent ones included) in creation order until the visitor
// returns true.
void VisitSceneObjects(const std::function<bool(const Ref<SceneObject>&)>& visitor);

// The scene objects (persistent ones included, active or not) for which holds is true, in creation order.
// The list is kept per type and rebuilt only after scene objects or components were added or removed, so
// holds must depend on the components alone.
const std::vector<SceneObject*>& SceneObjectsHolding(const std::type_info& type,
                                                     bool (*holds)(const SceneObject&));
// That list when it is up to date, else null.
const std::vector<SceneObject*>* CachedSceneObjectsHolding(const std::type_info& type);

template <class T>
bool Holds(const SceneObject& object) {
  for (const auto& component : object.Components())
    if (ComponentCast<T>(component.get())) return true;
  return false;
}
}  // namespace detail

// The first scene object or component of type T on an object active in the scene; null when none.
template <class T>
  requires std::derived_from<T, SceneObject> || std::derived_from<T, Component>
Ref<T> FindObjectOfType() {
  if constexpr (std::derived_from<T, Component>) {
    // A scan stops at the first match, so a stale list is not worth rebuilding here.
    if (const auto* holders = detail::CachedSceneObjectsHolding(typeid(T))) {
      for (const SceneObject* object : *holders)
        if (object->ActiveInHierarchy()) return object->GetComponent<T>();
      return Ref<T>();
    }
  }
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
  if constexpr (std::derived_from<T, SceneObject>) {
    detail::VisitSceneObjects([&](const Ref<SceneObject>& object) {
      if (includeInactive || object->ActiveInHierarchy()) collect(*object);
      return false;
    });
  } else {
    for (const SceneObject* object : detail::SceneObjectsHolding(typeid(T), &detail::Holds<T>))
      if (includeInactive || object->ActiveInHierarchy()) collect(*object);
  }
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
