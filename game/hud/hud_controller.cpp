/*
 * Switches between menu, HUD and panels and keeps the HUD's texts current. OnStart shows the menu
 * alone and loads the stored name; Play saves the typed name and hands over to the game
 * controller. While the state is playing, OnFrame refreshes the board and runs the countdown.
 * Result, pause, resume and replay calls each start a sequence that waits first and then acts, so
 * links are checked after the wait. Numbers shown come from the statics of Gc, which this class
 * also writes for name and state.
 */
#include "game/hud/hud_controller.hpp"

#include "engine/core/finders.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/game_controller.hpp"
#include "toolkit/data/stored_settings.hpp"
#include "toolkit/scene/debug_log.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/scene/waits.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

// The first object active in the scene with that name, or null.
eng::Ref<eng::SceneObject> FindActive(std::u16string_view name) {
  // Several objects of one name give whichever the search lists first.
  for (const auto& tf : eng::FindObjectsOfType<eng::Transform>())
    if (tf->GetSceneObject()->Name() == name) return tf->GetSceneObject();
  return nullptr;
}

}  // namespace

void Cc::OnStart() {
  Show(menu);
  Hide(hud);
  Hide(gameOverComplete);
  Hide(gameOverUnCompleted);
  Hide(newBest);
  Hide(levelCompleted);
  Hide(pause);
  // The search covers active objects only, so it comes after the menu is shown; a name field
  // inside the menu would otherwise be missed.
  ReadPlayerName();
}

void Cc::OnFrame() {
  if (!IsPlaying()) return;
  if (leaderBoard.Present()) LeaderBoard(LeaderBoardData::GetDatas());
  // Without a time view there is no countdown: t stands still and the level is not ended from
  // here.
  if (!time.Present()) return;
  t += Dt();
  // With a GameTime of 60 and t at 59.5, 0.5 is shown. Once t reaches 60 the display is set to
  // exactly 0, never a negative rest, and the game ends.
  const float remaining = Gc::GameTime - t;
  if (remaining > 0) {
    Time(remaining);
  } else {
    Time(0);
    Gc::I()->GameOver(true);
  }
}

void Cc::ReadPlayerName() {
  const auto field = FindActive(u"PlayerName");
  if (!field.Present()) return;
  playerNameInp = Velmor::ExtGo::Inp(field, Velmor::GcTp::Get);
  ShowStoredName();
}

void Cc::ShowStoredName() {
  if (!playerNameInp.Present()) return;
  Gc::PlayerName = ExtData::S(Data::PlayerName);
  playerNameInp->SetText(Gc::PlayerName);
}

void Cc::ReadStored() {
  // The field found at start, also while the menu is hidden.
  ShowStoredName();
  Score();
  Best();
  Coin();
  Diamond();
  LevelBar(Gc::Level, 0, 0, u"", 1, true);
  // The HUD shows the player's record from play on, until a result panel takes its place; its board at once,
  // also while paused.
  if (!hud.Present() || !hud->ActiveSelf()) return;
  // The name is set before the list is fetched, so the board is filled from data read after the
  // change.
  LeaderBoardData::SetPlayerData(Gc::PlayerName);
  LeaderBoard(LeaderBoardData::GetDatas());
}

// The forms without arguments read the game controller's current value and pass it to the overload
// that writes the text.
void Cc::Score() { Score(Gc::Score); }
void Cc::Best() { Best(Gc::Best()); }
void Cc::Coin() { Coin(Gc::Coin); }
void Cc::Diamond() { Diamond(Gc::Diamond); }
void Cc::Kills() { Kills(Gc::Kills); }
void Cc::Life() { Life(Gc::Life); }
void Cc::Score(float score_) { FtData(score, score_); }
void Cc::Best(float best_) { FtData(best, best_); }
void Cc::Coin(int coin_) { FtData(coin, static_cast<float>(coin_)); }
void Cc::Diamond(int diamond_) { FtData(diamond, static_cast<float>(diamond_)); }
void Cc::Kills(int kills_) { FtData(kills, static_cast<float>(kills_)); }
void Cc::Life(int life_) { FtData(life, static_cast<float>(life_)); }

void Cc::FtData(const eng::Ref<FormatTxt>& txt, float data) {
  if (txt.Present()) txt->Data(data);
}

void Cc::Time(float time_) {
  if (time.Present()) time->Data(time_);
}

void Cc::Time() { Time(t); }

void Cc::LevelBar(int level, float scoreT, float bestT, const eng::String& txt, int stage, bool isNxtLvlCol) {
  if (levelBar.Present()) levelBar->Data(level, scoreT, bestT, txt, stage, isNxtLvlCol);
}

void Cc::LeaderBoard(const std::vector<LeaderBoardData>& datas) {
  if (leaderBoard.Present()) leaderBoard->Data(datas);
}

void Cc::ShowHud() {
  Hide(menu);
  Show(hud);
}

void Cc::GameOver(float time_, float score_, float best_, int level, const std::vector<LeaderBoardData>& datas,
                  bool isComplete) {
  StaCor(GameOverCor(time_, score_, best_, level, datas, isComplete));
}

void Cc::NewBest(float time_, float score_, int level, const std::vector<LeaderBoardData>& datas) {
  StaCor(NewBestCor(time_, score_, level, datas));
}

void Cc::LevelCompleted(float time_, int level, const std::vector<LeaderBoardData>& datas) {
  StaCor(LevelCompletedCor(time_, level, datas));
}

void Cc::Pause(float time_) { StaCor(PauseCor(time_)); }
void Cc::Resume(float time_) { StaCor(ResumeCor(time_)); }
void Cc::Replay(float time_) { StaCor(ReplayCor(time_)); }

void Cc::Play() {
  if (playerNameInp.Present()) {
    Gc::PlayerName = playerNameInp->GetText();
    ExtData::Set(Data::PlayerName, Gc::PlayerName);
  } else {
    // Without a name field the stored name stays and is the one played with.
    Gc::PlayerName = ExtData::S(Data::PlayerName);
  }
  // Both branches have settled Gc::PlayerName by now, so the leaderboard record and the game start
  // with the same name.
  LeaderBoardData::SetPlayerData(Gc::PlayerName);
  Gc::I()->Play();
}

void Cc::Show(const eng::Ref<eng::SceneObject>& go_) {
  if (go_.Present()) go_->SetActive(true);
}
void Cc::Hide(const eng::Ref<eng::SceneObject>& go_) {
  if (go_.Present()) go_->SetActive(false);
}
void Cc::Show(const eng::Ref<eng::Component>& com) {
  if (com.Present()) com->GetSceneObject()->SetActive(true);
}
void Cc::Hide(const eng::Ref<eng::Component>& com) {
  if (com.Present()) com->GetSceneObject()->SetActive(false);
}

// The list is taken by value because the sequence outlives the call that started it; a reference
// could dangle by the end of the wait.
eng::Sequence Cc::GameOverCor(float time_, float score_, float best_, int level, std::vector<LeaderBoardData> datas,
                              bool isComplete) {
  co_await Velmor::Wf::S(time_);
  const auto panel = isComplete ? gameOverComplete : gameOverUnCompleted;
  // Leaving before Hide keeps the HUD on screen when there is no panel to replace it.
  if (!panel.Present()) co_return;
  Hide(hud);
  Show(panel);
  panel->Data(score_, best_, level, datas);
}

eng::Sequence Cc::NewBestCor(float time_, float score_, int level, std::vector<LeaderBoardData> datas) {
  co_await Velmor::Wf::S(time_);
  if (!newBest.Present()) co_return;
  Hide(hud);
  Show(newBest);
  newBest->Data(score_, level, datas);
}

eng::Sequence Cc::LevelCompletedCor(float time_, int level, std::vector<LeaderBoardData> datas) {
  co_await Velmor::Wf::S(time_);
  if (!levelCompleted.Present()) co_return;
  Velmor::Dbg::Log(u"胜利");
  Hide(hud);
  Show(levelCompleted);
  levelCompleted->Data(level, datas);
}

eng::Sequence Cc::PauseCor(float time_) {
  co_await Velmor::Wf::S(time_);
  if (!pause.Present()) co_return;
  Show(pause);
  eng::Time::SetScale(0);
  // Saved before State is overwritten, since ResumeCor puts this value back.
  tmpGs = Gc::State;
  Gc::State = GameState::Pause;
}

eng::Sequence Cc::ResumeCor(float time_) {
  co_await Velmor::Wf::S(time_);
  // Without a pause panel PauseCor changed nothing, so there is no time scale or state to restore.
  if (!pause.Present()) co_return;
  Hide(pause);
  eng::Time::SetScale(1);
  Gc::State = tmpGs;
}

eng::Sequence Cc::ReplayCor(float time_) {
  co_await Velmor::Wf::S(time_);
  // A pause may have left the scale at 0, so it is set back to 1 before the scene loads.
  eng::Time::SetScale(1);
  eng::Scenes::Load(0);
}
