#pragma once
// Plays the states of an animator controller by name. Time advances by Advance (the render system calls it
// once per frame with the scaled frame time); normalised time is the elapsed time over the clip length, growing
// past 1 for looping clips and held at 1 for others.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/render/animator_controller.hpp"

namespace eng {

struct AnimatorStateInfo {
  String name;
  float length = 0.0f;
  bool loop = false;
  float normalizedTime = 0.0f;

  bool IsName(std::u16string_view stateName) const noexcept { return name == stateName; }
};

class Animator final : public Component {
 public:
  Animator() = default;
  Animator(const Animator&) = default;

  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled) noexcept { enabled_ = enabled; }

  const Ref<AnimatorController>& Controller() const noexcept { return controller_; }
  // Enters the controller's first state.
  void SetController(Ref<AnimatorController> controller);
  // Through the resources; null when nothing of that kind is there.
  void SetController(std::u16string_view path);

  // Starts the named state from normalizedTime; an unknown name (or no controller) logs a warning and changes
  // nothing.
  void Play(std::u16string_view stateName, float normalizedTime = 0.0f);
  // The current state; empty without a controller.
  AnimatorStateInfo GetCurrentStateInfo() const;

  float speed = 1.0f;

  void Advance(float deltaTime);

 private:
  Ref<AnimatorController> controller_;
  AnimatorState state_;
  bool hasState_ = false;
  float elapsed_ = 0.0f;
  bool enabled_ = true;
};

}  // namespace eng
