#pragma once
// Whether a window can be shown, asked before a windowed run opens or writes anything: DISPLAY or WAYLAND_DISPLAY
// names a display and SDL's video starts on it (not on a driver that shows nothing, which SDL falls back to when
// the named server does not answer), or SDL_VIDEODRIVER chooses a driver by name and it starts.
#include <string>

namespace eng {

// Empty when a window can be shown; else why not, for a message.
std::string MissingDisplay();

}  // namespace eng
