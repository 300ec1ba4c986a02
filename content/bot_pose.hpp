#pragma once
// Poses a worker's model from its animator's state: typing, talking on the phone, dancing, falling down dead
// or stamping angrily. Sits on the model next to the animator; the limbs are found once, by path.
#include "engine/render/animator.hpp"
#include "toolkit/scene/mb.hpp"

class BotPose : public Mb {
 public:
  void OnStart() override;
  void OnLateFrame() override;

 private:
  eng::Ref<eng::Animator> an;
  eng::Ref<eng::Transform> head;
  eng::Ref<eng::Transform> shoulderR;
  eng::Ref<eng::Transform> shoulderL;
  eng::Ref<eng::Transform> forearmR;
  eng::Ref<eng::Transform> forearmL;
};
