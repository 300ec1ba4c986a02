#pragma once
// The game's sounds, synthesised: the explosion "Exp" and the barks "Bark1" to "Bark5".
#include <vector>

#include "game/sound.hpp"

// The clips are registered with the resources under "Sounds/" and their name.
std::vector<Sound> GameSounds();
