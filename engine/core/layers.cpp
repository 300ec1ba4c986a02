/*
 * Keeps 32 layer names in the module's core state; writing outside the range throws, while reading
 * there gives an empty name.
 */
#include "engine/core/layers.hpp"

#include "engine/core/core_state.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

using detail::CoreState;
using detail::ModuleState;

void Layers::SetName(int layer, String name) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRange("a layer lies in 0..31");
  ModuleState<CoreState>().layerNames[static_cast<std::size_t>(layer)] = std::move(name);
}

String Layers::Name(int layer) {
  if (layer < 0 || layer > 31) return String();
  return ModuleState<CoreState>().layerNames[static_cast<std::size_t>(layer)];
}

// When several layers share a name, the lowest number wins.
int Layers::FromName(std::u16string_view name) {
  // Unnamed layers hold empty strings, so an empty query would match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (ModuleState<CoreState>().layerNames[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

void Layers::Clear() { ModuleState<CoreState>().layerNames.fill(String()); }

}  // namespace eng
