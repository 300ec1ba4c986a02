#pragma once
// The game's mutable statics in one struct, reached through eng::detail::ModuleState<GameStatics>() and made
// fresh by every Engine::Reset. The classes' own spellings (Gc::Level, Player::boo, ...) are references into it.
#include <functional>

#include "engine/core/modules.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/text.hpp"
#include "toolkit/scene/game_state.hpp"

class HWPManager;
class Player;
class VibratorController;

struct GameStatics {
  // Gc's game-wide values.
  GameState state = GameState::Starting;
  float score = 0.0f;
  float gameTime = 0.0f;
  int level = 1;
  int diamond = 0;
  int coin = 0;
  int kills = 0;
  int life = 1;
  eng::String playerName = u"Player";
  int levelsCompleted = 0;
  int levelsLost = 0;
  bool isVib = true;

  bool isZoom = false;                      // Cm::IsZoom
  bool tapGate = true;                      // Player::boo
  eng::Ref<Player> player;                  // Player::I's cache
  eng::Ref<VibratorController> vibrator;    // VibratorController::Instance
  bool vibratorBool = true;                 // VibratorController::vibratorBool
  eng::Ref<HWPManager> hwpManager;          // HWPManager::I's cache
  std::function<void()> replayAd;           // UIButton::replayAd
};

namespace eng::detail {
template <>
GameStatics& ModuleState<GameStatics>();
}  // namespace eng::detail
