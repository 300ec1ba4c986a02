#pragma once
// The game's command line: dogflow [--headless] [--frames N] [--autoplay] [--screenshot FILE] [--level N]
// [--seed N] [--store PATH] [--platform android|desktop] [--editor DIR] [--ads none|fail] [--verbose]; a value
// follows its option as the next argument or after "=" ("--level=3"). An empty path is refused, and so is a store
// path SQLite would not read as a file ("file:…", ":memory:").
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/platform.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/device/desktop_channel.hpp"

namespace eng {

struct CommandLineError : ArgumentError {
  using ArgumentError::ArgumentError;
};

struct AppOptions {
  bool headless = false;
  std::optional<std::int64_t> frames;  // stop after this many frames
  bool autoplay = false;
  std::optional<std::filesystem::path> screenshot;
  std::optional<int> level;
  std::optional<std::uint32_t> seed;
  std::optional<std::filesystem::path> store;
  PlatformId platform = PlatformId::Android;
  std::optional<std::filesystem::path> editorProject;
  AdAnswers ads = AdAnswers::Friendly;  // how the channel SDK stand-in answers
  bool verbose = false;  // every log entry on the terminal too
  bool help = false;
};

// Raises CommandLineError naming the offending argument.
AppOptions ParseCommandLine(std::span<const std::string_view> arguments);
std::string Usage();
// The line a refused start ends with on stderr: "dogflow: REASON (see dogflow --help)".
std::string RefusalLine(std::string_view reason);

}  // namespace eng
