#pragma once
// The behaviour behind the game's buttons: the engine button's click calls Click, which acts by type.
#include <functional>

#include "engine/core/enum_table.hpp"
#include "game/game_statics.hpp"
#include "toolkit/scene/mb.hpp"

ENG_ENUM(UIButtonType, Pause = 0, Settings = 1, Replay = 2, Resume = 3, Play = 4, Save = 5, Done = 6, Clear = 7);

class UIButton : public Mb {
 public:
  UIButtonType type = UIButtonType::Pause;
  // What a Replay press asks of the ad layer last (its hidden video); the scene links it.
  inline static std::function<void()>& replayAd = eng::detail::ModuleState<GameStatics>().replayAd;

  void Click();
};
