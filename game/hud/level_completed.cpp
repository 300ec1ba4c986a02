/*
 * Runs the panel's timeline: enabling starts a delayed reveal, disabling cancels it, and the data
 * call animates the panel, fills it and schedules the replay.
 */
#include "game/hud/level_completed.hpp"

#include "game/hud/hud_controller.hpp"
#include "toolkit/scene/app_animations.hpp"

// The string has to match the name registered in Reflect.
void LevelCompleted::OnEnable() { Ivk("SetActiveGame", 3.0f); }

void LevelCompleted::OnDisable() {
  CxlIvk("SetActiveGame");
  if (Game.Present()) Game->SetActive(false);
}

void LevelCompleted::Data(int level_, const std::vector<LeaderBoardData>& datas) {
  using Velmor::Fo;
  Velmor::A::Anim(go(), {Fo::F(0, u"0").S(0), Fo::F(30, u"0").S(1.1f), Fo::F(40, u"0").S(1)}, true);
  if (level.Present()) level->Data(static_cast<float>(level_));
  if (leaderBoard.Present()) leaderBoard->Data(datas);
  if (time > 0) Cc::I()->Replay(time);
}

void LevelCompleted::SetActiveGame() {
  if (Game.Present()) Game->SetActive(true);
}
