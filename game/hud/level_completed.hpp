#pragma once
// The level-completed panel: pops in, shows the level and the full leaderboard, and after time seconds asks for
// the replay that starts the next level (time <= 0: it stays up). Game is revealed 3 s after the panel shows;
// hiding the panel hides Game and drops a pending reveal.
#include <vector>

#include "engine/core/reflection.hpp"
#include "engine/core/scene_object.hpp"
#include "game/hud/format_txt.hpp"
#include "game/hud/leader_board.hpp"
#include "game/leader_board_data.hpp"
#include "toolkit/scene/mb.hpp"

class LevelCompleted : public Mb {
 public:
  eng::Ref<FormatTxt> level;
  eng::Ref<LeaderBoard> leaderBoard;
  float time = 1.0f;
  eng::Ref<eng::SceneObject> Game;

  static void Reflect(eng::ClassBuilder<LevelCompleted> b) {
    b.Method("SetActiveGame", &LevelCompleted::SetActiveGame);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Data(int level_, const std::vector<LeaderBoardData>& datas);
  void SetActiveGame();
};
