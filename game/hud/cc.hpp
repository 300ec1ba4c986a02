#pragma once
// The HUD and panels controller; hud is the root object of the in-game HUD. The game controller's calls are
// declared here; the HUD texts and panels behind them are the HUD's own work.
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/text.hpp"
#include "game/leader_board_data.hpp"
#include "toolkit/scene/singleton.hpp"

// The panel the controller was last asked to show.
enum class CcPanel { None, GameOver, NewBest, LevelCompleted };

class Cc : public Singleton<Cc> {
 public:
  eng::Ref<eng::SceneObject> hud;

  // The last panel request: which panel, after how many seconds, for which level.
  CcPanel panel = CcPanel::None;
  float panelTime = 0.0f;
  int panelLevel = 0;

  // Each refreshes one HUD number from the game controller's statics.
  void Score() {}
  void Best() {}
  void Coin() {}
  void Diamond() {}
  void Kills() {}
  void Life() {}
  void LevelBar(int level, float scoreT, float bestT, const eng::String& txt, int stage, bool isNxtLvlCol);
  void ShowHud();
  void Resume(float time);
  void GameOver(float time, float score, float best, int level, const std::vector<LeaderBoardData>& datas,
                bool isComplete);
  void NewBest(float time, float score, int level, const std::vector<LeaderBoardData>& datas);
  void LevelCompleted(float time, int level, const std::vector<LeaderBoardData>& datas);
};
