#pragma once
// The scene's components by type: one packed list per most-derived component type, filled when a component
// joins an object of the scene and emptied when it is destroyed. Each list is kept in creation order (its
// object's creation, then its own): a component joins at its place, which is the end unless it was added to an
// older object, and a destroyed one leaves a tombstone that CompactWorld drops at the end of the frame, the
// order kept (EnTT's in-place deletion). Passes and searches iterate the lists of the types they need instead
// of walking every object, and no frame sorts.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"

namespace eng::detail {

// Creation order of components: their objects' order, then their order on the object.
struct CreationKey {
  std::int64_t object = 0;
  std::int64_t component = 0;
  bool operator<(const CreationKey& other) const noexcept {
    return object != other.object ? object < other.object : component < other.component;
  }
};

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
  // Drops the tombstones, keeping the order.
  void Compact();

  // The component as a T, or null. What a most-derived type is is worked out once per type.
  template <class T>
  T* Cast(Component& component) {
    return IsA(TypeId<T>(), component.typeId_, component, &IsA<T>) ? Down<T>(&component) : nullptr;
  }

  // Calls visit(T&) for every component of the scene that is a T, type by type, each type in creation order.
  // A visit may destroy components and add some to the end of a list.
  template <class T, class Visit>
  void ForEach(Visit&& visit) {
    const std::uint32_t wanted = TypeId<T>();
    // Indexed afresh each time: a visit may add components, and with them lists.
    for (std::uint32_t type = 0; type < lists_.size(); ++type) {
      if (!Holds(wanted, type, &IsA<T>)) continue;
      for (std::size_t i = 0; i < lists_[type].size(); ++i)
        if (Component* component = lists_[type][i].component) visit(*Down<T>(component));
    }
  }

  // Calls visit(T&) for every component of the scene that is a T in creation order, over every type (their
  // lists merged), until visit returns true. A visit may destroy components and add some to the end of a list.
  template <class T, class Visit>
  void VisitInCreationOrder(Visit&& visit) {
    const std::uint32_t wanted = TypeId<T>();
    std::uint32_t only = kNoList;
    bool several = false;
    for (std::uint32_t type = 0; type < lists_.size() && !several; ++type)
      if (Holds(wanted, type, &IsA<T>)) {
        several = only != kNoList;
        only = type;
      }
    if (only == kNoList) return;
    if (!several) {
      for (std::size_t i = 0; i < lists_[only].size(); ++i)
        if (Component* component = lists_[only][i].component; component && visit(*Down<T>(component))) return;
      return;
    }
    std::vector<std::uint32_t> types;
    for (std::uint32_t type = 0; type < lists_.size(); ++type)
      if (Holds(wanted, type, &IsA<T>)) types.push_back(type);
    std::vector<std::size_t> at(types.size(), 0);
    while (true) {
      std::size_t best = types.size();
      for (std::size_t k = 0; k < types.size(); ++k) {
        const auto& list = lists_[types[k]];
        while (at[k] < list.size() && !list[at[k]].component) ++at[k];
        if (at[k] < list.size() && (best == types.size() || list[at[k]].key < lists_[types[best]][at[best]].key))
          best = k;
      }
      if (best == types.size()) return;
      Component* component = lists_[types[best]][at[best]++].component;
      if (visit(*Down<T>(component))) return;
    }
  }

 private:
  struct Entry {
    Component* component;  // null: a tombstone, dropped by Compact
    CreationKey key;
  };
  using Test = bool (*)(const Component&);
  static constexpr std::uint32_t kNoList = 0xFFFFFFFFu;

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
  // Whether the list of type has live components holding a wanted part.
  bool Holds(std::uint32_t wanted, std::uint32_t type, Test test) {
    if (wanted < kinds_.size() && type < kinds_[wanted].size() && kinds_[wanted][type] != kUnknown)
      return kinds_[wanted][type] == kYes && !lists_[type].empty();
    const Component* sample = nullptr;
    for (const Entry& entry : lists_[type])
      if ((sample = entry.component)) break;
    return sample && IsA(wanted, type, *sample, test);
  }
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

  std::vector<std::vector<Entry>> lists_;        // by most-derived type, in creation order, with tombstones
  std::vector<std::uint32_t> withTombstones_;    // lists that hold tombstones, each once
  std::vector<bool> hasTombstones_;              // by most-derived type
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
