#pragma once
// The grace a quit signal gives a display that stopped answering. A DisplayWait lives while the run is in a call
// that waits on the display (its events, a swap, the window's making and release); once one has lasted quitGrace
// past a quit signal and the display does not answer a probe of its own (DisplayAnswers), every connection to the
// display is shut (ShutDisplayConnections), so that the call returns and the run ends as on a lost display. The
// wait's end cancels the grace, and the next wait counts a fresh one: the run's own work between waits (loading,
// building a frame, the save at quit) counts for nothing. A wait only moves a counter; a thread of its own, started
// with the first wait, sleeps until a quit signal, then reads the counter every few milliseconds. A run that never
// waits on a display has none.
#include <chrono>

namespace eng {

inline constexpr std::chrono::seconds quitGrace{2};

// The run waits on the display while it lives; on the run's thread, where a wait inside another is the outer one.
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
