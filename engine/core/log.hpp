#pragma once
// The engine log: info, warning, error and exception levels, composite formats ("{0}"), and hooks that
// receive every entry. Every entry goes to the log file when one is set; stderr gets all but info entries, and
// those too when verbose. Both as UTF-8 lines.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/enum_table.hpp"
#include "engine/core/log_file.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/text.hpp"

namespace eng {

ENG_ENUM(LogType, Error, Assert, Warning, Info, Exception);

class Log {
 public:
  using Hook = std::function<void(const String& message, const String& stackTrace, LogType type)>;

  static void Info(std::u16string_view message, const Ref<Object>& context = nullptr);
  static void Warning(std::u16string_view message, const Ref<Object>& context = nullptr);
  static void Error(std::u16string_view message, const Ref<Object>& context = nullptr);
  static void Exception(const std::exception& error, const Ref<Object>& context = nullptr);
  // The exception in flight (inside a catch block), whatever its type.
  static void CurrentException(const Ref<Object>& context = nullptr);
  // UTF-8 forms for engine messages.
  static void Info(std::string_view message) { Info(FromUtf8(message)); }
  static void Warning(std::string_view message) { Warning(FromUtf8(message)); }
  static void Error(std::string_view message) { Error(FromUtf8(message)); }

  // Any level; withStackTrace false leaves the trace empty.
  static void Write(LogType type, std::u16string_view message, const Ref<Object>& context = nullptr,
                    bool withStackTrace = true);
  // "{n}" takes the n-th argument, "{{" and "}}" stand for braces; FormatError for a bad placeholder.
  static String Format(std::u16string_view format, std::initializer_list<std::u16string_view> args);
  static void InfoFormat(std::u16string_view format, std::initializer_list<std::u16string_view> args) {
    Info(Format(format, args));
  }
  static void WarningFormat(std::u16string_view format, std::initializer_list<std::u16string_view> args) {
    Warning(Format(format, args));
  }
  static void ErrorFormat(std::u16string_view format, std::initializer_list<std::u16string_view> args) {
    Error(Format(format, args));
  }

  // Hooks see every entry, in the order they were added.
  static int AddHook(Hook hook);
  static void RemoveHook(int id);
  static void ClearHooks();
  // Whether entries are also written to stderr (default true).
  static void SetEcho(bool echo) noexcept;
  // Whether info entries reach stderr too (default false).
  static void SetVerbose(bool verbose) noexcept;
  // Writes every later entry to the file, which starts empty (its folders are made). Returns why it does not, naming
  // the file and its fault, when it cannot be opened or written, or when either name holds anything but our log
  // (left as it is); empty when it does. A run of identical lines is written once with a note of its count, on the
  // terminal too; past capBytes the file moves to older (replacing our log there) and starts again; it stops when
  // the disk has less than 1 MB free.
  static std::string SetFile(const std::filesystem::path& path, const std::filesystem::path& older,
                             std::uintmax_t capBytes = detail::LogFile::defaultCap);
};

// Runs f; an exception leaving it is logged at exception level and swallowed. The frame loop runs every
// callback this way.
template <class F>
void RunGuarded(F&& f, const Ref<Object>& context = nullptr) noexcept {
  try {
    f();
  } catch (...) {
    Log::CurrentException(context);
  }
}

// The same with a context reached only when something is logged, for the frame loop's passes.
template <class F>
void RunGuarded(F&& f, Object* context) noexcept {
  try {
    f();
  } catch (...) {
    Log::CurrentException(Ref<Object>::FromThis(context));
  }
}

}  // namespace eng
