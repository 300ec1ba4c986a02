#pragma once
// The program's main around a game: starts the process (process_start.hpp), parses the command line, prints the
// usage for --help, checks the start and runs the game; a refusal ends it with its line and code 2, any other failure
// with "dogflow: <what>" and code 1.
#include "engine/app/app.hpp"

namespace eng {

int AppMain(int argc, char** argv, const GameHooks& hooks);

}  // namespace eng
