#pragma once
// The game's states; Shifting is declared but never entered.
#include "engine/core/enum_table.hpp"

ENG_ENUM(GameState, Starting = 0, Playing = 1, Pause = 2, LevelCompleted = 3, GameOver = 4, Settings = 5,
         Shifting = 6);
