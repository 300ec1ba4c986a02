#pragma once
// The HUD and panels controller: shows the menu, the HUD, the pause panel and the result panels, fills the HUD
// texts, runs the level's countdown and refreshes the HUD leaderboard while playing. Every link may be empty;
// an operation whose link is empty does nothing. As a stored view it shows the stored name, the HUD numbers and
// the level bar again after the store changed.
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/text.hpp"
#include "engine/ui/input_field.hpp"
#include "game/hud/format_txt.hpp"
#include "game/hud/game_over.hpp"
#include "game/hud/hud_time.hpp"
#include "game/hud/leader_board.hpp"
#include "game/hud/level_bar.hpp"
#include "game/hud/level_completed.hpp"
#include "game/hud/new_best.hpp"
#include "game/leader_board_data.hpp"
#include "game/stored_view.hpp"
#include "toolkit/scene/game_state.hpp"
#include "toolkit/scene/singleton.hpp"

class Cc : public Singleton<Cc>, public StoredView {
 public:
  eng::Ref<eng::SceneObject> menu;
  eng::Ref<eng::SceneObject> hud;
  eng::Ref<eng::SceneObject> pause;
  eng::Ref<::GameOver> gameOverComplete;
  eng::Ref<::GameOver> gameOverUnCompleted;
  eng::Ref<::NewBest> newBest;
  eng::Ref<::LevelCompleted> levelCompleted;
  eng::Ref<HudTime> time;
  eng::Ref<FormatTxt> kills;
  eng::Ref<FormatTxt> score;
  eng::Ref<FormatTxt> best;
  eng::Ref<FormatTxt> diamond;
  eng::Ref<FormatTxt> coin;
  eng::Ref<FormatTxt> life;
  eng::Ref<::LevelBar> levelBar;
  eng::Ref<::LeaderBoard> leaderBoard;

  void OnStart() override;
  void OnFrame() override;

  // Finds the name field on "PlayerName" and fills it and Gc::PlayerName from the stored name.
  void ReadPlayerName();
  // The name field (and Gc::PlayerName) and the HUD numbers and level bar from the store and the game
  // controller; while the HUD is shown, the player's leaderboard record and tag take the name too, and the
  // HUD board shows it.
  void ReadStored() override;

  // Each refreshes one HUD number from the game controller, or writes the given value.
  void Score();
  void Best();
  void Coin();
  void Diamond();
  void Kills();
  void Life();
  void Score(float score_);
  void Best(float best_);
  void Coin(int coin_);
  void Diamond(int diamond_);
  void Kills(int kills_);
  void Life(int life_);
  void FtData(const eng::Ref<FormatTxt>& txt, float data);
  // The given seconds, or the play time so far.
  void Time(float time_);
  void Time();
  void LevelBar(int level, float scoreT, float bestT, const eng::String& txt, int stage, bool isNxtLvlCol);
  void LeaderBoard(const std::vector<LeaderBoardData>& datas);
  void ShowHud();

  // Each runs its step after time seconds of game time (0: the next frame, even while time stands still).
  void GameOver(float time_, float score_, float best_, int level, const std::vector<LeaderBoardData>& datas,
                bool isComplete);
  void NewBest(float time_, float score_, int level, const std::vector<LeaderBoardData>& datas);
  void LevelCompleted(float time_, int level, const std::vector<LeaderBoardData>& datas);
  void Pause(float time_);
  void Resume(float time_);
  void Replay(float time_);
  // Stores the typed name (without a name field: plays with the stored one) and starts play.
  void Play();

  static void Show(const eng::Ref<eng::SceneObject>& go_);
  static void Hide(const eng::Ref<eng::SceneObject>& go_);
  static void Show(const eng::Ref<eng::Component>& com);
  static void Hide(const eng::Ref<eng::Component>& com);

 private:
  // Gc::PlayerName and the name field found at start from the stored name; nothing without the field.
  void ShowStoredName();
  eng::Sequence GameOverCor(float time_, float score_, float best_, int level, std::vector<LeaderBoardData> datas,
                            bool isComplete);
  eng::Sequence NewBestCor(float time_, float score_, int level, std::vector<LeaderBoardData> datas);
  eng::Sequence LevelCompletedCor(float time_, int level, std::vector<LeaderBoardData> datas);
  eng::Sequence PauseCor(float time_);
  eng::Sequence ResumeCor(float time_);
  eng::Sequence ReplayCor(float time_);

  GameState tmpGs = GameState::Starting;
  eng::Ref<eng::InputField> playerNameInp;
  float t = 0.0f;
};
