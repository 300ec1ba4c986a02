#pragma once
// The scene's components by type: one packed list per most-derived component type, filled when a component
// joins an object of the scene and emptied (swap and pop) when it is destroyed. Passes and searches iterate
// the lists of the types they need instead of walking every object.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"

namespace eng::detail {

class ComponentRegistry {
 public:
  // A small number for T, made on first use; component types and the types asked for share the numbering.
  template <class T>
  static std::uint32_t TypeId() {
    static const std::uint32_t id = NextTypeId();
    return id;
  }

  void Add(Component& component);
  void Remove(Component& component) noexcept;

  // The component as a T, or null. What a most-derived type is is worked out once per type.
  template <class T>
  T* Cast(Component& component) {
    return IsA(TypeId<T>(), component.typeId_, component, &IsA<T>) ? Down<T>(&component) : nullptr;
  }

  // Calls visit(T&) for every component of the scene that is a T, type by type. None may be destroyed
  // during the visit.
  template <class T, class Visit>
  void ForEach(Visit&& visit) {
    const std::uint32_t wanted = TypeId<T>();
    // Indexed afresh each time: a visit may add components, and with them lists.
    for (std::uint32_t type = 0; type < lists_.size(); ++type) {
      if (lists_[type].empty() || !IsA(wanted, type, *lists_[type].front(), &IsA<T>)) continue;
      for (std::size_t i = 0; i < lists_[type].size(); ++i) visit(*Down<T>(lists_[type][i]));
    }
  }

 private:
  using Test = bool (*)(const Component&);
  template <class T>
  static bool IsA(const Component& component) {
    if constexpr (std::is_base_of_v<T, Component>) return true;
    else return dynamic_cast<const T*>(&component) != nullptr;
  }

  // A component known to be a T; interfaces beside Component need the cross cast.
  template <class T>
  static T* Down(Component* component) noexcept {
    if constexpr (std::derived_from<T, Component>) return static_cast<T*>(component);
    else return dynamic_cast<T*>(component);
  }

  static std::uint32_t NextTypeId() noexcept;
  // Whether components of type hold a wanted part; sample is one of them, test checks it the first time.
  bool IsA(std::uint32_t wanted, std::uint32_t type, const Component& sample, Test test) {
    if (wanted < kinds_.size() && type < kinds_[wanted].size() && kinds_[wanted][type] != kUnknown)
      return kinds_[wanted][type] == kYes;
    return Learn(wanted, type, sample, test);
  }
  bool Learn(std::uint32_t wanted, std::uint32_t type, const Component& sample, Test test);

  static constexpr signed char kUnknown = 0;
  static constexpr signed char kNo = 1;
  static constexpr signed char kYes = 2;

  std::vector<std::vector<Component*>> lists_;  // by most-derived type
  std::vector<std::vector<signed char>> kinds_;  // by wanted type, then most-derived type: unknown, no, yes
};

// The world's registry.
ComponentRegistry& Components();

template <class T>
T* CastComponent(Component& component) {
  return Components().Cast<T>(component);
}

template <class T>
std::uint32_t ComponentTypeId() {
  return ComponentRegistry::TypeId<T>();
}

}  // namespace eng::detail
