#include "engine/app/start_check.hpp"

#include <filesystem>
#include <string>
#include <utility>

#include "engine/app/screenshot_check.hpp"
#include "engine/backends/loss_end.hpp"
#include "engine/backends/quit_grace.hpp"
#include "engine/store/store.hpp"
#include "engine/store/store_error.hpp"

namespace eng {
namespace {

AppOptions InProject(AppOptions options) {
  if (!options.editorProject) return options;
  for (auto* path : {&options.store, &options.screenshot, &options.editorProject})
    if (*path) *path = std::filesystem::absolute(**path);
  if (!options.frames) {
    options.frames = 0;
    options.headless = true;
  }
  return options;
}

// A refusal of --store ends the start as a bad value; one of the default store is kept for later.
std::optional<StorePath> ResolveStore(const AppOptions& options, std::optional<std::string>& defaultRefused) {
  if (options.store) {
    try {
      return StorePath(*options.store);
    } catch (const StoreError& refused) {
      throw CommandLineError(std::string("--store: ") + refused.what());
    }
  }
  try {
    const std::filesystem::path path = Store::DefaultPath();
    return StorePath(options.editorProject ? std::filesystem::absolute(path) : path);
  } catch (const StoreError& refused) {
    defaultRefused = refused.what();
    return std::nullopt;
  }
}

std::string NoDisplay(const std::string& missing) {
  return "there is no display to open a window on (" + missing +
         "); run with --headless, or under a virtual display such as xvfb-run";
}

// A windowed run needs a display that answers. Nothing is open yet: a display lost while its video starts, or one
// that holds the start past a quit's grace, is one that does not answer.
std::unique_ptr<SdlVideo> CheckDisplay(const AppOptions& options) {
  if (options.headless) return nullptr;
  SetLossEnd({}, RefusalLine(NoDisplay(SdlVideo::Unanswered())), 2);
  const DisplayWait wait;
  std::string missing;
  auto video = SdlVideo::Start(missing);
  if (!video) throw CommandLineError(NoDisplay(missing));
  // The GL driver, which can fault when its display is lost during its start-up, starts while a loss is a refusal.
  video->StartGlDriver();
  return video;
}

}  // namespace

CheckedStart CheckStart(const AppOptions& given) {
  std::error_code error;
  if (given.editorProject && !std::filesystem::is_directory(*given.editorProject, error))
    throw CommandLineError("--editor needs an existing folder, not " + given.editorProject->string());
  AppOptions options = InProject(given);
  std::optional<std::string> defaultRefused;
  std::optional<StorePath> store = ResolveStore(options, defaultRefused);
  std::optional<PathTarget> screenshot;
  if (options.screenshot) screenshot = CheckScreenshotPath(*options.screenshot, store ? &*store : nullptr);
  std::unique_ptr<SdlVideo> display = CheckDisplay(options);
  // Refused as a --store path is, after the display, as the opening of the store would be.
  if (defaultRefused) throw CommandLineError(*defaultRefused);
  return CheckedStart{std::move(options), std::move(*store), std::move(screenshot), std::move(display)};
}

}  // namespace eng
