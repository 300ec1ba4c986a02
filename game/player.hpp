#pragma once
// The tap player: while playing, a tap casts a sphere through the pointer; a hit door shows a rating of its
// room's fill, opens when it may and pulses the phone; the first accepted tap starts the slide.
#include <vector>

#include "engine/physics/raycast_hit.hpp"
#include "engine/ui/image.hpp"
#include "game/character.hpp"
#include "game/game_statics.hpp"

class Door;

class Player : public Character {
 public:
  // The tap gate: while set, only a tap inside one of maskUIs passes (any tap when there are none).
  inline static bool& boo = eng::detail::ModuleState<GameStatics>().tapGate;
  eng::RaycastHit hit;
  std::vector<eng::Ref<eng::Image>> maskUIs;

  // The cached player while present, else the first one in the scene.
  static eng::Ref<Player> I();
  bool InMaskUI(eng::Vector3 pos) const;
  void Reset() {}
  // The rating text's child shown for a room fill: below 0.6, 0.8, 1.0, or above.
  static int RatingIdx(float t);

  void OnCreate() override;
  void OnFrame() override;

 private:
  inline static eng::Ref<Player>& _ = eng::detail::ModuleState<GameStatics>().player;

  // Casts through the screen point; the door on the hit collider's parent, or null.
  eng::Ref<Door> HitDoor(eng::Vector3 pos);
  void TapDoor(const eng::Ref<Door>& door);
};
