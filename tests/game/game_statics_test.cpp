/*
 * Moves the game's static fields and cached component references off their defaults, resets the
 * engine once and checks that each is back at its start value. The order matters: without the
 * changes before the reset, the checks after it would pass on untouched state.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/camera_manager.hpp"
#include "game/game_controller.hpp"
#include "game/game_statics.hpp"
#include "game/hud/name_tags.hpp"
#include "game/hud/ui_button.hpp"
#include "game/player.hpp"
#include "game/vibrator_controller.hpp"

namespace {

// Every static away from its default, then one reset.
TEST(GameStatics, EngineResetRestoresEveryDefault) {
  eng::Engine::Reset();
  // Taken before the reset and read after it, so the reset has to restore this state in place.
  const auto& statics = eng::detail::ModuleState<GameStatics>();
  Gc::State = GameState::GameOver;
  Gc::Score = 3.5f;
  Gc::GameTime = 60;
  Gc::Level = 9;
  Gc::Diamond = 2;
  Gc::Coin = 5;
  Gc::Kills = 4;
  // Life starts at 1, so 0 is the value that differs from its default.
  Gc::Life = 0;
  Gc::PlayerName = u"Ann";
  Gc::LevelsCompleted = 2;
  Gc::LevelsLost = 1;
  Gc::IsVib = false;
  Cm::IsZoom = true;
  Player::boo = false;
  VibratorController::vibratorBool = false;
  // Even a lambda that does nothing makes replayAd test true, until the reset empties it.
  UIButton::replayAd = [] {};
  auto go = eng::SceneObject::Create(u"Managers");
  VibratorController::Instance = go->AddComponent<VibratorController>();
  const auto player = go->AddComponent<Player>();
  go->AddComponent<HWPManager>();
  ASSERT_EQ(Player::I(), player);
  ASSERT_FALSE(statics.player.IsNull());
  ASSERT_FALSE(statics.hwpManager.IsNull());

  eng::Engine::Reset();

  EXPECT_EQ(Gc::State, GameState::Starting);
  EXPECT_EQ(Gc::Score, 0.0f);
  EXPECT_EQ(Gc::GameTime, 0.0f);
  EXPECT_EQ(Gc::Level, 1);
  EXPECT_EQ(Gc::Diamond, 0);
  EXPECT_EQ(Gc::Coin, 0);
  EXPECT_EQ(Gc::Kills, 0);
  EXPECT_EQ(Gc::Life, 1);
  EXPECT_EQ(Gc::PlayerName, u"Player");
  EXPECT_EQ(Gc::LevelsCompleted, 0);
  EXPECT_EQ(Gc::LevelsLost, 0);
  EXPECT_TRUE(Gc::IsVib);
  EXPECT_FALSE(Cm::IsZoom);
  EXPECT_TRUE(Player::boo);
  EXPECT_TRUE(VibratorController::vibratorBool);
  EXPECT_FALSE(UIButton::replayAd);
  EXPECT_TRUE(VibratorController::Instance.IsNull());
  EXPECT_TRUE(statics.player.IsNull());
  EXPECT_TRUE(statics.hwpManager.IsNull());
}

}  // namespace
