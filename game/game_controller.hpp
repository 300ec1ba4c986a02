#pragma once
// The game controller: the game-wide statics, the stored-key registry, the per-scene tuning and the moves of the
// game state from the menu to play and on to level completed or game over.
#include <any>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/reflection.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "game/game_statics.hpp"
#include "game/leader_board_data.hpp"
#include "toolkit/data/data_key.hpp"
#include "toolkit/scene/game_state.hpp"
#include "toolkit/scene/keyframe_record.hpp"
#include "toolkit/scene/singleton.hpp"

namespace Velmor {
struct VarTimeField;
}

ENG_ENUM(FollowType, None = 0, Hud = 1, HudPointer = 2, HudPointerOff = 3, Follow = 4, FollowPointer = 5,
         FollowPointerOff = 6);

class Gc : public Singleton<Gc> {
 public:
  // References into the game's statics (game/game_statics.hpp), fresh after every Engine::Reset.
  inline static GameState& State = eng::detail::ModuleState<GameStatics>().state;
  inline static float& Score = eng::detail::ModuleState<GameStatics>().score;
  inline static float& GameTime = eng::detail::ModuleState<GameStatics>().gameTime;
  inline static int& Level = eng::detail::ModuleState<GameStatics>().level;
  inline static int& Diamond = eng::detail::ModuleState<GameStatics>().diamond;
  inline static int& Coin = eng::detail::ModuleState<GameStatics>().coin;
  inline static int& Kills = eng::detail::ModuleState<GameStatics>().kills;
  inline static int& Life = eng::detail::ModuleState<GameStatics>().life;
  inline static eng::String& PlayerName = eng::detail::ModuleState<GameStatics>().playerName;
  // Levels completed and levels lost since the last Engine::Reset (the program's start).
  inline static int& LevelsCompleted = eng::detail::ModuleState<GameStatics>().levelsCompleted;
  inline static int& LevelsLost = eng::detail::ModuleState<GameStatics>().levelsLost;
  inline static bool& IsVib = eng::detail::ModuleState<GameStatics>().isVib;

  bool isStartButton = false;
  bool isPauseButton = false;
  bool isNewBest = true;
  float gameTime = 120.0f;
  float gameOverWaitTime = 0.0f;
  float levelCompletedWaitTime = 0.0f;
  bool isLbhBgColConst = true;
  eng::Color32 LbhPlayerCol{255, 255, 255, 100};
  eng::Color32 LbhBotCol{0, 0, 0, 100};
  bool isLbgNameUseCol = true;
  eng::Color32 LbgPlayerCol{255, 255, 255, 100};
  eng::Color32 LbgBotCol{0, 0, 0, 0};
  int showFollowLive = 3;
  FollowType followType = FollowType::None;
  bool isNameUppercase = false;
  eng::Color32 playerCol{244, 67, 54, 255};
  std::vector<eng::Color32> botCols{
      {233, 30, 99, 255},  {156, 39, 176, 255}, {103, 58, 183, 255}, {63, 81, 181, 255},  {33, 150, 243, 255},
      {3, 169, 244, 255},  {0, 188, 212, 255},  {0, 150, 136, 255},  {76, 175, 80, 255},  {139, 195, 74, 255},
      {205, 220, 57, 255}, {255, 235, 59, 255}, {255, 193, 7, 255},  {255, 152, 0, 255},  {255, 87, 34, 255},
      {121, 85, 72, 255},  {158, 158, 158, 255}, {96, 125, 139, 255}};
  eng::String companyName = u"Quenby Games";
  eng::String productName = u"Game Name";
  eng::String version = u"1";
  eng::String bundleIdentifier;
  eng::String companyWebSite = u"https://quenby.games";
  eng::String screenshotName = u"icon";

  // The stored IsWin and Best.
  static bool IsWin();
  static float Best();

  // Empty hooks; nothing calls them.
  void InitFb() {}
  void FbCallback() {}
  void InitAdjust(const eng::String& /*adjustAppToken*/) {}

  // Play starts play; GameOver and LevelCompleted act only while Playing; LevelCompletedVideo raises and stores
  // the level in any state.
  void Play();
  void GameOver(bool isComplete);
  void GameOver(bool isComplete, const std::vector<LeaderBoardData>& datas);
  void LevelCompleted();
  void LevelCompleted(const std::vector<LeaderBoardData>& datas);
  void LevelCompletedVideo();
  void LevelCompletedVideo(const std::vector<LeaderBoardData>& datas);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnQuit() override;

  // The statics that have a stored key of the same name, for the settings panel.
  static void Reflect(eng::ClassBuilder<Gc> b) {
    b.Field("Score", &Score).Field("Level", &Level).Field("Diamond", &Diamond).Field("Coin", &Coin);
    b.Field("PlayerName", &PlayerName).Field("IsVib", &IsVib);
  }

  // Each stored key's default; the default's type decides the stored form. Built on first use, never changed;
  // registered with the stored settings before main (stored_keys.cpp).
  static const std::map<Velmor::Data, std::any>& Datas();

  // Keyframe player (game_controller_anim.cpp): the records played on go and its descendants, one frame per 1/60 s. The Cor
  // forms return the sequence unstarted; the others start it on this controller.
  static eng::Sequence AnimCor(eng::Ref<eng::SceneObject> go, std::vector<Velmor::Fo> lis, bool isSmt);
  void Anim(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt);
  // The word (a random praise word when empty) on go's first child, the animation, then go destroyed.
  static eng::Sequence AnimTxtDstCor(eng::Ref<eng::SceneObject> go, std::vector<Velmor::Fo> lis, bool isSmt,
                                     eng::String word, bool isPerfect);
  void AnimTxtDst(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt, eng::String word,
                  bool isPerfect);
  // A key at frm on path with all 13 channels read from a (colour (0, 0, 0, 0) without a colour component).
  static Velmor::Fo GoFo(const eng::Ref<eng::SceneObject>& a, int frm, eng::String path);
  // b with each unset channel taken from a's current pose.
  static Velmor::Fo GoFo(const eng::Ref<eng::SceneObject>& a, const Velmor::Fo& b);
  // b with each unset channel taken from a.
  static Velmor::Fo FoFo(const Velmor::Fo& a, const Velmor::Fo& b);
  // Timed value set (game_controller_var_time.hpp): obj's field name, a std::shared_ptr<VarTime<V>>, is re-stamped now and
  // takes value after time seconds unless it was stamped again meanwhile. The forms on a field seen without its
  // types serve the toolkit's VarTime::Set through the host.
  template <class T, class V>
  void VarTimeSet(eng::Ref<T> obj, std::u16string_view name, V value, float time);
  void VarTimeSet(Velmor::VarTimeField field, float time);
  static eng::Sequence VarTimeSetCor(Velmor::VarTimeField field, float time);
};
