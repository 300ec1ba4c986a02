/*
 * Passes each result to its linked view and skips empty links.
 */
#include "game/hud/game_over.hpp"

void GameOver::Data(float score_, float best_, int, const std::vector<LeaderBoardData>& datas) {
  if (score.Present()) score->Data(score_);
  if (best.Present()) best->Data(best_);
  if (leaderBoard.Present()) leaderBoard->Data(datas);
}
