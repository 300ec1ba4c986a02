#pragma once
// The project's scene tags, in the project's order; a tag's text is the value's name.
#include "engine/core/enum_table.hpp"

namespace Velmor {

ENG_ENUM(Tag, Untagged = 0, Respawn = 1, Finish = 2, EditorOnly = 3, MainCamera = 4, Player = 5, GameController = 6,
         Diamond = 7, Bot = 8, Coin = 9, Dog = 10, Room = 11);

}  // namespace Velmor
