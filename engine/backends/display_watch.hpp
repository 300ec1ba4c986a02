#pragma once
// The watch over the window's X11 display connection. Xlib's own handlers would end the program at a broken
// connection (before the exit handler runs) and at a request on a window or drawable that is gone (the window
// destroyed under the game, a server shutting down); the watch's handlers only mark the display lost, so that
// the window's next pump quits the usual way.
struct SDL_Window;

namespace eng {

struct DisplayWatch {
  bool lost = false;  // set by the handlers, or by a hang-up on the socket
  int socket = -1;    // the connection's socket; -1 while nothing is watched
};

// Starts watching the display of an X11 window (needs Xlib 1.7 or later for the exit handler; the Xlib is the one
// SDL has loaded); does nothing for other windows.
void WatchDisplay(SDL_Window* window);
// Forgets the socket; a display lost after this goes unnoticed.
void StopWatchingDisplay();
// Whether the display was lost, also through a hang-up that no Xlib call has run into yet.
bool DisplayLost();

}  // namespace eng
