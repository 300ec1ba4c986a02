#include <any>
#include <map>

#include "engine/core/text.hpp"
#include "game/game_controller.hpp"
#include "toolkit/data/stored_settings.hpp"

const std::map<Velmor::Data, std::any>& Gc::Datas() {
  using Velmor::Data;
  static const std::map<Data, std::any> datas{
      {Data::IsWin, true},
      {Data::Score, 0.0f},
      {Data::Best, 0.0f},
      {Data::Level, 1},
      {Data::Diamond, 0},
      {Data::Coin, 0},
      {Data::PlayerName, eng::String(u"Player")},
      {Data::IsVib, true},
      {Data::LevelData, eng::String()},
      {Data::Characters, eng::String()},
      {Data::Clothes, eng::String()},
      {Data::Faces, eng::String()},
  };
  return datas;
}

// The stored settings know the game's keys from before main, whatever runs first. The game's link options name
// this flag, so every program that links the game keeps this file, also one that names nothing else of it.
extern "C" const bool dogflowGameStoredKeys;
const bool dogflowGameStoredKeys = (Velmor::ExtData::Register(Gc::Datas()), true);
