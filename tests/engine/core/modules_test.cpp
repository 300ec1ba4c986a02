#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/modules.hpp"
#include "engine/core/time.hpp"

namespace {

// What the appended pairs saw: which ran, and the engine's frame count at that moment.
struct Call {
  std::string what;
  std::int64_t frame;
  bool operator==(const Call&) const = default;
};
std::vector<Call> calls;

void Note(const char* what) { calls.push_back({what, eng::Time::FrameCount()}); }
void InitA() { Note("init a"); }
void ResetA() { Note("reset a"); }
void InitB() { Note("init b"); }
void ResetB() { Note("reset b"); }

// Appended pairs reset before the engine's modules, last appended first, and initialise after them, first
// appended first; appending a pair again changes nothing.
TEST(Modules, AppendedPairsResetBeforeTheEngineAndInitialiseAfterIt) {
  eng::detail::AppendModule({&InitA, &ResetA});
  eng::detail::AppendModule({&InitB, &ResetB});
  eng::detail::AppendModule({&InitA, &ResetA});
  eng::Engine::Reset();
  eng::Engine::Step(0.1f);
  eng::Engine::Step(0.1f);
  calls.clear();

  eng::Engine::Reset();

  const std::vector<Call> expected{{"reset b", 2}, {"reset a", 2}, {"init a", 0}, {"init b", 0}};
  EXPECT_EQ(calls, expected);
}

}  // namespace
