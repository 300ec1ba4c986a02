#include "engine/core/modules.hpp"

namespace eng::detail {

namespace {
// Filled by the modules' static initialisers before main; constant-initialised, so it is there before them.
constinit ModulePair registry[kModuleCount] = {};
}  // namespace

bool RegisterModule(Module module, ModulePair pair) noexcept {
  registry[static_cast<int>(module)] = pair;
  return true;
}

void ResetModules() {
  for (int i = kModuleCount - 1; i >= 0; --i)
    if (registry[i].reset) registry[i].reset();
  for (const ModulePair& pair : registry)
    if (pair.init) pair.init();
}

}  // namespace eng::detail
