#pragma once
// The watch over the X11 display that DISPLAY names, set up before SDL's video first starts on it: its handlers are
// Xlib's for the whole process, and the process's faults go through it.
// - A connection Xlib finds broken ends the run from inside Xlib's handler, through the end the run gave
//   (SetDisplayLossEnd), which never returns into Xlib: nothing calls into Xlib, SDL's video or the GL driver again.
// - A request Xlib finds refused for a window that does not exist, naming the game's window (WatchWindow), is that
//   window destroyed by another program: the run ends there, as for a broken connection. Any other refused request,
//   and the window's destruction told as an event (NoteWindowEvent; a hidden window makes no requests), mark the
//   window lost, for the window to quit.
// - A fault (SIGSEGV, SIGBUS) while a connection to the display is hung up or shut is taken as the display's
//   libraries meeting the loss: the run's line is written and the process exits with the run's code. Any other fault
//   gets what it would have got without the watch (the system's default, the sanitizer's report).
// The display's connections are found among the process's descriptors by their peer, the server DISPLAY names.
// Needs Xlib in the process (SDL links it); without it Xlib's own handlers stay.
#include <functional>
#include <string_view>

struct SDL_Window;
union SDL_Event;

namespace eng {

// What a fault says while the display is gone, and what every end says by default.
inline constexpr std::string_view displayLostLine =
    "dogflow: the display was lost while the window was being made or drawn\n";

// Sets the handlers, once, and watches the display that display (DISPLAY's value) names from now on.
void WatchDisplay(std::string_view display);

// How the run ends once the window or the display is lost, from the calling thread on: a loss Xlib meets on this thread runs end
// (which must not return: it ends the process); a fault, or a loss met on another thread or again inside end, writes
// line to stderr and exits with code, and a thread meeting the loss while end runs waits for it. Without end, every
// loss writes line and exits with code. Until a run sets its own: no end, displayLostLine and 1.
void SetDisplayLossEnd(std::function<void()> end, std::string_view line = displayLostLine, int code = 1);

// Watches window (the game's, on X11) from now on, its X events passed on as SDL events; null watches none.
void WatchWindow(SDL_Window* window);
// Takes note of an event of the window's: its destruction marks the window lost.
void NoteWindowEvent(const SDL_Event& event);

// Whether Xlib met the display's connection broken (the end is then running).
bool DisplayLost() noexcept;
// Whether the window is lost: the display lost, a request refused since the watch began, or the window destroyed.
// Nothing may then wait for its events or talk to its driver again.
bool WindowLost() noexcept;
// Whether a connection to the display is hung up or shut. Safe in a signal handler.
bool DisplayHungUp() noexcept;
// Shuts every connection to the display down, each through a duplicate of its descriptor that is the program's own,
// so that a call waiting on a display that stopped answering returns and Xlib finds the connection broken. False when
// there was none.
bool ShutDisplayConnections() noexcept;

}  // namespace eng
