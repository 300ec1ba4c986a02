#pragma once
// The game-over panel: score, best and the full leaderboard.
#include <vector>

#include "game/hud/format_txt.hpp"
#include "game/hud/leader_board.hpp"
#include "game/leader_board_data.hpp"
#include "toolkit/scene/mb.hpp"

class GameOver : public Mb {
 public:
  eng::Ref<FormatTxt> score;
  eng::Ref<FormatTxt> best;
  eng::Ref<LeaderBoard> leaderBoard;

  void Data(float score_, float best_, int level, const std::vector<LeaderBoardData>& datas);
};
