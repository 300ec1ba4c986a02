#pragma once
// Child indices of the worker template's rig, shared by its builder and its pose.
//   worker: 0 model, 1 desk
//   model: 0 body, 1 rig; rig: 0, 1 legs, 2 spine; spine: 0 spine1; spine1: 0 chest
//   chest: 0 right shoulder, 1 collar, 2 left shoulder, 3 head
//   shoulder: 0 upper arm; upper arm: 0 forearm; forearm: 0 hand; right hand: 0 phone; collar: 0 knot: 0 tie
#include "engine/core/transform.hpp"

namespace BotRig {

inline constexpr int chestShoulderR = 0;
inline constexpr int chestCollar = 1;
inline constexpr int chestShoulderL = 2;
inline constexpr int chestHead = 3;

inline eng::Ref<eng::Transform> Chest(const eng::Ref<eng::Transform>& model) {
  return model->GetChild(1)->GetChild(2)->GetChild(0)->GetChild(0);
}

}  // namespace BotRig
