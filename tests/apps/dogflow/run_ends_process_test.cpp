// How a run ends when something outside the game takes a stream or a write from it (an output pipe that closes, a
// file-size limit), and what it says: the summary's level when no frame ran, a default store refused, a folder that
// takes no new file; and check folders beside the store that the game did not make.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/store/store.hpp"
#include "tests/apps/dogflow/dogflow_process.hpp"
#include "tests/support/test_support.hpp"

namespace {

using namespace processtest;

// A pipe that takes the child's standard output and error; the child keeps no read end, so closing ours closes it.
class OutputPipe {
 public:
  OutputPipe() { EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0); }
  ~OutputPipe() {
    CloseReading();
    CloseWriting();
  }
  OutputPipe(const OutputPipe&) = delete;
  OutputPipe& operator=(const OutputPipe&) = delete;

  // For DogflowProcess::Start: the write end on the child's stdout and stderr.
  std::function<void()> InChild() const {
    return [end = ends[1]] {
      if (::dup2(end, STDOUT_FILENO) < 0 || ::dup2(end, STDERR_FILENO) < 0) _exit(126);
    };
  }
  void CloseWriting() { Close(ends[1]); }
  // What came, up to the end of the output; for a child that has ended.
  std::string Rest() {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(got));
    return text;
  }
  void CloseReading() { Close(ends[0]); }

  // Reads until count lines came, as `head` does; false when the output ended first or nothing came within quiet.
  bool ReadLines(int count, std::chrono::milliseconds quiet) {
    for (char c = 0; count > 0;) {
      pollfd ready{ends[0], POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(quiet.count())) != 1 || ::read(ends[0], &c, 1) != 1) return false;
      count -= c == '\n';
    }
    return true;
  }

 private:
  static void Close(int& end) {
    if (end >= 0) ::close(end);
    end = -1;
  }
  int ends[2] = {-1, -1};
};

class RunEnds : public DogflowProcess {
 protected:
  // A store of ours at level 1 holding a score, which the save at quit sets back to 0.
  fs::path ScoredStore() {
    const fs::path store = folder / "s.db";
    eng::Store made(store);
    made.SetInt(u"Level", 1);
    made.SetFloat(u"Score", 7.5f);
    made.Save();
    return store;
  }
  // The store was closed as at a run's end: its save at quit made, its lock and -wal gone.
  static void ExpectSavedAtQuit(const fs::path& store) {
    EXPECT_FALSE(fs::exists(store.string() + ".lock"));
    EXPECT_FALSE(fs::exists(store.string() + "-wal"));
    EXPECT_EQ(eng::Store(store).GetFloat(u"Score", -1.0f), 0.0f) << "the save at quit";
  }
};

// As `dogflow --verbose … 2>&1 | head -2`: the output is gone after two lines, the game plays on (a level is
// completed and saved), and a quit ends it as without the pipe.
TEST_F(RunEnds, AnOutputPipeClosedDuringTheRunLeavesThePlayAndItsEnd) {
  const fs::path store = ScoredStore();
  OutputPipe output;
  const pid_t child = Start({"--headless", "--verbose", "--autoplay", "--frames", "1000000", "--seed", "1", "--store",
                             store.string()},
                            "", "", output.InChild());
  output.CloseWriting();
  const bool twoLines = output.ReadLines(2, longestWait);
  output.CloseReading();
  // The next level's dog is made once the level is completed.
  const bool playedOn = WaitFor(child, LogOf(store), dogMade, 2);
  kill(child, SIGTERM);
  EXPECT_EQ(Wait(child), 0);
  ASSERT_TRUE(twoLines);
  ASSERT_TRUE(playedOn) << ReadAll(LogOf(store));
  EXPECT_EQ(eng::Store(store).GetInt(u"Level"), 2);
  ExpectSavedAtQuit(store);
}

// As `dogflow … | true`: the pipe is gone before the summary line, which goes nowhere; the run ends as without it.
TEST_F(RunEnds, AnOutputPipeClosedBeforeTheSummaryLeavesTheRunItsEnd) {
  const fs::path store = ScoredStore();
  OutputPipe output;
  const pid_t child =
      Start({"--headless", "--frames", "60", "--seed", "1", "--store", store.string()}, "", "", output.InChild());
  output.CloseWriting();
  output.CloseReading();
  EXPECT_EQ(Wait(child), 0);
  ExpectSavedAtQuit(store);
}

// A file-size limit that no save, no screenshot and no long log fits in: each write fails as on a full disk and is
// said, and play goes on to its end (a level completed after the log stopped); the save at quit fails too, so the
// program ends with 1 after its summary, the store left as last saved. The output goes to a pipe, which no limit
// cuts.
TEST_F(RunEnds, AWritePastTheFileSizeLimitFailsAsOnAFullDiskAndPlayGoesOn) {
  const fs::path store = ScoredStore();
  const fs::path shot = folder / "shot.png";
  OutputPipe output;
  const pid_t child = Start({"--headless", "--autoplay", "--frames", "1500", "--seed", "1", "--store", store.string(),
                             "--screenshot", shot.string()},
                            "", "", [toPipe = output.InChild()] {
                              toPipe();
                              const rlimit limit{1024, RLIM_INFINITY};
                              if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
                            });
  output.CloseWriting();
  EXPECT_EQ(Wait(child), 1);
  const std::string said = output.Rest();
  const std::string expected[] = {
      "File too large; not saved, the values are kept for the next save",
      LogOf(store).string() + ": the log stops: it cannot be written: File too large",
      "cannot write " + shot.string() + ": File too large",
      "File too large; not saved: the game ends, so the values changed since the last save are lost",
      "frames=1500 ",
      " level=2 completed=1 over=0"};
  for (const std::string& line : expected) EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;
  EXPECT_LE(fs::file_size(LogOf(store)), 1024u);
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".dogflow-shot-")) << entry.path();
  EXPECT_FALSE(fs::exists(shot));
  const eng::Store after(store);
  EXPECT_EQ(after.GetInt(u"Level"), 1);
  EXPECT_EQ(after.GetFloat(u"Score"), 7.5f);
}

// With no frame run, the summary's level is the one the run was to play: the stored one, or --level's.
TEST_F(RunEnds, WithNoFrameRunTheSummaryGivesTheLevelOfTheRun) {
  const fs::path store = folder / "s.db";
  MakeStore(store, 3);
  const Outcome none = Run({"--headless", "--frames", "0", "--store", store.string()});
  EXPECT_EQ(none.code, 0) << none.err;
  EXPECT_NE(none.out.find("frames=0 state=Starting level=3 "), std::string::npos) << none.out;
  const Outcome given = Run({"--headless", "--frames", "0", "--level", "5", "--store", store.string()});
  EXPECT_NE(given.out.find("frames=0 state=Starting level=5 "), std::string::npos) << given.out;
  // A quit signal sent before the program runs, held back until it lets signals in, ends it before its first frame.
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigset_t before;
  ASSERT_EQ(sigprocmask(SIG_BLOCK, &ending, &before), 0);
  const pid_t child = Start({"--headless", "--frames", "1000000", "--store", store.string()});
  sigprocmask(SIG_SETMASK, &before, nullptr);
  kill(child, SIGTERM);
  EXPECT_EQ(Wait(child), 0) << ReadAll(folder / "err");
  EXPECT_NE(ReadAll(folder / "out").find("frames=0 state=Starting level=3 "), std::string::npos)
      << ReadAll(folder / "out");
}

// A default store that cannot be named, or whose path takes no store, is refused as a --store path is: with 2,
// before anything runs, writing nothing.
TEST_F(RunEnds, ARefusedDefaultStoreEndsWithTheCodeOfARefusedValue) {
  const fs::path file = folder / "file";
  std::ofstream(file) << "not a folder\n";
  const fs::path data = folder / "data";
  fs::create_directories(data / "dogflow" / "store.db");
  struct Case {
    const char* what;
    std::optional<fs::path> dataHome;
  };
  const Case cases[] = {
      {"neither HOME nor XDG_DATA_HOME", std::nullopt},
      {"XDG_DATA_HOME naming a file", file},
      {"the default store's path a folder", data},
  };
  const testsupport::EnvironmentVariable home("HOME", nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testsupport::EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome ? c.dataHome->c_str() : nullptr);
    const Outcome outcome = Run({"--headless", "--frames", "5"});
    EXPECT_EQ(outcome.code, 2) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("store"), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(ReadAll(file), "not a folder\n");
  EXPECT_TRUE(fs::is_empty(data / "dogflow" / "store.db"));
}

// A folder that takes no new file (made unchangeable) is named as the folder that refused, whether the store's
// folder was to be made in it or it is the store's folder.
TEST_F(RunEnds, AFolderThatTakesNoNewFileIsNamedAsTheOneThatRefused) {
  const fs::path fixed = folder / "fixed";
  fs::create_directory(fixed);
  if (!SetImmutable(fixed, true)) GTEST_SKIP() << "folders cannot be made unchangeable here";
  const Outcome below = Run({"--headless", "--frames", "5", "--store", (fixed / "k" / "s.db").string()}, "below");
  const Outcome in = Run({"--headless", "--frames", "5", "--store", (fixed / "s.db").string()}, "in");
  SetImmutable(fixed, false);
  const std::string refused = ": the folder " + fixed.string() + " takes no new file";
  EXPECT_EQ(below.code, 1);
  EXPECT_NE(below.err.find("cannot create its folder " + (fixed / "k").string() + refused), std::string::npos)
      << below.err;
  EXPECT_EQ(in.code, 1);
  EXPECT_NE(in.err.find("cannot make its lock file " + (fixed / "s.db.lock").string() + refused), std::string::npos)
      << in.err;
}

// A folder of the check's name beside the store that the game did not make is left as found: one holding a text
// file at the copy's name, and, where the test may give files away (as root), one of another user's.
TEST_F(RunEnds, CheckFoldersTheGameDidNotMakeAreLeftAsFound) {
  const fs::path store = folder / "s.db";
  MakeStore(store, 3);
  const fs::path notes = folder / ".dogflow-check-abcdef";
  fs::create_directory(notes);
  std::ofstream(notes / "s") << "a note of ours\n";
  const fs::path foreign = folder / ".dogflow-check-ghijkl";
  const bool canGiveAway = ::geteuid() == 0;
  if (canGiveAway) {
    fs::create_directory(foreign);
    std::ofstream(foreign / "s", std::ios::binary) << std::string("SQLite format 3\0", 16) << "another user's";
    ASSERT_EQ(::chown(foreign.c_str(), 4242, 4242), 0);
    ASSERT_EQ(::chown((foreign / "s").c_str(), 4242, 4242), 0);
  }
  const Outcome outcome = Run({"--headless", "--frames", "5", "--store", store.string()});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_EQ(ReadAll(notes / "s"), "a note of ours\n");
  if (canGiveAway) {
    EXPECT_TRUE(fs::exists(foreign / "s"));
  }
}

}  // namespace
