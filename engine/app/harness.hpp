#pragma once
// Drives the engine without a window for tests and benchmarks: a fresh engine, a fixed frame time of 1/60 s,
// a seeded random source, a temporary store, scripted taps and a capture of the log.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/math/vector2.hpp"

namespace eng {

class Store;

struct HarnessOptions {
  std::uint32_t seed = 1;
  int screenWidth = 540;
  int screenHeight = 960;
  bool echoLog = false;  // also write log entries to stderr
};

struct LogEntry {
  LogType type;
  String message;
  String stackTrace;
};

class Harness {
 public:
  static constexpr float frameTime = 1.0f / 60.0f;

  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Runs frames of frameTime each; the overlay then holds what the last frame drew.
  void Step(int frames = 1);
  // Steps until done() holds after a frame, at most maxFrames; true when it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  std::int64_t Frames() const { return frames; }

  // A press at a screen point (pixels, origin lower left) in the next frame and its release in the one after.
  void TapScreen(Vector2 point);

  const std::vector<LogEntry>& Logs() const { return logs; }
  // Entries whose message contains the text, of the given type or any.
  std::size_t CountLogs(std::u16string_view text, std::optional<LogType> type = std::nullopt) const;
  void ClearLogs() { logs.clear(); }

  Store& GetStore();

 private:
  struct TempStore;
  std::unique_ptr<TempStore> store;
  std::vector<LogEntry> logs;
  std::int64_t frames = 0;
};

}  // namespace eng
