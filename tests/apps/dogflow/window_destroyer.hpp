#pragma once
// Other programs on the game's display: one destroying the game's window as a window tool does, one destroying
// each new window as it is made, and a window manager's hiding and showing of the game's window.
#include <sys/types.h>

#include <string>

namespace processtest {

// Destroys the game's window on display once it is shown (a viewable window named "dogflow"), minimised first
// when hideFirst (through the window manager, the window destroyed once it is no longer viewable); false when there
// is none (yet).
bool DestroyGameWindow(const std::string& display, bool hideFirst = false);

// Minimises the game's window on display through the window manager, once it is shown, and returns once it is no
// longer viewable; false when there is no shown window (yet).
bool MinimiseGameWindow(const std::string& display);
// Asks for the game's window on display, hidden, to be shown again (as a task bar does), and returns once it is
// viewable; false when there is no hidden window.
bool ShowGameWindowAgain(const std::string& display);

// A client of the display, in a process of its own, that destroys every new top-level window the moment the server
// makes it (on its CreateNotify), or the moment it asks to be mapped (on its MapRequest: the client is then the
// display's window manager), until it goes.
class WindowKiller {
 public:
  enum class At { creation, mapRequest };
  WindowKiller(const std::string& display, At at);
  ~WindowKiller();
  WindowKiller(const WindowKiller&) = delete;
  WindowKiller& operator=(const WindowKiller&) = delete;
  // Whether it watches the display (it does from its making on, or never).
  bool Running() const { return client_ > 0; }

 private:
  pid_t client_ = -1;
};

}  // namespace processtest
