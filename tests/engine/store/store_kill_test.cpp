#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/store.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Store;

// The child writes three keys and saves, round after round, reporting each committed round on the pipe; it also
// leaves an unsaved change behind after every save.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& path, int reportFd) {
  try {
    Store store(path);
    for (int round = store.GetInt(u"a") + 1;; ++round) {
      store.SetInt(u"a", round);
      store.SetFloat(u"b", static_cast<float>(round));
      store.SetString(u"c", eng::FromUtf8(std::to_string(round)));
      store.Save();
      store.SetInt(u"a", -1);
      if (write(reportFd, &round, sizeof round) != sizeof round) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
}

TEST(StoreKillTest, AKilledWriterLeavesTheLastCommittedRound) {
  testsupport::TempPath file("store.db");
  int lastReported = 0;
  for (int pass = 0; pass < 4; ++pass) {
    SCOPED_TRACE(pass);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(file.Path(), fds[1]);
    }
    close(fds[1]);
    // Kill after a few more committed rounds, at a point that moves from one pass to the next.
    bool reported = true;
    for (int seen = 0; reported && seen < 5 + 7 * pass; ++seen) {
      int round = 0;
      reported = read(fds[0], &round, sizeof round) == static_cast<ssize_t>(sizeof round);
      if (reported) lastReported = round;
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(fds[0]);
    ASSERT_TRUE(reported);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit code " << WEXITSTATUS(status);

    Store store(file.Path());
    const int a = store.GetInt(u"a");
    EXPECT_GE(a, lastReported);
    EXPECT_EQ(store.GetFloat(u"b"), static_cast<float>(a));
    EXPECT_EQ(store.GetString(u"c"), eng::FromUtf8(std::to_string(a)));
  }
}

}  // namespace
