#pragma once
// Another program on the game's display, destroying the game's window as a window tool does.
#include <string>

namespace processtest {

// Destroys the game's window on display once it is shown (a viewable window named "dogflow"), minimised first
// when hideFirst (through the window manager, the window destroyed once it is no longer viewable); false when there
// is none (yet).
bool DestroyGameWindow(const std::string& display, bool hideFirst = false);

}  // namespace processtest
