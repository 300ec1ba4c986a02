/*
 * Finds states by a scan in list order and copies out their clips.
 */
#include "engine/render/animator_controller.hpp"

namespace eng {

// The first match wins; the pointer goes stale when states reallocates.
const AnimatorState* AnimatorController::FindState(std::u16string_view name) const {
  for (const auto& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

std::vector<AnimationClipInfo> AnimatorController::Clips() const {
  std::vector<AnimationClipInfo> clips;
  clips.reserve(states.size());
  for (const auto& state : states) clips.push_back(state.clip);
  return clips;
}

}  // namespace eng
