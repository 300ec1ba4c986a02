#pragma once
// The process's connections to the X display that DISPLAY names, found among its descriptors by their peer (the
// server's local socket or its TCP port). Everything here is system calls only: safe in a signal handler.
#include <chrono>
#include <string_view>

namespace eng {

// The connections to the display that display (DISPLAY's value) names are the ones looked for from now on; a name
// without a display number names none.
void LookForDisplayConnections(std::string_view display);
// Whether a connection to the display is hung up or shut.
bool DisplayHungUp() noexcept;
// Whether the display's server answers within the time given: a connection of its own to the server of one of the
// process's connections, asking to be set up (without authorisation), gets any reply. False when there is none.
bool DisplayAnswers(std::chrono::milliseconds within) noexcept;
// Shuts every connection to the display down, each through a duplicate of its descriptor that is the program's own,
// so that a call waiting on a display that stopped answering returns and Xlib finds the connection broken. False when
// there was none.
bool ShutDisplayConnections() noexcept;

}  // namespace eng
