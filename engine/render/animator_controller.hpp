#pragma once
// An animator controller: named states, each playing one clip of a length in seconds, looping or not.
// Content registers controllers with the resources under their path.
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"

namespace eng {

struct AnimationClipInfo {
  String name;
  float length = 0.0f;  // seconds
  bool loop = false;
};

struct AnimatorState {
  String name;
  AnimationClipInfo clip;
};

class AnimatorController final : public Object {
 public:
  explicit AnimatorController(String name = u"Controller") : Object(std::move(name)) {}

  // The first state is the default state.
  std::vector<AnimatorState> states;

  // Null when no state has that name.
  const AnimatorState* FindState(std::u16string_view name) const;
  // Every state's clip, in state order.
  std::vector<AnimationClipInfo> Clips() const;
};

}  // namespace eng
