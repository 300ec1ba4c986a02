#pragma once
// A test that opens a window runs it in a child process. The window's GL driver is unloaded with the window, and the
// leak checker at the exit would then read the caches the driver kept as leaks of an unknown module; the child ends
// without the exit's handlers, its failures told on stderr (which the parent shows) and as its exit code.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/backends/display_check.hpp"

namespace windowedtest {

[[noreturn]] inline void EndChild() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  for (int i = 0; i < result.total_part_count(); ++i) {
    const testing::TestPartResult& part = result.GetTestPartResult(i);
    if (part.failed()) std::fprintf(stderr, "%s:%d: %s\n", part.file_name(), part.line_number(), part.message());
  }
  std::fflush(stderr);
  std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

// Runs run in a child; skips where no display answers. The test's name ends in DeathTest, so that it runs first.
inline void InAChild(void (*run)()) {
  std::string missing;
  if (!eng::SdlVideo::Start(missing)) GTEST_SKIP() << missing;
  EXPECT_EXIT(
      {
        run();
        EndChild();
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace windowedtest
