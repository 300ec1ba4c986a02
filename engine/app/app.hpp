#pragma once
// The game's run, in a window or headless, after its start was checked (start_check.hpp), and the summary line it
// prints on exit.
#include <functional>
#include <string>

#include "engine/app/command_line.hpp"
#include "engine/app/start_check.hpp"

namespace eng {

struct GameHooks {
  // Registers scenes, templates and assets; called once before scene 0 loads.
  std::function<void(const AppOptions&)> setup;
  // Extra "key=value" pairs for the summary line, separated by spaces (the game's state and level); also called when
  // the run ended before setup.
  std::function<std::string(const AppOptions&)> summary;
};

// Runs what the check resolved: enters the --editor project, starts a fresh engine, opens the store and its log,
// then the window (on the display the check found), the off-screen surface of a headless screenshot, or nothing,
// and runs frames until --frames frames have run or the game asks to quit (a quit signal, see process_start.hpp,
// asks too); prints the summary line to stdout, saves, then lets go of the window. Returns the process exit code: 1
// when the store cannot be saved or the screenshot was not drawn, else the code a quit asked for (0 by default). A
// window or display lost on the way (display_watch.hpp) ends the run from where Xlib met the loss, as a quit does: it
// says so, prints the summary, saves, closes the store and the log, and ends the process with that code.
int RunApp(CheckedStart start, const GameHooks& hooks);

}  // namespace eng
