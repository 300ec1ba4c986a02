/*
 * Moves the game between its states and stores progress at each ending. OnStart loads the statics
 * from the store, fills the HUD and initialises the level builder, and OnFrame turns presses into
 * play or resume. GameOver and LevelCompleted first leave the Playing state, then write and save
 * the results, and hand over to the HUD last.
 */
#include "game/game_controller.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "game/environment_manager.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/level_builder.hpp"
#include "game/level_number.hpp"
#include "game/player.hpp"
#include "toolkit/data/stored_settings.hpp"
#include "toolkit/editor/source_generators.hpp"
#include "toolkit/scene/app_editor.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

// A level played out of order (one the level builder was set to) never lowers the level stored.
void StoreLevel(int level) { ExtData::Set(Data::Level, std::max(level, ExtData::I(Data::Level))); }

}  // namespace

bool Gc::IsWin() { return ExtData::B(Data::IsWin); }

float Gc::Best() { return ExtData::F(Data::Best); }

void Gc::OnCreate() {
  eng::Store::Global().KeepHighest(Velmor::ExtTypeCast::tS(Data::Level));
  eng::Time::SetTargetFrameRate(60);
  if (!eng::Platform::IsEditor()) return;
  Velmor::A::SetGameViewScale();
  // A project the tools cannot work on ends the run with one line and a failing exit code.
  try {
    Velmor::IO::EditorStartUp();
  } catch (const std::exception& error) {
    eng::Log::Error(u"editor start-up failed: " + eng::FromUtf8(error.what()));
    eng::Platform::RequestQuit(1);
  }
}

void Gc::OnStart() {
  State = GameState::Starting;
  GameTime = gameTime;
  // LevelCompleted stores the score, so it carries into the next level. A game over or a quit
  // stores 0, and the count starts afresh.
  Score = ExtData::F(Data::Score);
  Coin = ExtData::I(Data::Coin);
  Diamond = ExtData::I(Data::Diamond);
  IsVib = ExtData::B(Data::IsVib);
  Kills = 0;
  Life = 1;
  auto cc = Cc::I();
  cc->Score();
  cc->Best();
  cc->Coin();
  cc->Diamond();
  cc->Kills();
  cc->Life();
  Es::I()->Init();
  Ls::I()->Init();
  // After the builder has settled the level played.
  cc->LevelBar(Level, 0, 0, u"", 1, true);
}

void Gc::OnFrame() {
  // Through the HUD, which stores the player's name first.
  if (State == GameState::Starting && !isStartButton && IsMbD()) Cc::I()->Play();
  if (State == GameState::Pause && !isPauseButton && IsMbD()) Cc::I()->Resume(0);
}

void Gc::Play() {
  const auto player = Player::I();
  if (player.Present()) player->Reset();
  State = GameState::Playing;
  if (player.Present()) player->mp = Mp();
  Cc::I()->ShowHud();
}

void Gc::GameOver(bool isComplete) { GameOver(isComplete, LeaderBoardData::GetDatas()); }

void Gc::GameOver(bool isComplete, const std::vector<LeaderBoardData>& datas) {
  // The first ending leaves Playing, so a second one for the same level does nothing and no result
  // is counted twice.
  if (State != GameState::Playing) return;
  LeaderBoardData::RemoveNames();
  State = GameState::GameOver;
  ++LevelsLost;
  ExtData::Set(Data::IsWin, false);
  ExtData::Set(Data::Score, 0.0f);
  ExtData::Set(Data::Diamond, Diamond);
  ExtData::Set(Data::Coin, Coin);
  // Compared before the new value is stored, since afterwards Best() would equal Score and the
  // test would fail. A tie is not a new best.
  const bool best = Best() < Score;
  if (best) ExtData::Set(Data::Best, Score);
  eng::Store::Global().Save();
  // With isNewBest off, a best score takes the ordinary game-over path, where Best() already
  // returns the new value.
  if (best && isNewBest) {
    Cc::I()->NewBest(gameOverWaitTime, Score, Level, datas);
    return;
  }
  Cc::I()->GameOver(gameOverWaitTime, Score, Best(), Level, datas, isComplete);
}

void Gc::LevelCompleted() { LevelCompleted(LeaderBoardData::GetDatas()); }

void Gc::LevelCompleted(const std::vector<LeaderBoardData>& datas) {
  if (State != GameState::Playing) return;
  State = GameState::LevelCompleted;
  ++LevelsCompleted;
  // Level moves on at once, but the HUD call at the end still needs the number of the level just
  // finished.
  const int completed = Level;
  Level = NextLevel(Level);
  ExtData::Set(Data::IsWin, true);
  ExtData::Set(Data::Score, Score);
  ExtData::Set(Data::Diamond, Diamond);
  ExtData::Set(Data::Coin, Coin);
  // With 8 stored and Level now 4, the store keeps 8 while play goes on at 4.
  StoreLevel(Level);
  // The level's progress is committed now, so no later end of the program loses it.
  eng::Store::Global().Save();
  Cc::I()->LevelCompleted(levelCompletedWaitTime, completed, datas);
}

void Gc::LevelCompletedVideo() { LevelCompletedVideo(LeaderBoardData::GetDatas()); }

// Only the level advances here. The state, the completed count and the stored score, coins and
// diamonds stay as they are, and the list is ignored.
void Gc::LevelCompletedVideo(const std::vector<LeaderBoardData>&) {
  Level = NextLevel(Level);
  StoreLevel(Level);
  eng::Store::Global().Save();
}

void Gc::OnQuit() {
  eng::Time::SetScale(1.0f);
  // The score does not outlast the run, so the next OnStart reads 0, while diamonds and coins are
  // written at their current values.
  ExtData::Set(Data::Score, 0.0f);
  ExtData::Set(Data::Diamond, Diamond);
  ExtData::Set(Data::Coin, Coin);
}
