#pragma once
// A thrown grenade: inert until Shot; after it, its first contact places the explosion effect at its position
// under the game controller for dstTime seconds and ends the grenade. The effect's template is looked up at that
// contact through the function the thrower hands over (the catalogue's effect lookup).
#include <functional>

#include "engine/core/scene_object.hpp"
#include "toolkit/scene/mb.hpp"

class Grenade : public Mb {
 public:
  // The explosion effect's template; null when there is none.
  using FxPf = std::function<eng::Ref<eng::SceneObject>()>;

  bool isShot = false;

  void Shot(FxPf expFx_, float dstTime_);

  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  FxPf expFx;
  float dstTime = 0;
};
