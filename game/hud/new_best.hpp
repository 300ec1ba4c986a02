/*
 * Declares a panel with one optional score text; its Data call also takes a level and leaderboard
 * records.
 */
#pragma once
// The new-best panel: the score.
#include <vector>

#include "game/hud/format_txt.hpp"
#include "game/leader_board_data.hpp"
#include "toolkit/scene/mb.hpp"

class NewBest : public Mb {
 public:
  eng::Ref<FormatTxt> score;

  void Data(float score_, int level, const std::vector<LeaderBoardData>& datas);
};
