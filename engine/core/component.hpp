#pragma once
// A part of a scene object. Every component knows its scene object and that object's transform.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/clone_map.hpp"
#include "engine/core/ref.hpp"

namespace eng {

class Component;
class SceneObject;
class Transform;

namespace detail {
class ComponentRegistry;
// Defined with the registry (component_registry.hpp).
template <class T>
T* CastComponent(Component& component);
template <class T>
std::uint32_t ComponentTypeId();
void SetComponentType(Component& component, std::uint32_t typeId) noexcept;
}  // namespace detail

class Component : public Object {
 public:
  // The owning scene object; MissingReference once the owner is gone.
  Ref<SceneObject> GetSceneObject() const;
  Ref<Transform> GetTransform() const;
  // Unchecked fast access for engine code; null only after the owner was freed.
  SceneObject* Owner() const noexcept { return owner_; }

  // Lookups forwarded to the owner (see SceneObject).
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  // Components alive in memory (in the scene, in templates, or waiting to be freed).
  static std::size_t LiveCount() noexcept;

  // Their scene object owns components.
  ~Component() override;

  // A copy for instancing, without owner. The default copy-constructs the type that AddComponent made;
  // a kind that is not copyable overrides this.
  virtual std::unique_ptr<Component> Clone() const;
  // After a whole tree was copied: point handles into the original tree at the copies.
  virtual void RemapReferences(const CloneMap&) {}

 protected:
  Component();
  // The copy has no owner yet.
  Component(const Component& other);

  // After the component joined its owner.
  virtual void OnAttached() {}
  // The owner's effective active state (own flag and ancestors') changed.
  virtual void OnHierarchyActiveChanged() {}
  // The component is being destroyed (alone or with its object); it still counts as present here.
  virtual void OnDestroying() {}

 private:
  friend class SceneObject;
  friend class detail::ComponentRegistry;
  friend void detail::SetComponentType(Component&, std::uint32_t) noexcept;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  void Teardown() final;
  void Free() final;

  SceneObject* owner_ = nullptr;
  Cloner cloner_ = nullptr;
  std::uint32_t typeId_ = 0;       // the component registry's id of the most-derived type
  std::uint32_t registrySlot_ = 0;  // place in that type's list while in the scene
  bool listed_ = false;
};

}  // namespace eng

// The component lookups above are defined with SceneObject.
#include "engine/core/component_registry.hpp"
#include "engine/core/scene_object.hpp"
