#pragma once
// dynamic_cast of a component to T, remembered per dynamic type: for one most-derived type the T part always
// sits at the same offset (or there is none), so only the first component of each type pays for the cast.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/component.hpp"

namespace eng {

namespace detail {

// Open-addressed table from a dynamic type to the offset of its T part.
class CastTable {
 public:
  static constexpr std::ptrdiff_t kNotT = PTRDIFF_MIN;

  // The remembered offset, or null when the type is new.
  const std::ptrdiff_t* Find(const std::type_info* type) const noexcept {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Home(type);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].type == type) return &slots_[i].offset;
      if (!slots_[i].type) return nullptr;
    }
  }

  void Add(const std::type_info* type, std::ptrdiff_t offset) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    std::size_t i = Home(type);
    while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {type, offset};
    ++count_;
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };

  std::size_t Home(const std::type_info* type) const noexcept {
    return (reinterpret_cast<std::uintptr_t>(type) >> 4) & (slots_.size() - 1);
  }

  void Grow() {
    std::vector<Slot> previous(slots_.empty() ? 16 : 2 * slots_.size());
    previous.swap(slots_);
    count_ = 0;
    for (const Slot& slot : previous)
      if (slot.type) Add(slot.type, slot.offset);
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace detail

template <class T>
T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  static thread_local detail::CastTable known;
  const std::type_info* type = &typeid(*component);
  char* const base = reinterpret_cast<char*>(component);
  if (const std::ptrdiff_t* offset = known.Find(type))
    return *offset == detail::CastTable::kNotT ? nullptr : reinterpret_cast<T*>(base + *offset);
  T* typed = dynamic_cast<T*>(component);
  known.Add(type, typed ? reinterpret_cast<char*>(typed) - base : detail::CastTable::kNotT);
  return typed;
}

}  // namespace eng
