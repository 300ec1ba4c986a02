// A store killed at any point keeps what it saved, and the next open takes what the kill left.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/store.hpp"
#include "tests/engine/store/killing_vfs.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Store;
namespace fs = std::filesystem;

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

// What a child that ran a scenario under the killing file system came to: whether the kill ended it, and what it
// wrote on its pipe.
struct Ending {
  bool killed = false;
  std::string reported;
};

// Runs scenario(path, reportFd) in a child that SQLite's files kill right before their at-th call of the kind given.
Ending RunKilledAt(killingvfs::Call call, int at, void (*scenario)(const fs::path&, int), const fs::path& path) {
  Ending ending;
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return ending;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    killingvfs::KillAt(call, at);
    try {
      scenario(path, fds[1]);
    } catch (...) {
      _exit(2);
    }
    _exit(0);
  }
  close(fds[1]);
  char buffer[64];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) ending.reported.append(buffer, got);
  close(fds[0]);
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  ending.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  EXPECT_TRUE(ending.killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "the child failed: " << status;
  return ending;
}

// A first start: a new store, one level saved, closed.
void FirstStart(const fs::path& path, int reportFd) {
  Store store(path);
  store.SetInt(u"Level", 5);
  if (store.Save() && write(reportFd, "saved", 5) != 5) _exit(3);
}

// A start on the store there: opened and closed.
void OpenAndClose(const fs::path& path, int) { Store store(path); }

// The names in folder that a file check's copy takes.
std::vector<std::string> CheckFolders(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".dogflow-check-")) found.push_back(entry.path().filename());
  return found;
}

TEST(StoreKillTest, AFirstStartKilledAtAnyWriteOrSyncLeavesAStoreTheNextOpenTakes) {
  for (const auto call : {killingvfs::Call::write, killingvfs::Call::sync}) {
    for (int at = 1;; ++at) {
      SCOPED_TRACE(std::string(call == killingvfs::Call::write ? "write " : "sync ") + std::to_string(at));
      ASSERT_LT(at, 200) << "the first start never ends";
      testsupport::TempPath file("s.db");
      const Ending ending = RunKilledAt(call, at, &FirstStart, file.Path());
      if (!ending.killed) {
        EXPECT_GT(at, 2) << "a first start writes and syncs";
        EXPECT_EQ(ending.reported, "saved");
        break;
      }
      EXPECT_FALSE(fs::exists(file.String() + "-journal")) << "a new store is made without a rollback journal";
      try {
        Store again(file.Path());
        const int level = again.GetInt(u"Level");
        if (ending.reported == "saved") {
          EXPECT_EQ(level, 5) << "what was saved is kept";
        } else {
          EXPECT_TRUE(level == 0 || level == 5) << level;
        }
        again.SetInt(u"Coin", 2);
        EXPECT_TRUE(again.Save());
      } catch (const eng::StoreError& error) {
        ADD_FAILURE() << error.what();
      }
      EXPECT_EQ(Store(file.Path()).GetInt(u"Coin"), 2);
    }
  }
}

TEST(StoreKillTest, ACheckCutShortLeavesNoCopyOfTheStoreBehind) {
  // A store killed after a save, its -wal left for the next start to judge.
  testsupport::TempPath kept("s.db");
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    Store store(kept.Path());
    store.SetInt(u"Level", 6);
    _exit(store.Save() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_GT(fs::file_size(kept.String() + "-wal"), 0u);

  for (const auto call : {killingvfs::Call::write, killingvfs::Call::sync}) {
    for (int at = 1;; ++at) {
      SCOPED_TRACE(std::string(call == killingvfs::Call::write ? "write " : "sync ") + std::to_string(at));
      ASSERT_LT(at, 200) << "the start never ends";
      testsupport::TempPath file("s.db");
      for (const char* suffix : {"", "-wal"}) fs::copy_file(kept.String() + suffix, file.String() + suffix);
      const Ending ending = RunKilledAt(call, at, &OpenAndClose, file.Path());
      if (!ending.killed) break;
      try {
        EXPECT_EQ(Store(file.Path()).GetInt(u"Level"), 6);
      } catch (const eng::StoreError& error) {
        ADD_FAILURE() << error.what();
      }
      EXPECT_EQ(CheckFolders(file.Path().parent_path()), std::vector<std::string>{});
    }
  }
}

}  // namespace
