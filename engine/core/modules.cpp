#include "engine/core/modules.hpp"

#include <algorithm>
#include <vector>

namespace eng::detail {

namespace {
// Filled by the modules' static initialisers before main; constant-initialised, so it is there before them.
constinit ModulePair registry[kModuleCount] = {};

// The libraries above the engine, in the order they appended.
std::vector<ModulePair>& Appended() {
  static std::vector<ModulePair> appended;
  return appended;
}
}  // namespace

bool RegisterModule(Module module, ModulePair pair) noexcept {
  registry[static_cast<int>(module)] = pair;
  return true;
}

bool AppendModule(ModulePair pair) noexcept {
  auto& appended = Appended();
  const auto same = [pair](const ModulePair& other) { return other.init == pair.init && other.reset == pair.reset; };
  if (std::ranges::none_of(appended, same)) appended.push_back(pair);
  return true;
}

void ResetModules() {
  const auto& appended = Appended();
  for (auto it = appended.rbegin(); it != appended.rend(); ++it)
    if (it->reset) it->reset();
  for (int i = kModuleCount - 1; i >= 0; --i)
    if (registry[i].reset) registry[i].reset();
  for (const ModulePair& pair : registry)
    if (pair.init) pair.init();
  for (const ModulePair& pair : appended)
    if (pair.init) pair.init();
}

}  // namespace eng::detail
