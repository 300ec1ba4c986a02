/*
 * Turns the program's arguments into an AppOptions, or throws a CommandLineError that names the
 * offending option. The loop handles one option per pass and fetches a value only when the matched
 * branch asks for one, either from behind the equals sign or from the next argument. Options not
 * given keep the defaults of AppOptions, and a repeated option overwrites its earlier value.
 */
#include "engine/app/command_line.hpp"

#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>

namespace eng {
namespace {

// Accepts the text only if all of it is a number within min and max, both included. from_chars
// stops at the first character it cannot use, so 12x leaves rest short of end and is refused.
// Empty text, a leading plus and a number too large for Int are refused as well.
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
    std::string_view option = arguments[i];
    // --option=value gives its value in the same argument.
    std::optional<std::string_view> attached;
    // Only the first equals sign splits, so --store=a=b gives the value a=b. The value is cut out
    // before option is shortened, since afterwards option no longer reaches it.
    if (const auto equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos) {
      attached = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    bool valueTaken = false;
    // Marks the value as used and, when it stands in the next argument, moves i on so that the
    // loop does not read it as an option. That argument is taken as it is, even if it begins with
    // dashes. Call it at most once per option.
    auto value = [&]() -> std::string_view {
      valueTaken = true;
      if (attached) return *attached;
      if (i + 1 >= arguments.size()) throw CommandLineError(std::string(option) + " needs a value");
      return arguments[++i];
    };
    auto path = [&]() {
      const std::string_view text = value();
      if (text.empty()) throw CommandLineError(std::string(option) + " needs a path, not an empty text");
      return std::filesystem::path(text);
    };
    if (option == "--headless") {
      options.headless = true;
    } else if (option == "--autoplay") {
      options.autoplay = true;
    } else if (option == "--verbose") {
      options.verbose = true;
    } else if (option == "--help" || option == "-h") {
      // Parsing goes on after this, so a bad option later on the line still throws.
      options.help = true;
    } else if (option == "--frames") {
      options.frames = ParseInteger<std::int64_t>(option, value(), 0, std::numeric_limits<std::int64_t>::max());
    } else if (option == "--level") {
      options.level = ParseInteger<int>(option, value(), 1, std::numeric_limits<int>::max());
    } else if (option == "--seed") {
      options.seed = ParseInteger<std::uint32_t>(option, value(), 0, std::numeric_limits<std::uint32_t>::max());
    } else if (option == "--screenshot") {
      options.screenshot = path();
    } else if (option == "--store") {
      options.store = path();
      // A plain file path: what SQLite would read as a URI or an in-memory database is refused.
      const std::string text = options.store->string();
      // Only these spellings are refused; other text passes as a path.
      if (text == ":memory:" || text.starts_with("file:"))
        throw CommandLineError("--store needs a plain file path, not \"" + text + "\"");
    } else if (option == "--editor") {
      options.editorProject = path();
    } else if (option == "--platform") {
      const std::string_view name = value();
      if (name == "android") options.platform = PlatformId::Android;
      else if (name == "desktop") options.platform = PlatformId::Desktop;
      else throw CommandLineError("--platform expects android or desktop, not \"" + std::string(name) + "\"");
    } else if (option == "--ads") {
      const std::string_view name = value();
      if (name == "none") options.ads = AdAnswers::None;
      else if (name == "fail") options.ads = AdAnswers::Fail;
      else throw CommandLineError("--ads expects none or fail, not \"" + std::string(name) + "\"");
    } else {
      throw CommandLineError("unknown option \"" + std::string(option) + "\"");
    }
    // Catches a value given to a plain switch, such as --headless=1. The switch has been set by
    // then, but the throw discards options.
    if (attached && !valueTaken) throw CommandLineError(std::string(option) + " takes no value");
  }
  return options;
}

std::string Usage() {
  return "usage: dogflow [options]   (--option value or --option=value)\n"
         "  --headless            run without a window\n"
         "  --frames N            stop after N frames\n"
         "  --autoplay            a simple policy taps the doors\n"
         "  --screenshot FILE     save a PNG of the last frame\n"
         "  --level N             start at level N, go on to N+1 after a win (stored progress is never lowered)\n"
         "  --seed N              seed of the random source\n"
         "  --store PATH          key-value store file, with its log PATH.log beside it, both named after the\n"
         "                        file a link at PATH leads to (default: the user's data folder)\n"
         "  --platform NAME       android (default) or desktop\n"
         "  --editor DIR          editor mode: the project folder DIR becomes the working folder, the project\n"
         "                        tools run there at start-up; plays only with --frames\n"
         "  --ads none|fail       the stand-in channel has no ads, or every video fails\n"
         "  --verbose             print every log line, not only warnings and errors\n";
}

// Ends with a newline, so the caller can print it as it is.
std::string RefusalLine(std::string_view reason) {
  return "dogflow: " + std::string(reason) + " (see dogflow --help)\n";
}

}  // namespace eng
