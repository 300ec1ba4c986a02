/*
 * Turns each entry into one line for the terminal and the log file, then passes its text to the
 * hooks. The level functions and both exception forms end in Write, which takes its switches,
 * outputs and hooks from the module's core state. The terminal filters by echo and verbose, but
 * the file and the hooks do not. Format only builds text and writes nothing.
 */
#include "engine/core/log.hpp"

#include <string>
#include <vector>

#include "engine/core/core_state.hpp"
#include "engine/core/type_name.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

namespace {

using detail::CoreState;
using detail::ModuleState;

const char* Label(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Info: return "Info";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

}  // namespace

void Log::Write(LogType type, std::u16string_view message, const Ref<Object>& context, bool withStackTrace) {
  (void)withStackTrace;  // no stack traces are collected; the trace is always empty
  auto& state = ModuleState<CoreState>().log;
  const String text(message);
  const bool toTerminal = state.echo && (type != LogType::Info || state.verbose);
  // The line is built only if an output will take it; the file's Write does nothing while closed.
  if (toTerminal || state.file.IsOpen()) {
    std::string line = std::string("[") + Label(type) + "] " + ToUtf8(text);
    if (const Object* object = context.Raw()) line += " (" + ToUtf8(object->Name()) + ")";
    line += '\n';
    if (toTerminal) state.terminal.Write(line);
    state.file.Write(line);
  }
  const String trace;
  // Because of the copy, a hook removed by an earlier one still gets this entry, and one added now
  // waits for the next.
  const auto hooks = state.hooks;  // a hook may add or remove hooks
  for (const auto& [id, hook] : hooks) {
    try {
      hook(text, trace, type);
    } catch (...) {
      // Goes straight to the terminal, since Write would call the failing hook again without end.
      detail::ToTerminal("[Error] a log hook failed\n");
    }
  }
}

void Log::Info(std::u16string_view message, const Ref<Object>& context) { Write(LogType::Info, message, context); }
void Log::Warning(std::u16string_view message, const Ref<Object>& context) {
  Write(LogType::Warning, message, context);
}
void Log::Error(std::u16string_view message, const Ref<Object>& context) { Write(LogType::Error, message, context); }

void Log::Exception(const std::exception& error, const Ref<Object>& context) {
  Write(LogType::Exception, FromUtf8(TypeName(typeid(error)) + ": " + error.what()), context);
}

// Rethrows to recover the type; with no exception in flight the bare throw would end the program.
void Log::CurrentException(const Ref<Object>& context) {
  try {
    throw;
  } catch (const std::exception& error) {
    Exception(error, context);
  } catch (...) {
    Write(LogType::Exception, u"unknown exception", context);
  }
}

// Scans once from left to right, so braces inside arguments are not expanded: "{{{0}}}" with "a"
// gives "{a}".
String Log::Format(std::u16string_view format, std::initializer_list<std::u16string_view> args) {
  String out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char16_t c = format[i];
    if (c == u'}') {
      if (i + 1 < format.size() && format[i + 1] == u'}') {
        out += u'}';
        ++i;
        continue;
      }
      throw FormatError("unmatched '}' in a log format");
    }
    if (c != u'{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == u'{') {
      out += u'{';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    std::size_t index = 0;
    bool digits = false;
    while (j < format.size() && format[j] >= u'0' && format[j] <= u'9') {
      index = index * 10 + static_cast<std::size_t>(format[j] - u'0');
      // Stops long numbers before they can overflow. With 5 arguments "{12}" breaks at the 2,
      // which is not a closing brace, so the check below throws.
      if (index > args.size()) break;
      digits = true;
      ++j;
    }
    // Refuses "{}", "{x}", an unclosed "{0", and "{2}" when there are two arguments.
    if (!digits || j >= format.size() || format[j] != u'}' || index >= args.size())
      throw FormatError("bad placeholder in a log format");
    out += *(args.begin() + index);
    // Leaves i on the closing brace; the loop's increment steps past it.
    i = j;
  }
  return out;
}

int Log::AddHook(Hook hook) {
  auto& state = ModuleState<CoreState>().log;
  state.hooks.emplace_back(state.nextId, std::move(hook));
  return state.nextId++;
}

// An unknown id removes nothing.
void Log::RemoveHook(int id) {
  auto& hooks = ModuleState<CoreState>().log.hooks;
  std::erase_if(hooks, [id](const auto& entry) { return entry.first == id; });
}

// The id counter is kept, so an id from before the clearing does not match a hook added later.
void Log::ClearHooks() { ModuleState<CoreState>().log.hooks.clear(); }

void Log::SetEcho(bool echo) noexcept { ModuleState<CoreState>().log.echo = echo; }

void Log::SetVerbose(bool verbose) noexcept { ModuleState<CoreState>().log.verbose = verbose; }

std::string Log::SetFile(const std::filesystem::path& path, const std::filesystem::path& older,
                         std::uintmax_t capBytes) {
  return ModuleState<CoreState>().log.file.Open(path, older, capBytes);
}

}  // namespace eng
