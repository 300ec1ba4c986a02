/*
 * Tracks one current state and the seconds spent in it. The state is copied from the controller,
 * so later edits to the controller's list don't reach it until SetController or Play copies again.
 * Advance only adds up time; wrapping is left to readers of the normalised time.
 */
#include "engine/render/animator.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace eng {

void Animator::SetController(Ref<AnimatorController> controller) {
  controller_ = std::move(controller);
  hasState_ = false;
  elapsed_ = 0.0f;
  if (controller_ && !controller_->states.empty()) {
    state_ = controller_->states.front();
    hasState_ = true;
  }
}

void Animator::SetController(std::u16string_view path) { SetController(Resources::Load<AnimatorController>(path)); }

void Animator::Play(std::u16string_view stateName, float normalizedTime) {
  const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
  if (!state) {
    Log::Warning(u"Animator has no state named " + String(stateName));
    return;
  }
  state_ = *state;
  hasState_ = true;
  // Uses the new state's length, so state_ must be assigned first.
  elapsed_ = normalizedTime * state_.clip.length;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
  if (!hasState_) return {};
  const float length = state_.clip.length;
  // A clip without length counts as finished.
  float normalized = length > 0.0f ? elapsed_ / length : 1.0f;
  if (!state_.clip.loop) normalized = std::min(normalized, 1.0f);
  return {state_.name, length, state_.clip.loop, normalized};
}

void Animator::Advance(float deltaTime) {
  if (enabled_ && hasState_) elapsed_ += deltaTime * speed;
}

}  // namespace eng
