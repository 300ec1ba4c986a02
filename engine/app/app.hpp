#pragma once
// The game's frame loop, in a window or headless, and the summary line it prints on exit.
#include <functional>
#include <string>

#include "engine/app/command_line.hpp"

namespace eng {

struct GameHooks {
  // Registers scenes, templates and assets; called once before scene 0 loads.
  std::function<void(const AppOptions&)> setup;
  // Extra "key=value" pairs for the summary line, separated by spaces (the game's state and level).
  std::function<std::string()> summary;
};

// From now on SIGTERM, SIGINT and SIGHUP ask the frame loop to quit (through the quit path) instead of ending the
// program; SDL leaves handlers that are set alone. The program does this first of all.
void CatchQuitSignals();

// Runs until --frames frames have run or the game asks to quit; prints the summary line to stdout.
// Returns the process exit code: 1 when the store cannot be saved, else the code a quit asked for (0 by default).
int RunApp(const AppOptions& options, const GameHooks& hooks);

}  // namespace eng
