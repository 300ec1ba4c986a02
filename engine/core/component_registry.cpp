#include "engine/core/component_registry.hpp"

#include "engine/core/core_state.hpp"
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
  component.registrySlot_ = static_cast<std::uint32_t>(list.size());
  component.listed_ = true;
  list.push_back(&component);
}

void ComponentRegistry::Remove(Component& component) noexcept {
  if (!component.listed_) return;
  auto& list = lists_[component.typeId_];
  Component* last = list.back();
  list[component.registrySlot_] = last;
  last->registrySlot_ = component.registrySlot_;
  list.pop_back();
  component.listed_ = false;
}

bool ComponentRegistry::Learn(std::uint32_t wanted, std::uint32_t type, const Component& sample, Test test) {
  if (wanted >= kinds_.size()) kinds_.resize(wanted + 1);
  auto& kinds = kinds_[wanted];
  if (type >= kinds.size()) kinds.resize(type + 1, kUnknown);
  kinds[type] = test(sample) ? kYes : kNo;
  return kinds[type] == kYes;
}

void SetComponentType(Component& component, std::uint32_t typeId) noexcept { component.typeId_ = typeId; }

ComponentRegistry& Components() { return ModuleState<CoreState>().world.components; }

}  // namespace eng::detail
