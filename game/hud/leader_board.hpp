#pragma once
// A leaderboard widget: one child object per row, with its background image on the row and its texts at the
// configured child paths. The HUD board lists the top places and keeps its last row for the player; the full
// list shows every record it has rows for, and shrinks to the rows in use.
#include <vector>

#include "engine/core/text.hpp"
#include "game/hud/leader_board_ui_data.hpp"
#include "game/leader_board_data.hpp"
#include "toolkit/scene/mb.hpp"

class LeaderBoard : public Mb {
 public:
  bool isHud = false;
  eng::String nameChild;
  eng::String nameFormat = u"(name)";
  eng::String scoreChild;
  eng::String scoreFormat = u"(score)";
  eng::String score2Child;
  eng::String score2Format = u"(score2)";

  void OnCreate() override;

  void Data(const std::vector<LeaderBoardData>& datas);
  // Fills row idx with data at place, or hides it when not active.
  void LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData& data);

 private:
  std::vector<LeaderBoardUIData> places;
  // The full list's height when the rows were collected; every resize starts from it.
  float baseHeight = 0.0f;
};
