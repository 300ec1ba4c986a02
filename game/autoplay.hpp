#pragma once
// Plays the level by itself through the pointer: taps the menu (its play button when only the button starts
// play), then a point inside the tap gate's area to start the slide, then at most one openable door a frame whose
// room is very happy or nearly full; on a lost level's panel it taps replay.
#include "engine/math/vector2.hpp"
#include "game/hud/ui_button.hpp"
#include "toolkit/scene/mb.hpp"

class Door;

class Autoplay : public Mb {
 public:
  void OnFrame() override;
  // The first door to open now, or null.
  eng::Ref<Door> NextDoor() const;

 private:
  // The first shown button of the type, or null.
  static eng::Ref<UIButton> ShownButton(UIButtonType type);
  // Where a tap starts play from the menu: the play button's centre when only the button starts play.
  static eng::Vector2 StartPoint();
  // Where a tap passes the tap gate: the first mask area's centre while the gate is shut, else mid-screen.
  static eng::Vector2 GatePoint();
  static void Tap(eng::Vector2 point);
};
