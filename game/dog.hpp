#pragma once
// A dog: a physics body that falls from the slide, switches to the default layer below the wall tops and, in a
// room, turns light and stays on the floor plane.
#include "engine/render/animator.hpp"
#include "toolkit/scene/mb.hpp"

class Dog : public Mb {
 public:
  eng::Ref<eng::Animator> an;
  bool isChg = false;

  // Shows one of the models under child 0 sitting, and makes the body heavy.
  void Init();
  void OnFrame() override;
  void OnTriggerEnter(const eng::Ref<eng::Collider>& other) override;
};
