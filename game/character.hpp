#pragma once
// A character of the level (a worker or the tap player): its leaderboard record, name tag and animation player.
#include "engine/math/color.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/world_text.hpp"
#include "game/leader_board_data.hpp"
#include "toolkit/scene/mb.hpp"

class HWP;

class Character : public Mb {
 public:
  LeaderBoardData data;
  eng::Ref<HWP> hwp;
  eng::Ref<eng::WorldText> followTmp;
  eng::Ref<eng::Animator> an;

  // Puts the character under the worker manager's transform.
  void Init();
  // Stores the record and names the character's tag or following name as the follow mode asks.
  void CreateName(const LeaderBoardData& lbd);
  void RemoveName();
  void UpdatePlace(int) {}
  void UpdateColor(eng::Color) {}
};
