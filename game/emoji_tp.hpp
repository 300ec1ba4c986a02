#pragma once
// The emoji a worker shows; a value's name is its texture's name under "Emoji/".
#include "engine/core/enum_table.hpp"

ENG_ENUM(EmojiTp, Happy1 = 0, Happy2 = 1, Smile = 2, Love = 3, Hearts = 4, Stars = 5, Sad = 6, Hurt = 7, Angry = 8);
