#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "content/content.hpp"
#include "engine/app/app.hpp"
#include "engine/app/command_line.hpp"
#include "engine/app/editor_pause.hpp"
#include "engine/app/process_start.hpp"

int main(int argc, char** argv) {
  try {
    eng::StartProcess();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const eng::AppOptions options = eng::ParseCommandLine(arguments);
    if (options.help) {
      std::fputs(eng::Usage().c_str(), stdout);
      std::fputs(eng::editorPauseUsage, stdout);
      return 0;
    }
    return eng::RunApp(eng::CheckStart(options), {RegisterContent, ContentSummary});
  } catch (const eng::CommandLineError& error) {
    std::fputs(eng::RefusalLine(error.what()).c_str(), stderr);
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dogflow: %s\n", error.what());
    return 1;
  }
}
