#pragma once
// The game controller: the statics the toolkit reads (state, vibration flag) and the stored-key registry.
#include <any>
#include <map>

#include "game/game_state.hpp"
#include "toolkit/data/data_key.hpp"
#include "toolkit/scene/singleton.hpp"

class Gc : public Singleton<Gc> {
 public:
  inline static GameState State = GameState::Starting;
  inline static bool IsVib = true;

  // Each stored key's default; the default's type decides the stored form. Built on first use, never changed.
  static const std::map<Velmor::Data, std::any>& Datas();
};
