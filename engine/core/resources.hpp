#pragma once
// Objects by resource path ("Main/Bot"). Content registers object templates (built on first load inside an
// AssetScope) and typed assets; loading a path that holds nothing gives null, silently.
#include <concepts>
#include <functional>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"

namespace eng {

class Resources {
 public:
  // A template built by builder on first load. A later registration replaces an earlier one.
  static void AddTemplate(std::u16string_view path, std::function<Ref<SceneObject>()> builder);
  static void Add(std::u16string_view path, Ref<Object> asset);
  static bool Contains(std::u16string_view path);

  static Ref<Object> LoadObject(std::u16string_view path);
  // The object under path as a T; for a component type, that component of the template there.
  template <class T>
  static Ref<T> Load(std::u16string_view path) {
    Ref<Object> object = LoadObject(path);
    if constexpr (std::derived_from<T, Component>) {
      if (auto holder = object.As<SceneObject>(); !holder.IsNull()) return holder->GetComponent<T>();
    }
    return object.As<T>();
  }

  // Every template and asset held, for searches that include assets.
  static void ForEach(const std::function<void(const Ref<Object>&)>& visitor);
  // Drops every entry; the objects held are destroyed.
  static void Clear();
};

}  // namespace eng
