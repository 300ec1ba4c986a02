/*
 * Passes the score on to its text when one is set; the level and the records are ignored.
 */
#include "game/hud/new_best.hpp"

void NewBest::Data(float score_, int, const std::vector<LeaderBoardData>&) {
  if (score.Present()) score->Data(score_);
}
