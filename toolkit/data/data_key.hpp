#pragma once
// The stored keys; a key's text in the store is the value's name.
#include "engine/core/enum_table.hpp"

namespace Velmor {

ENG_ENUM(Data, IsWin = 0, Score = 1, Best = 2, Level = 3, Diamond = 4, Coin = 5, PlayerName = 6, IsVib = 7,
         LevelData = 8, Characters = 9, Clothes = 10, Faces = 11);

}  // namespace Velmor
