/*
 * Answers the game controller's HUD calls without waiting. Resume restores time scale and state at
 * once, while the three result calls overwrite the same panel, time and level fields, so only the
 * latest request can be read back.
 */
#include "game/hud/cc.hpp"

#include "engine/core/time.hpp"
#include "game/gc.hpp"

void Cc::LevelBar(int, float, float, const eng::String&, int, bool) {}

void Cc::ShowHud() {
  if (hud.Present()) hud->SetActive(true);
}

void Cc::Resume(float) {
  eng::Time::SetScale(1.0f);
  Gc::State = GameState::Playing;
}

void Cc::GameOver(float time, float, float, int level, const std::vector<LeaderBoardData>&, bool) {
  panel = CcPanel::GameOver;
  panelTime = time;
  panelLevel = level;
}

void Cc::NewBest(float time, float, int level, const std::vector<LeaderBoardData>&) {
  panel = CcPanel::NewBest;
  panelTime = time;
  panelLevel = level;
}

void Cc::LevelCompleted(float time, int level, const std::vector<LeaderBoardData>&) {
  panel = CcPanel::LevelCompleted;
  panelTime = time;
  panelLevel = level;
}
