#pragma once
// Plays the level by itself through the pointer: taps the menu to start (inside the tap gate's area while the
// gate is shut), then taps at most one openable door a frame whose room is very happy or nearly full.
#include "engine/math/vector2.hpp"
#include "toolkit/scene/mb.hpp"

class Door;

class Autoplay : public Mb {
 public:
  void OnFrame() override;
  // The first door to open now, or null.
  eng::Ref<Door> NextDoor() const;

 private:
  // Where a tap passes the tap gate: the first mask area's centre while the gate is shut, else mid-screen.
  static eng::Vector2 GatePoint();
  static void Tap(eng::Vector2 point);
};
