#pragma once
// The watch over the X11 display that DISPLAY names and over the game's window on it, set up before SDL's video
// first starts there: its handlers are Xlib's for the whole process. Each loss ends the process where Xlib meets it,
// never returning into Xlib, SDL's video or the GL driver (EndForLoss, loss_end.hpp):
// - a connection Xlib finds broken: the display is lost;
// - a request refused because the watched window does not exist (BadWindow, BadDrawable), or the window's
//   destruction read as an event (a hidden window makes no requests): another program destroyed the window. While
//   the window is being made and its X window not yet known, any window that does not exist is that one.
// Any other refused request names something else (a driver's or an extension's resource): it is said once, in our
// words, and the game goes on. Faults go through fault_watch.hpp. Needs Xlib in the process (SDL links it); without
// it Xlib's own handlers stay.
#include <string_view>

struct _XDisplay;

namespace eng {

// Sets the handlers, once, and watches the display that display (DISPLAY's value) names from now on.
void WatchDisplay(std::string_view display);

// The game's window is being made: from now on, until it is shown, its loss is one while it is made.
void WatchWindowBeingMade();
// The game's window is window (an X window) on display (the Xlib connection SDL made); its destruction is watched.
void WatchWindow(_XDisplay* display, unsigned long window);
// The game's window is shown: a loss from now on is a shown window's.
void WatchShownWindow();
// Whether the watched window still exists: a round trip that ends the process, as a loss, when it does not.
void EnsureWindowExists();
// Our own release of the window is no loss of it.
void StopWatchingWindow();

}  // namespace eng
