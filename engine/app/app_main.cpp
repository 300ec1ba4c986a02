/*
 * Turns the process's arguments into one run of the game and its exit code, printing a standard
 * exception that reaches it as a line on stderr.
 */
#include "engine/app/app_main.hpp"

#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "engine/app/command_line.hpp"
#include "engine/app/editor_pause.hpp"
#include "engine/app/process_start.hpp"
#include "engine/app/start_check.hpp"

namespace eng {

int AppMain(int argc, char** argv, const GameHooks& hooks) {
  try {
    StartProcess();
    // Skips the program name in argv[0], so argc must be at least 1.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const AppOptions options = ParseCommandLine(arguments);
    // Help returns before the start is checked.
    if (options.help) {
      std::fputs(Usage().c_str(), stdout);
      std::fputs(editorPauseUsage, stdout);
      return 0;
    }
    return RunApp(CheckStart(options), hooks);
  } catch (const CommandLineError& error) {
    std::fputs(RefusalLine(error.what()).c_str(), stderr);
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dogflow: %s\n", error.what());
    return 1;
  }
}

}  // namespace eng
