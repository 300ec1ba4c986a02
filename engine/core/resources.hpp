#pragma once
// Objects by resource path ("Main/Bot"). Content registers object templates (built on first load inside an
// AssetScope) and typed assets; loading a path that holds nothing gives null, silently.
#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"

namespace eng {

class Resources {
 public:
  // A template built by builder on first load. A later registration replaces an earlier one, and the template
  // it replaces is destroyed with the assets made while it was built (engine/core/assets.hpp).
  static void AddTemplate(std::u16string_view path, std::function<Ref<SceneObject>()> builder);
  // The entry holds the asset from now on: it is freed when another registration takes its path, or the
  // resources are cleared (unless another path still holds it).
  static void Add(std::u16string_view path, Ref<Object> asset);
  // Serves the paths under prefix that hold nothing: the first load of such a path calls provider, which builds
  // the object there (inside an AssetScope, so a scene object is a template) or gives null for a path it does not
  // know. What it builds is kept like a registered entry; later providers are asked first.
  static void AddProvider(std::u16string_view prefix, std::function<Ref<Object>(std::u16string_view path)> provider);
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

  // Every object under the folder (paths starting with folder + "/"), loaded, in path order.
  static std::vector<Ref<Object>> LoadAll(std::u16string_view folder);
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::u16string_view folder) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& object : LoadAll(folder)) {
      Ref<T> typed;
      if constexpr (std::derived_from<T, Component>) {
        if (auto holder = object.As<SceneObject>(); !holder.IsNull()) typed = holder->GetComponent<T>();
      } else {
        typed = object.As<T>();
      }
      if (!typed.IsNull()) found.push_back(typed);
    }
    return found;
  }

  // Every template and asset held, for searches that include assets.
  static void ForEach(const std::function<void(const Ref<Object>&)>& visitor);
  // Drops every entry; the objects held are destroyed, and with them the assets the entries held.
  static void Clear();
};

}  // namespace eng
