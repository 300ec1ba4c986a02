// Builds a level from an arbitrary level text (one row a line) in the game's scene and plays a few frames of it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/content.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/text.hpp"
#include "game/level.hpp"
#include "game/level_builder.hpp"

namespace {

// Larger texts only make larger levels, slower to build: no more to find there.
constexpr size_t maxText = 160;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > maxText) return 0;
  Level level{};
  const eng::String text = eng::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(u'\n', start), text.size());
    level.data.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // Each text in a fresh engine.
  eng::Harness harness;
  eng::AppOptions options;
  options.level = 1;
  options.headless = true;
  RegisterContent(options);
  eng::Scenes::LoadNow(0);
  Ls::I()->levels = {level};
  harness.Step(10);
  harness.ClearLogs();
  return 0;
}
