#pragma once
// Dbg, breaks and logging: break requests, and forwarders to the engine log. A message is any value with a
// text form (ExtTypeCast::tS); formats take numbered placeholders ("{0}") filled from the arguments' texts
// (ExtStr::Format). The assertion forms accept their arguments and do nothing.
#include <exception>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "toolkit/data/string_format.hpp"
#include "toolkit/data/value_texts.hpp"

namespace Velmor::Dbg {

// Whether a log entry carries a stack trace.
enum class LogOption { None = 0, NoStacktrace = 1 };

using Context = eng::Ref<eng::Object>;

// Asks the engine to pause the running game, its editor pause; does nothing outside editor mode.
void Brk();
// Asks an attached native debugger to break; does nothing when none is attached.
void DbgBrk();

template <class T>
void Log(const T& msg, const Context& context = nullptr) {
  eng::Log::Info(ExtTypeCast::tS(msg), context);
}
template <class... A>
void LogFmt(std::u16string_view fmt, const A&... args) {
  eng::Log::Info(ExtStr::Format(fmt, args...));
}
template <class... A>
void LogFmt(const Context& context, std::u16string_view fmt, const A&... args) {
  eng::Log::Info(ExtStr::Format(fmt, args...), context);
}
template <class... A>
void LogFmt(eng::LogType level, LogOption option, const Context& context, std::u16string_view fmt,
            const A&... args) {
  eng::Log::Write(level, ExtStr::Format(fmt, args...), context, option != LogOption::NoStacktrace);
}

template <class T>
void LogErr(const T& msg, const Context& context = nullptr) {
  eng::Log::Error(ExtTypeCast::tS(msg), context);
}
template <class... A>
void LogErrFmt(std::u16string_view fmt, const A&... args) {
  eng::Log::Error(ExtStr::Format(fmt, args...));
}
template <class... A>
void LogErrFmt(const Context& context, std::u16string_view fmt, const A&... args) {
  eng::Log::Error(ExtStr::Format(fmt, args...), context);
}

inline void LogExc(const std::exception& exception, const Context& context = nullptr) {
  eng::Log::Exception(exception, context);
}

template <class T>
void LogWar(const T& msg, const Context& context = nullptr) {
  eng::Log::Warning(ExtTypeCast::tS(msg), context);
}
template <class... A>
void LogWarFmt(std::u16string_view fmt, const A&... args) {
  eng::Log::Warning(ExtStr::Format(fmt, args...));
}
template <class... A>
void LogWarFmt(const Context& context, std::u16string_view fmt, const A&... args) {
  eng::Log::Warning(ExtStr::Format(fmt, args...), context);
}

// Assertions: no condition is tested and nothing is logged.
inline void Ass(bool) {}
inline void Ass(bool, const Context&) {}
template <class T>
void Ass(bool, const T&) {}
template <class T>
void Ass(bool, const T&, const Context&) {}
template <class... A>
void AssFmt(bool, std::u16string_view, const A&...) {}
template <class... A>
void AssFmt(bool, const Context&, std::u16string_view, const A&...) {}
template <class T>
void LogAss(const T&, const Context& = nullptr) {}
template <class... A>
void LogAssFmt(std::u16string_view, const A&...) {}

}  // namespace Velmor::Dbg
