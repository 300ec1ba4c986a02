#include "engine/app/command_line.hpp"

#include <charconv>
#include <limits>

namespace eng {
namespace {

template <class Int>
Int ParseInteger(std::string_view option, std::string_view text, Int min, Int max) {
  Int value{};
  const auto* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest != end || value < min || value > max)
    throw CommandLineError(std::string(option) + " expects a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max) + ", not \"" + std::string(text) + "\"");
  return value;
}

}  // namespace

AppOptions ParseCommandLine(std::span<const std::string_view> arguments) {
  AppOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    auto value = [&]() -> std::string_view {
      if (i + 1 >= arguments.size()) throw CommandLineError(std::string(option) + " needs a value");
      return arguments[++i];
    };
    if (option == "--headless") {
      options.headless = true;
    } else if (option == "--autoplay") {
      options.autoplay = true;
    } else if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--frames") {
      options.frames = ParseInteger<std::int64_t>(option, value(), 0, std::numeric_limits<std::int64_t>::max());
    } else if (option == "--level") {
      options.level = ParseInteger<int>(option, value(), 1, std::numeric_limits<int>::max());
    } else if (option == "--seed") {
      options.seed = ParseInteger<std::uint32_t>(option, value(), 0, std::numeric_limits<std::uint32_t>::max());
    } else if (option == "--screenshot") {
      options.screenshot = std::filesystem::path(value());
    } else if (option == "--store") {
      options.store = std::filesystem::path(value());
    } else if (option == "--editor") {
      options.editorProject = std::filesystem::path(value());
    } else if (option == "--platform") {
      const std::string_view name = value();
      if (name == "android") options.platform = PlatformId::Android;
      else if (name == "desktop") options.platform = PlatformId::Desktop;
      else throw CommandLineError("--platform expects android or desktop, not \"" + std::string(name) + "\"");
    } else {
      throw CommandLineError("unknown option \"" + std::string(option) + "\" (see --help)");
    }
  }
  return options;
}

std::string Usage() {
  return "usage: dogflow [options]\n"
         "  --headless            run without a window\n"
         "  --frames N            stop after N frames\n"
         "  --autoplay            a simple policy taps the doors\n"
         "  --screenshot FILE     save a PNG of the last frame\n"
         "  --level N             start at level N\n"
         "  --seed N              seed of the random source\n"
         "  --store PATH          key-value store file (default: the user's data folder)\n"
         "  --platform NAME       android (default) or desktop\n"
         "  --editor DIR          run with the editor tools against the project folder DIR\n";
}

}  // namespace eng
