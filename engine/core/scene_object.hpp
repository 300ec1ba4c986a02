#pragma once
// An object of the scene: name, active flag, layer, tag, a transform and components.
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/ref.hpp"

namespace eng {

class Transform;

namespace detail {
void CompactWorld();
}  // namespace detail

class SceneObject final : public Object {
  struct PassKey {
    explicit PassKey() = default;
  };

 public:
  // A new active root object with a transform. Inside an AssetScope it becomes a template outside the scene.
  static Ref<SceneObject> Create(String name = u"Object");

  SceneObject(PassKey, String name);
  ~SceneObject() override;

  // Scene objects alive in memory (in the scene, templates, or waiting to be freed).
  static std::size_t LiveCount() noexcept;

  Ref<Transform> GetTransform() const;
  // Unchecked fast access for engine code.
  Transform& TransformRaw() const noexcept { return *transform_; }

  // Own flag, and the effective flag (own and every ancestor's).
  bool ActiveSelf() const noexcept { return activeSelf_; }
  bool ActiveInHierarchy() const noexcept { return activeInHierarchy_; }
  void SetActive(bool active);

  int Layer() const noexcept { return layer_; }
  // 0..31; other values raise ArgumentOutOfRange.
  void SetLayer(int layer);
  const String& Tag() const noexcept { return tag_; }
  void SetTag(String tag) { tag_ = std::move(tag); }
  bool CompareTag(std::u16string_view tag) const noexcept { return tag_ == tag; }

  // Kept, with its children, when another scene is loaded (applies through the root object).
  void DontDestroyOnLoad() noexcept { persistent_ = true; }
  bool IsPersistent() const noexcept { return persistent_; }
  // False for templates held by the resources (made inside an AssetScope).
  bool InScene() const noexcept { return inScene_; }

  // Attaches a new T. A behaviour's creation and enable callbacks run before this returns (when the object is
  // active); their exceptions pass to the caller.
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args);

  // First component that is a T (derived types match), or null.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // Unchecked fast lookup for engine code: the first component that is a T, or null.
  template <class T>
  T* GetComponentRaw() const {
    for (const auto& component : components_)
      if (T* typed = detail::CastComponent<T>(*component)) return typed;
    return nullptr;
  }
  // Depth first over this object and its descendants; objects not active in the scene are skipped
  // unless includeInactive.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors, nearest first.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

  // Every component, the transform first (none once destroyed). The object owns them.
  const std::vector<std::unique_ptr<Component>>& Components() const noexcept { return components_; }

  // Visits this object and its descendants depth first (or its ancestors, nearest first) until the visitor
  // returns true.
  void VisitSubtree(bool includeInactive, const std::function<bool(const SceneObject&)>& visitor) const;
  void VisitAncestors(bool includeInactive, const std::function<bool(const SceneObject&)>& visitor) const;

  // Engine internals: joins a component made elsewhere (instancing), refreshes the effective active flag of
  // this subtree after a parent change.
  void AttachComponent(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();

 private:
  friend class Component;

  void Teardown() override;
  void Free() override;
  // Frees the component.
  void RemoveComponent(const Component* component);
  void RecomputeActive(bool parentActive);

  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& component) {
    return std::make_unique<T>(static_cast<const T&>(component));
  }
  template <class T>
  static Ref<T> Cast(const std::unique_ptr<Component>& component) {
    return Ref<T>::FromThis(detail::CastComponent<T>(*component));
  }

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  String tag_ = u"Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool inScene_ = false;
  bool listedInScene_ = false;  // in the world's scene list, else in its template list
  bool tearingDown_ = false;
  std::size_t worldSlot_ = 0;

  friend void detail::CompactWorld();
};

template <class T, class... Args>
Ref<T> SceneObject::AddComponent(Args&&... args) {
  static_assert(std::derived_from<T, Component>, "AddComponent takes a component type");
  static_assert(!std::same_as<T, Transform>, "every scene object has exactly one transform");
  Reflection::EnsureRegistered<T>();
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  if constexpr (std::is_copy_constructible_v<T>) static_cast<Component&>(*component).cloner_ = &CloneAs<T>;
  detail::SetComponentType(*component, detail::ComponentTypeId<T>());
  const Ref<T> result = Ref<T>::FromThis(component.get());
  AttachComponent(std::move(component));
  return result;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto typed = Cast<T>(component); !typed.IsNull()) return typed;
  return Ref<T>();
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> out;
  for (const auto& component : components_)
    if (auto typed = Cast<T>(component); !typed.IsNull()) out.push_back(std::move(typed));
  return out;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
  Ref<T> found;
  VisitSubtree(includeInactive, [&](const SceneObject& object) {
    found = object.GetComponent<T>();
    return !found.IsNull();
  });
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> out;
  VisitSubtree(includeInactive, [&](const SceneObject& object) {
    for (auto& typed : object.GetComponents<T>()) out.push_back(std::move(typed));
    return false;
  });
  return out;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
  Ref<T> found;
  VisitAncestors(includeInactive, [&](const SceneObject& object) {
    found = object.GetComponent<T>();
    return !found.IsNull();
  });
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<Ref<T>> out;
  VisitAncestors(includeInactive, [&](const SceneObject& object) {
    for (auto& typed : object.GetComponents<T>()) out.push_back(std::move(typed));
    return false;
  });
  return out;
}

template <class T>
Ref<T> Component::GetComponent() const {
  return GetSceneObject()->GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return GetSceneObject()->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return GetSceneObject()->GetComponentInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return GetSceneObject()->GetComponentInParent<T>(includeInactive);
}

}  // namespace eng
