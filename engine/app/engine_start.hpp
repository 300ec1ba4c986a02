#pragma once
// A fresh engine for a run of the game or a test: every module reset and initialised again (the store closed, the
// null backends drawing and playing), the platform's answers, the log's terminal echo and the random source seeded.
// The game's run and the test harness both start here, before each opens its store and its surface.
#include <cstdint>

#include "engine/core/platform.hpp"

namespace eng {

struct EngineStart {
  std::uint32_t seed = 1;
  PlatformId platform = PlatformId::Android;
  bool editor = false;   // the editor query's answer
  bool echo = true;      // log entries reach stderr
  bool verbose = false;  // info entries too
};

void StartEngine(const EngineStart& start);

}  // namespace eng
