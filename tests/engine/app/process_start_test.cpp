#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/process_start.hpp"

namespace {

// A quit signal in a run with no display asks for the quit and leaves nothing counting behind it: no alarm, no thread
// of a grace; SIGALRM keeps the system's default. Run in a child, whose signal handling it changes.
TEST(ProcessStartDeathTest, AQuitSignalWithoutADisplayLeavesNoTimerBehind) {
  EXPECT_EXIT(
      {
        eng::StartProcess();
        raise(SIGTERM);
        const unsigned alarmLeft = alarm(0);
        struct sigaction onAlarm {};
        sigaction(SIGALRM, nullptr, &onAlarm);
        std::error_code error;
        const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task", error),
                                           std::filesystem::directory_iterator());
        std::fprintf(stderr, "quit=%d alarm=%u sigalrm=%s threads=%ld\n", eng::QuitSignalled() ? 1 : 0, alarmLeft,
                     onAlarm.sa_handler == SIG_DFL ? "default" : "caught", static_cast<long>(threads));
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "quit=1 alarm=0 sigalrm=default threads=1\n");
}

}  // namespace
