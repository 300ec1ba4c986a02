/*
 * Schedules the reveal by name, so the string must match the one Reflect registers.
 */
#include "game/hud/game_over_enable.hpp"

void GameOverEnable::OnEnable() { Invoke("GameOverGame", 3.0f); }

void GameOverEnable::OnDisable() {
  CancelInvoke("GameOverGame");
  if (Game.Present()) Game->SetActive(false);
}

void GameOverEnable::GameOverGame() {
  if (Game.Present()) Game->SetActive(true);
}
