#pragma once
// A: templates and resources by resource path, objects by type, enumeration tables and fields by name.
#include <concepts>
#include <string_view>
#include <vector>

#include "engine/core/enum_table.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/text.hpp"
#include "toolkit/data/value_texts.hpp"

namespace Velmor::A {

// The template or resource under path; null when there is none, silently.
inline eng::Ref<eng::SceneObject> LoadGo(std::u16string_view path) { return eng::Resources::Load<eng::SceneObject>(path); }
template <class T>
eng::Ref<T> Load(std::u16string_view path) {
  return eng::Resources::Load<T>(path);
}
// Editor assets by project path: there is no editor asset store, so always null.
template <class T>
eng::Ref<T> LoadAsset(std::u16string_view) {
  return nullptr;
}

// Every T on objects active in the scene; with FOsOTA also on inactive objects and on templates.
template <class T>
std::vector<eng::Ref<T>> FOsOT() {
  return eng::FindObjectsOfType<T>();
}
template <class T>
std::vector<eng::Ref<T>> FOsOTA() {
  return eng::FindObjectsOfType<T>(true);
}

// The registered field called name of a's run-time type (instance or static); null when there is none. Reading
// or writing it as another type than its own raises TypeMismatch.
template <class T>
  requires std::derived_from<T, eng::Object>
const eng::FieldInfo* Field(const eng::Ref<T>& a, std::u16string_view name) {
  eng::Reflection::EnsureRegistered<T>();
  return eng::Reflection::FindField(*a, name);
}

// Every value of E in ascending order, and their names in the same order.
template <eng::TabledEnum E>
std::vector<E> EnumArr() {
  return eng::EnumValues<E>();
}
template <eng::TabledEnum E>
std::vector<eng::String> EnumStrArr() {
  std::vector<eng::String> names;
  for (const E value : eng::EnumValues<E>()) names.push_back(ExtTypeCast::tS(value));
  return names;
}

}  // namespace Velmor::A
