/*
 * Keeps the per-type lists in step as components join and leave the scene. Each listed component
 * stores its own slot, so Remove finds its entry without a search; a removal inside a list only
 * nulls the entry, and Compact later closes the gaps and renumbers the slots. The type number must
 * be set before Add and stay the same while the component is listed, since Remove picks the list
 * by it.
 */
#include "engine/core/component_registry.hpp"

#include <algorithm>

#include "engine/core/core_state.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"

namespace eng::detail {

std::uint32_t ComponentRegistry::NextTypeId() noexcept {
  static std::uint32_t next = 0;
  return next++;
}

void ComponentRegistry::Add(Component& component) {
  if (component.listed_) return;
  if (component.typeId_ >= lists_.size()) lists_.resize(component.typeId_ + 1);
  auto& list = lists_[component.typeId_];
  const CreationKey key{component.Owner() ? component.Owner()->InstanceId() : 0, component.InstanceId()};
  component.listed_ = true;
  // Tombstones keep their keys, so this comparison with the last entry and the binary search below
  // hold even when they land on one.
  if (list.empty() || list.back().key < key) {
    component.registrySlot_ = static_cast<std::uint32_t>(list.size());
    list.push_back({&component, key});
    return;
  }
  // A component added to an older object: its place is inside the list; the ones after it move up one.
  const auto at = std::lower_bound(list.begin(), list.end(), key,
                                   [](const Entry& entry, const CreationKey& k) { return entry.key < k; });
  const auto slot = static_cast<std::size_t>(at - list.begin());
  list.insert(at, {&component, key});
  // Starts at the new entry, which needs its slot too: an insert at 2 into a list of 5 renumbers
  // slots 2 to 5.
  for (std::size_t i = slot; i < list.size(); ++i)
    if (list[i].component) list[i].component->registrySlot_ = static_cast<std::uint32_t>(i);
}

void ComponentRegistry::Remove(Component& component) noexcept {
  if (!component.listed_) return;
  auto& list = lists_[component.typeId_];
  if (list.size() == component.registrySlot_ + 1u) {
    list.pop_back();  // the last one leaves no tombstone
  } else {
    list[component.registrySlot_].component = nullptr;
    if (component.typeId_ >= hasTombstones_.size()) hasTombstones_.resize(component.typeId_ + 1, false);
    if (!hasTombstones_[component.typeId_]) {
      hasTombstones_[component.typeId_] = true;
      withTombstones_.push_back(component.typeId_);
    }
  }
  component.listed_ = false;
}

void ComponentRegistry::Compact() {
  for (const std::uint32_t type : withTombstones_) {
    auto& list = lists_[type];
    std::erase_if(list, [](const Entry& entry) { return !entry.component; });
    // The erase left only live entries, so none is null here.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].component->registrySlot_ = static_cast<std::uint32_t>(i);
    hasTombstones_[type] = false;
  }
  withTombstones_.clear();
}

bool ComponentRegistry::Learn(std::uint32_t wanted, std::uint32_t type, const Component& sample, Test test) {
  if (wanted >= kinds_.size()) kinds_.resize(wanted + 1);
  auto& kinds = kinds_[wanted];
  if (type >= kinds.size()) kinds.resize(type + 1, kUnknown);
  // One sample settles the answer for the whole type, since a list holds components of a single
  // most-derived type.
  kinds[type] = test(sample) ? kYes : kNo;
  return kinds[type] == kYes;
}

void SetComponentType(Component& component, std::uint32_t typeId) noexcept { component.typeId_ = typeId; }

ComponentRegistry& Components() { return ModuleState<CoreState>().world.components; }

}  // namespace eng::detail
