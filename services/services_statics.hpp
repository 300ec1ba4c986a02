#pragma once
// The ad layer's mutable statics in one struct, reached through eng::detail::ModuleState<ServicesStatics>() and
// made fresh by every Engine::Reset. The classes' own spellings (ADManager::Index, ...) are references into it.
#include "engine/core/modules.hpp"
#include "engine/core/ref.hpp"

class ADManager;
class NoAdsCanvas;
class SDKManager;

struct ServicesStatics {
  eng::Ref<ADManager> adManager;      // ADManager::Instance
  int healthShown = 0;                // ADManager::Index
  eng::Ref<NoAdsCanvas> noAdsCanvas;  // NoAdsCanvas::Instance()
  eng::Ref<SDKManager> sdkManager;    // SDKManager::Instance()
};

namespace eng::detail {
template <>
ServicesStatics& ModuleState<ServicesStatics>();
}  // namespace eng::detail
