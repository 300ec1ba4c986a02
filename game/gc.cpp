/*
 * Supplies the default value of each stored key from one table shared by all callers.
 */
#include "game/gc.hpp"

#include "engine/core/text.hpp"

const std::map<Velmor::Data, std::any>& Gc::Datas() {
  using Velmor::Data;
  // The literal fixes the held type: 0.0f is a float, 1 an int.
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
