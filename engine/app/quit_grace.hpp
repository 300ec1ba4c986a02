#pragma once
// The grace a quit signal gives a display that stopped answering. While the run waits on the display (a DisplayWait
// lives) and a quit signal came, a grace of quitGrace runs; once it is over every connection to the display is shut
// (ShutDisplayConnections), so that the call waiting on it returns and the run ends as on a lost display. The wait's
// end cancels the grace, and a later wait counts a fresh one: a run busy with no display (its save at quit) loses
// nothing of its display to the grace. A thread of its own counts it, started with the first wait; a run that never
// waits on a display has none.
#include <chrono>

namespace eng {

inline constexpr std::chrono::seconds quitGrace{2};

// The run waits on the display while it lives; on the run's thread, one at a time.
class DisplayWait {
 public:
  DisplayWait();
  ~DisplayWait();
  DisplayWait(const DisplayWait&) = delete;
  DisplayWait& operator=(const DisplayWait&) = delete;
};

// A quit signal came. Safe in a signal handler.
void StartQuitGrace() noexcept;

}  // namespace eng
