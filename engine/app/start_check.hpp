#pragma once
// The first half of a start: what the command line names is judged before anything is opened, written or changed
// (the working folder included): the --editor folder, the store's path (the default one too), the screenshot's
// target, kept off the store (its folder tried with a file removed at once), then the display a windowed run
// needs. The run (RunApp) takes what the check resolved and opens exactly that, so each path is resolved once per
// run.
#include <memory>
#include <optional>

#include "engine/app/command_line.hpp"
#include "engine/backends/display_check.hpp"
#include "engine/errors/path_target.hpp"
#include "engine/store/store_path.hpp"

namespace eng {

struct CheckedStart {
  // The options the run takes. Editor mode works in the project folder: the other paths are made absolute, so they
  // keep their meaning there, and without --frames it only runs the start-up, headless.
  AppOptions options;
  StorePath store;                       // the store the run opens: --store, else the default one
  std::optional<PathTarget> screenshot;  // where --screenshot is saved
  std::unique_ptr<SdlVideo> display;     // the display a windowed run opens its window on; null when headless
};

// Throws CommandLineError for a value no run can take (the exit code 2), the default store included: when none can
// be named or its path takes no store (asked after the display, as the opening of the store would).
CheckedStart CheckStart(const AppOptions& given);

}  // namespace eng
