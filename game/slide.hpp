#pragma once
// The dog slide on top of a wall: once started, drops a dog and barks at fixed intervals while playing.
#include "toolkit/scene/mb.hpp"

class Slide : public Mb {
 public:
  eng::Ref<eng::Transform> dogTf;
  bool isSta = false;
  float t = 0;
  float t2 = 0;

  // Starts the dropping; a second call changes nothing.
  void Init() { isSta = true; }
  void OnStart() override;
  void OnFrame() override;

 private:
  void CrtDog();
};
