#pragma once
// The watch over the X11 display connections SDL's video opens, from the moment each opens (the program's own
// XOpenDisplay stands before Xlib's: it sets the watch's handlers first and the connection's exit handler right
// after) to the moment the video quits. Xlib's own handlers would end the program at a broken connection and at a
// request on a window or drawable that is gone (the window destroyed under the game, a server shutting down); the
// watch's only mark the display lost, so that the window's next pump quits the usual way. Within one call, though,
// Xlib and what runs on it go on with a connection that is gone, and some fault or wait for ever (a wait for a window
// to be mapped): the calls that make and release the window and start the video are made through WhileDisplayAnswers,
// which ends them where the loss is met. The watch lives as long as the video, through the engine's resets, and a
// signal handler may shut its connection. Needs an SDL that calls the Xlib it is linked to (not one that loads Xlib
// itself), and Xlib 1.7 or later for the exit handler; otherwise Xlib's handlers are left as they are.

namespace eng {

// Forgets the connection and whether it was lost, for SDL's video about to quit.
void StopWatchingDisplay();
// Whether the display was lost, also through a hang-up that no Xlib call has run into yet.
bool DisplayLost();
// Shuts the watched connection down, so that a call waiting on a display that stopped answering returns and the
// display counts as lost; false when no connection is watched. Safe in a signal handler.
bool ShutDisplayConnection() noexcept;
// Whether the first connection is still being opened (a display that stopped answering holds it there, with no
// connection to shut yet). Safe in a signal handler.
bool ConnectingToDisplay() noexcept;

// Runs call(data) unless the display is lost; a loss that Xlib meets during it ends it there, and what it left
// undone stays so (in a sanitizer build, what it allocated is not counted as leaked). False when the display was
// lost before, during or by the end of the call.
bool CallWhileDisplayAnswers(void (*call)(void*), void* data);
// The same for a callable that holds nothing with a destructor to run (an end met early skips it).
template <class Call>
bool WhileDisplayAnswers(Call call) {
  return CallWhileDisplayAnswers([](void* data) { (*static_cast<Call*>(data))(); }, &call);
}

}  // namespace eng
