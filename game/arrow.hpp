#pragma once
// The arrow of a bow shot: carried on the bow, dragging the bow string's point with it, until Shot launches it
// along its forward direction under the game controller; it is destroyed 5 s after the shot.
#include "engine/core/transform.hpp"
#include "toolkit/scene/mb.hpp"

class Arrow : public Mb {
 public:
  bool isShot = false;
  float pwr = 0;
  // While set, this point follows the arrow every frame.
  eng::Ref<eng::Transform> shotPntTf;

  void Shot(float pwr_);

  void OnFrame() override;
};
