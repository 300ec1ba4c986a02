#pragma once
// Searches over the loaded scene, in creation order, and the passes over one component type.
#include <concepts>
#include <functional>
#include <vector>

#include "engine/core/component_registry.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"

namespace eng {

namespace detail {
// Visits every scene object of the scene (persistent ones included) in creation order until the visitor
// returns true.
void VisitSceneObjects(const std::function<bool(const Ref<SceneObject>&)>& visitor);
}  // namespace detail

// Calls visit(T&) for every component of the scene that is a T, active or not, in no set order. A visit may
// destroy components.
template <class T, class Visit>
  requires std::derived_from<T, Component>
void ForEachComponent(Visit&& visit) {
  detail::Components().ForEach<T>(std::forward<Visit>(visit));
}

// Calls visit(T&) for every component of the scene that is a T, on objects active in the scene unless
// includeInactive, in creation order (their objects' order, then their order on the object). The lists keep
// that order: nothing is sorted.
template <class T, class Visit>
  requires std::derived_from<T, Component>
void ForEachInCreationOrder(Visit&& visit, bool includeInactive = false) {
  detail::Components().VisitInCreationOrder<T>([&](T& component) {
    if (includeInactive || component.Owner()->ActiveInHierarchy()) visit(component);
    return false;
  });
}

// The components of the scene that are a T, on objects active in the scene unless includeInactive, in
// creation order.
template <class T>
  requires std::derived_from<T, Component>
std::vector<T*> ComponentsInCreationOrder(bool includeInactive = false) {
  std::vector<T*> out;
  ForEachInCreationOrder<T>([&](T& component) { out.push_back(&component); }, includeInactive);
  return out;
}

// The first scene object or component of type T on an object active in the scene; null when none.
template <class T>
  requires std::derived_from<T, SceneObject> || std::derived_from<T, Component>
Ref<T> FindObjectOfType() {
  if constexpr (std::derived_from<T, Component>) {
    T* first = nullptr;
    detail::Components().VisitInCreationOrder<T>([&](T& component) {
      if (component.Owner()->ActiveInHierarchy()) first = &component;
      return first != nullptr;
    });
    return Ref<T>::FromThis(first);
  } else {
    Ref<T> found;
    detail::VisitSceneObjects([&](const Ref<SceneObject>& object) {
      if (object->ActiveInHierarchy()) found = object;
      return !found.IsNull();
    });
    return found;
  }
}

// Every one of type T on objects active in the scene; with includeInactive also on inactive objects and on
// the templates held by the resources.
template <class T>
  requires std::derived_from<T, SceneObject> || std::derived_from<T, Component>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  std::vector<Ref<T>> out;
  if constexpr (std::derived_from<T, SceneObject>) {
    detail::VisitSceneObjects([&](const Ref<SceneObject>& object) {
      if (includeInactive || object->ActiveInHierarchy()) out.push_back(object);
      return false;
    });
  } else {
    const std::vector<T*> found = ComponentsInCreationOrder<T>(includeInactive);
    out.reserve(found.size());
    for (T* component : found) out.push_back(Ref<T>::FromThis(component));
  }
  if (includeInactive) {
    Resources::ForEach([&](const Ref<Object>& asset) {
      if (auto holder = asset.As<SceneObject>(); !holder.IsNull())
        holder->VisitSubtree(true, [&](const SceneObject& object) {
          if constexpr (std::derived_from<T, SceneObject>) out.push_back(Ref<T>::FromThis(const_cast<SceneObject*>(&object)));
          else for (auto& c : object.GetComponents<T>()) out.push_back(std::move(c));
          return false;
        });
    });
  }
  return out;
}

}  // namespace eng
