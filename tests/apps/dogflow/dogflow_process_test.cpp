// The built program run as a child process: its exit code, its summary line and what it refuses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/store/store.hpp"
#include "tests/apps/dogflow/dogflow_process.hpp"
#include "tests/support/small_disk.hpp"
#include "tests/support/test_support.hpp"

namespace {

using namespace processtest;

// Each case must fail in the same three ways: exit code 2, the option named in the error output,
// and no summary on stdout. The checks after the loop then look for leftovers of all the runs
// together, since most of the cases share one store path.
TEST_F(DogflowProcess, RefusedValuesEndWithTheOptionNamedAndNoRun) {
  const std::string store = (folder / "store.db").string();
  struct Case {
    std::vector<std::string> arguments;
    std::string option;
  };
  // The values are well-formed text that cannot serve: a screenshot path that is a folder, lies in
  // a folder that does not exist or is a device; a store that is empty, a folder, a link to a
  // device, an in-memory name or a URI. The folder "none" must stay unmade, as two cases depend on
  // its absence.
  const std::vector<Case> cases{
      {{"--headless", "--frames", "5", "--store", store, "--screenshot", folder.string()}, "--screenshot"},
      {{"--headless", "--frames", "5", "--store", store, "--screenshot", (folder / "none" / "shot.png").string()},
       "--screenshot"},
      {{"--headless", "--frames", "5", "--store", ""}, "--store"},
      {{"--headless", "--frames", "5", "--store", store, "--editor", (folder / "none").string()}, "--editor"},
      {{"--headless", "--frames", "5", "--store", store, "--screenshot", "/dev/full"}, "--screenshot"},
      {{"--headless", "--frames", "5", "--store", folder.string()}, "--store"},
      {{"--headless", "--frames", "5", "--store", (folder / "null.db").string()}, "--store"},
      {{"--headless", "--frames", "5", "--store", ":memory:"}, "--store"},
      {{"--headless", "--frames", "5", "--store", "file:" + store}, "--store"},
      {{"--headless", "--frames", "5", "--store=file:" + store + "?mode=memory"}, "--store"},
  };
  // The list above holds only the path, so the link can be made here, but it has to exist before
  // the loop. Without it null.db would be an ordinary new store name and the run would be
  // accepted.
  fs::create_symlink("/dev/null", folder / "null.db");
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.arguments);
    EXPECT_EQ(outcome.code, 2) << c.option << ": " << outcome.err;
    // Only the text before the first newline is searched, so an option that turns up further down,
    // in a usage text for example, does not count as being named.
    EXPECT_NE(outcome.err.substr(0, outcome.err.find('\n')).find(c.option), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out.find("frames="), std::string::npos) << c.option << " ran: " << outcome.out;
  }
  EXPECT_FALSE(fs::exists(folder / "none"));
  EXPECT_FALSE(fs::exists(store)) << "a refused run opens no store";
  // Read as a relative path, "file:/x/store.db" begins with a folder called "file:", which would
  // appear in the working directory.
  EXPECT_FALSE(fs::exists("file:")) << "a URI is no folder";
}

TEST_F(DogflowProcess, AnUnknownOptionGetsOneHint) {
  const Outcome outcome = Run({"--bogus"});
  EXPECT_EQ(outcome.code, 2);
  // The whole of stderr is compared, so a second line or a usage text after the hint fails the
  // test.
  EXPECT_EQ(outcome.err, "dogflow: unknown option \"--bogus\" (see dogflow --help)\n");
}

TEST_F(DogflowProcess, EqualsFormRunsAndPrintsTheSummary) {
  const Outcome outcome = Run({"--headless", "--frames=30", "--seed=1", "--store=" + (folder / "s.db").string()});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  // The closing space is part of the match: without it "frames=300" would pass for 30.
  EXPECT_NE(outcome.out.find("frames=30 "), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(" level=1"), std::string::npos) << outcome.out;
}

TEST_F(DogflowProcess, EditorModeRunsTheProjectToolsInTheProjectFolder) {
  const fs::path project = folder / "project";
  MakeProject(project);
  // The line ends are CRLF on purpose. The comparison further down expects the same bytes with
  // only the value changed, so a rewrite that turned them into plain newlines would fail.
  std::ofstream(project / "ProjectSettings" / "EditorSettings.asset", std::ios::binary)
      << "EditorSettings:\r\n  m_ExternalVersionControlSupport: Hidden Meta Files\r\n";
  // No window and no frames: the start-up alone, and the relative store path kept from where the program started.
  const std::string command = "cd '" + folder.string() + "' && '" + program.string() +
                              "' --editor project --store s.db >out 2>err";
  // The shell changes folder first, so "project", "s.db", "out" and "err" are all relative to the
  // test folder. The status is 0 only if the program itself ended with 0; the checks below need
  // its results, hence the assertion.
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(folder / "err");
  // A search with rfind from position 0 can match only at the very start, so nothing may be
  // printed before the summary.
  EXPECT_EQ(ReadAll(folder / "out").rfind("frames=0 ", 0), 0u) << ReadAll(folder / "out");
  EXPECT_TRUE(fs::exists(folder / "s.db"));
  // The store would land here if its relative path were resolved after the program had moved into
  // the project folder.
  EXPECT_FALSE(fs::exists(project / "s.db"));
  EXPECT_TRUE(fs::is_directory(project / "Build"));
  EXPECT_TRUE(fs::exists(project / ".gitignore"));
  EXPECT_EQ(ReadAll(project / "ProjectSettings" / "EditorSettings.asset"),
            "EditorSettings:\r\n  m_ExternalVersionControlSupport: Visible Meta Files\r\n");
  // With --frames it plays as well; an empty project is enough.
  MakeProject(folder / "empty");
  const Outcome played = Run({"--headless", "--frames", "5", "--seed", "1", "--store", (folder / "s2.db").string(),
                              "--editor", (folder / "empty").string()});
  EXPECT_EQ(played.code, 0) << played.err;
  EXPECT_NE(played.out.find("frames=5 "), std::string::npos) << played.out;
  EXPECT_TRUE(fs::is_directory(folder / "empty" / "Build"));
  // Leaving out the first letter lets one search find both "Exception" and "exception".
  EXPECT_EQ(played.err.find("xception"), std::string::npos) << played.err;
  EXPECT_NE(Run({"--help"}).out.find("--editor DIR"), std::string::npos);
  EXPECT_NE(Run({"--help"}).out.find("F8"), std::string::npos) << "the key that ends the editor pause";
}

TEST_F(DogflowProcess, AnEditorStartUpFailureEndsWithOneLineAndAFailingCode) {
  const fs::path outside = folder / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "secret") << "outside text";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    // The path is relative to the project; an empty string means that the case has no such file to
    // check.
    const char* notWritten;  // a file the run must not make from outside text
  };
  // Each entry damages a project that MakeProject has just made. create_symlink throws when the
  // name is taken or its folder is missing, so MakeProject has to make the folders under Assets
  // but leave the names gitignore and Enum.cs free.
  const std::vector<Case> cases{
      {"Build is a file", [](const fs::path& p) { std::ofstream(p / "Build") << "x"; }, ".gitignore"},
      {"the ignore template links outside",
       [&](const fs::path& p) { fs::create_symlink(outside / "secret", p / "Assets/Main/Scripts/Other/Tools/gitignore"); },
       ".gitignore"},
      {"the enumerations link outside",
       [&](const fs::path& p) { fs::create_symlink(outside / "secret", p / "Assets/Main/Scripts/Main/Enum.cs"); },
       "Assets/Main/Scripts/Other/Tools/Enum.txt"},
      {"the settings folder is missing", [](const fs::path& p) { fs::remove_all(p / "ProjectSettings"); }, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own folder, project1 to project4, so the damage done for one case and
    // the files its run wrote cannot affect the next.
    const fs::path project = folder / ("project" + std::to_string(++n));
    MakeProject(project);
    c.spoil(project);
    const Outcome outcome = Run({"--store", (folder / "s.db").string(), "--editor", project.string()});
    EXPECT_NE(outcome.code, 0);
    // Exactly one newline means one message: a second error line or a stack trace would raise the
    // count.
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_NE(outcome.err.find("editor start-up failed"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.err.find("xception"), std::string::npos) << outcome.err;
    if (*c.notWritten) {
      EXPECT_FALSE(fs::exists(project / c.notWritten));
    }
  }
}

TEST_F(DogflowProcess, EditorModeNeverWritesThroughAHardLink) {
  const fs::path project = folder / "project";
  MakeProject(project);
  const fs::path shared = folder / "EditorSettings.asset";
  std::ofstream(shared, std::ios::binary) << "m_ExternalVersionControlSupport: Hidden Meta Files\n";
  // Both names now stand for the same file on disk. Writing into it in place would change the
  // shared copy too, so the new text can reach the project's name alone only if a fresh file takes
  // that name.
  fs::create_hard_link(shared, project / "ProjectSettings" / "EditorSettings.asset");
  const Outcome outcome = Run({"--store", (folder / "s.db").string(), "--editor", project.string()});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_EQ(ReadAll(project / "ProjectSettings" / "EditorSettings.asset"),
            "m_ExternalVersionControlSupport: Visible Meta Files\n");
  EXPECT_EQ(ReadAll(shared), "m_ExternalVersionControlSupport: Hidden Meta Files\n");
}

// Both runs use one store and the second depends on the first. Autoplay completes level 1 and
// leaves level 2 stored; the second run, without autoplay, starts at that 2 and loses. Its
// completed=0 shows that the counts belong to a run and are not read back from the store.
TEST_F(DogflowProcess, TheSummaryCountsTheLevelsOfTheRun) {
  const std::string store = (folder / "s.db").string();
  const Outcome won = Run({"--headless", "--autoplay", "--frames", "2500", "--seed", "1", "--store", store});
  EXPECT_EQ(won.code, 0) << won.err;
  EXPECT_NE(won.out.find(" level=2 completed=1 over=0"), std::string::npos) << won.out;
  const Outcome lost = Run({"--headless", "--frames", "1500", "--seed", "1", "--store", store});
  EXPECT_NE(lost.out.find("state=GameOver level=2 completed=0 over=1"), std::string::npos)
      << "an untouched level overflows, and a new run counts afresh: " << lost.out;
}

TEST_F(DogflowProcess, AnyLevelNumberStartsAndLeavesASmallStore) {
  const fs::path store = folder / "s.db";
  // The second value is the largest 32-bit int. Both runs share the store, so the second also
  // shows that the level given on the command line wins over whatever the first run left there.
  for (const char* level : {"10000000", "2147483647"}) {
    const Outcome outcome = Run({"--headless", "--frames", "30", "--seed", "1", "--store", store.string(), "--level", level});
    EXPECT_EQ(outcome.code, 0) << level << ": " << outcome.err;
    EXPECT_NE(outcome.out.find(std::string(" level=") + level), std::string::npos) << outcome.out;
    // The limit is 65536 bytes for either level. A store that kept even one byte for each level up
    // to 10000000 would be far beyond it.
    EXPECT_LT(fs::file_size(store), 64u * 1024u) << level;
  }
}

TEST_F(DogflowProcess, AStoredLevelBelowOnePlaysLevelOneWithAWarning) {
  const fs::path store = folder / "s.db";
  {
    eng::Store s(store);
    s.SetInt(u"Level", -3);
    s.Save();
  }
  const Outcome outcome = Run({"--headless", "--frames", "30", "--seed", "1", "--store", store.string()});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find(" level=1"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.err.find("playing level 1"), std::string::npos) << outcome.err;
}

// There is no store at first, so play begins at level 1, and a stored 2 shows that the completed
// level had reached the file by the time the game was killed.
TEST_F(DogflowProcess, AKillRightAfterALevelKeepsTheLevel) {
  const fs::path store = folder / "s.db";
  ASSERT_TRUE(KillRightAfterALevel(store)) << ReadAll(folder / "err");
  EXPECT_EQ(eng::Store(store).GetInt(u"Level"), 2);
}

TEST_F(DogflowProcess, EndingSignalsQuitThroughTheQuitPath) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const fs::path store = folder / ("s" + std::to_string(signal) + ".db");
    // The frame count is far more than the test waits for, so it is the signal that ends the run.
    // The dog's line in the log shows that the game is past its start-up before the signal goes
    // out.
    const pid_t child = Start({"--headless", "--frames", "1000000", "--seed", "1", "--store", store.string()});
    const bool started = WaitFor(child, LogOf(store), dogMade);
    kill(child, signal);
    // The child is waited for before the assertion on started. A failed ASSERT leaves the test at
    // once, and in the other order it would leave the game running.
    EXPECT_EQ(Wait(child), 0) << ReadAll(folder / "err");
    ASSERT_TRUE(started);
    EXPECT_NE(ReadAll(folder / "out").find("frames="), std::string::npos);
    // Quit callbacks store the coins.
    EXPECT_TRUE(eng::Store(store).HasKey(u"Coin"));
  }
}

TEST_F(DogflowProcess, AQuitSignalAtTheVeryStartQuitsThroughTheQuitPath) {
  // The signal is sent before the program runs and held back until it lets signals in: the earliest moment one
  // can reach it.
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigset_t before;
  // A blocked signal mask is inherited by a child process and kept when it loads another program.
  // SIGTERM therefore stays pending in the child until the program unblocks it, instead of ending
  // it by the default action.
  ASSERT_EQ(sigprocmask(SIG_BLOCK, &ending, &before), 0);
  const pid_t child = Start({"--headless", "--frames", "1000000", "--seed", "1", "--store",
                             (folder / "s.db").string()});
  // The child has its own copy of the mask by now, so restoring the test's mask does not let the
  // signal through early. Left out, SIGTERM would stay blocked in the test process and in the
  // children of later tests.
  sigprocmask(SIG_SETMASK, &before, nullptr);
  kill(child, SIGTERM);
  EXPECT_EQ(Wait(child), 0) << ReadAll(folder / "err");
  EXPECT_NE(ReadAll(folder / "out").find("frames="), std::string::npos) << ReadAll(folder / "err");
}

// The number after the largest int does not exist, and adding one would overflow. Completing
// 2147483647 must therefore lead to the same level again, both in the summary and in the store,
// while the completion is still counted.
TEST_F(DogflowProcess, TheLargestLevelIsPlayedCompletedAndStoredAsTheLargest) {
  const fs::path store = folder / "s.db";
  const pid_t child = Start({"--headless", "--autoplay", "--frames", "20000", "--seed", "1", "--store",
                             store.string(), "--level", "2147483647"});
  // The next level's dog is made once the level is completed.
  const bool completed = WaitFor(child, LogOf(store), dogMade, 2);
  kill(child, SIGTERM);
  EXPECT_EQ(Wait(child), 0) << ReadAll(folder / "err");
  ASSERT_TRUE(completed) << ReadAll(folder / "err");
  EXPECT_NE(ReadAll(folder / "out").find(" level=2147483647 completed=1 "), std::string::npos)
      << ReadAll(folder / "out");
  EXPECT_EQ(eng::Store(store).GetInt(u"Level"), 2147483647);
}

TEST_F(DogflowProcess, AStoredLevelOutOfTheIntRangePlaysLevelOneWithAWarning) {
  const fs::path store = folder / "s.db";
  {
    eng::Store s(store);
    // The row has to exist before it can be changed: an UPDATE that matches no key succeeds
    // without doing anything, and the run would then play level 1 without a warning.
    s.SetInt(u"Level", 5);
    s.Save();
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  // The value goes in through SQLite directly, whose integers have 64 bits, so 99999999999 is
  // stored whole although it is beyond the int limit of 2147483647.
  EXPECT_EQ(sqlite3_exec(db, "UPDATE store SET value = 99999999999 WHERE key = 'Level'", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const Outcome outcome = Run({"--headless", "--frames", "30", "--seed", "1", "--store", store.string()});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  // The closing space matters here. Cut to its low 32 bits, 99999999999 becomes 1215752191, and "
  // level=1215752191" would match a search that stopped after the 1.
  EXPECT_NE(outcome.out.find(" level=1 "), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.err.find("playing level 1"), std::string::npos) << outcome.err;
}

TEST_F(DogflowProcess, WithoutADisplayNoSystemLibraryLeakIsReported) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + program.string() + "' --frames 5 --store '" +
                              (folder / "s.db").string() + "' >'" + (folder / "out").string() + "' 2>'" +
                              (folder / "err").string() + "'";
  (void)std::system(command.c_str());
  EXPECT_EQ(ReadAll(folder / "err").find("LeakSanitizer"), std::string::npos) << ReadAll(folder / "err");
}

TEST_F(DogflowProcess, ASecondGameOnTheSameStoreIsRefusedInOneLine) {
  const fs::path store = folder / "s.db";
  const pid_t first = Start({"--headless", "--frames", "1000000", "--seed", "1", "--store", store.string()});
  const bool started = WaitFor(first, LogOf(store), dogMade);
  // The suffix keeps this run's output files apart from those of the first game, which is still
  // running and writing to its own.
  const Outcome second = Run({"--headless", "--frames", "30", "--store", store.string()}, "-second");
  kill(first, SIGTERM);
  EXPECT_EQ(Wait(first), 0);
  ASSERT_TRUE(started);
  EXPECT_NE(second.code, 0);
  EXPECT_EQ(second.out, "");
  EXPECT_NE(second.err.find("in use"), std::string::npos) << second.err;
  // The first newline must also be the last character, which means one complete line. For empty
  // output both sides would be npos and agree, so it is the search for "in use" above that rules
  // out silence.
  EXPECT_EQ(second.err.find('\n'), second.err.size() - 1) << second.err;
}

TEST_F(DogflowProcess, TheTerminalShowsInfoOnlyWhenVerboseAndTheLogBesideTheStoreHasAll) {
  const std::string store = (folder / "s.db").string();
  const Outcome quiet = Run({"--headless", "--autoplay", "--frames", "300", "--seed", "1", "--store", store});
  EXPECT_EQ(quiet.code, 0) << quiet.err;
  EXPECT_EQ(quiet.err.find("[Info]"), std::string::npos) << quiet.err;
  // The log has to be read now, because the verbose run below uses the same store and starts the
  // same file again.
  const std::string log = ReadAll(LogOf(store));
  EXPECT_NE(log.find(std::string("[Info] ") + dogMade), std::string::npos) << log;
  const Outcome verbose =
      Run({"--headless", "--autoplay", "--frames", "300", "--seed", "1", "--store", store, "--verbose"});
  EXPECT_EQ(verbose.code, 0) << verbose.err;
  EXPECT_NE(verbose.err.find(std::string("[Info] ") + dogMade), std::string::npos) << verbose.err;
  // This is an exact comparison: after its mark line the log holds just what the verbose terminal
  // showed, with nothing missing, added or left over from the quiet run.
  EXPECT_EQ(ReadAll(LogOf(store)), "dogflow log: each run of the game starts this file again\n" + verbose.err)
      << "each run starts the log afresh, after its mark";
}

// Eight games at once, each on a display of its own, whose server then ends: each game quits through the quit path
// and ends with a quit's exit code, and its store is free for the next game.
TEST_F(DogflowProcess, ALostDisplayQuitsThroughTheQuitPath) {
  constexpr int games = 8;
  for (const int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal);
    std::vector<std::unique_ptr<OwnDisplay>> displays;
    for (int i = 0; i < games; ++i) {
      displays.push_back(std::make_unique<OwnDisplay>());
      if (displays.back()->name.empty()) GTEST_SKIP() << "no Xvfb to run";
    }
    // The tag joins signal and game number, such as "15-0" for SIGTERM and the first game, so no
    // two games in the test share a store or an output file.
    const auto tag = [signal](int i) { return std::to_string(signal) + "-" + std::to_string(i); };
    std::vector<fs::path> stores;
    std::vector<pid_t> children;
    for (int i = 0; i < games; ++i) {
      stores.push_back(folder / ("s" + tag(i) + ".db"));
      children.push_back(Start({"--frames", "1000000", "--seed", "1", "--store", stores[i].string()},
                               displays[i]->name, tag(i)));
    }
    std::vector<bool> started;
    // Every game is waited for before any display is closed, so that all of them are in play when
    // the servers go.
    for (int i = 0; i < games; ++i) started.push_back(WaitFor(children[i], LogOf(stores[i]), dogMade));
    for (const auto& display : displays) display->Close(signal);
    // All the children are collected before the first assertion, so a failure in one game does not
    // leave the others running.
    const std::vector<int> codes = WaitAll(children);
    for (int i = 0; i < games; ++i) {
      SCOPED_TRACE(i);
      const std::string err = ReadAll(folder / ("err" + tag(i)));
      ASSERT_TRUE(started[i]) << err;
      EXPECT_EQ(codes[i], 0) << "a quit's exit code\n" << err;
      EXPECT_NE(ReadAll(folder / ("out" + tag(i))).find("frames="), std::string::npos) << err;
      EXPECT_NE(err.find("display was lost"), std::string::npos) << err;
      EXPECT_TRUE(eng::Store(stores[i]).HasKey(u"Coin")) << "quit callbacks ran and were saved";
      // This run is headless because the display is gone by now. A lock left behind by the lost
      // game would show here as a failing exit code.
      const Outcome next = Run({"--headless", "--frames", "5", "--store", stores[i].string()}, tag(i) + "-next");
      EXPECT_EQ(next.code, 0) << "the store is free once the game is gone: " << next.err;
    }
  }
}

// On a display 720 pixels high the window opens portrait at the size that fits; no sound device's library chatter
// reaches the terminal.
TEST_F(DogflowProcess, TheWindowFitsASmallDisplayAndLibrariesStayQuiet) {
  OwnDisplay display("1280x720x24");
  if (display.name.empty()) GTEST_SKIP() << "no Xvfb to run";
  const fs::path store = folder / "s.db";
  const pid_t child = Start({"--frames", "30", "--seed", "1", "--store", store.string()}, display.name);
  EXPECT_EQ(Wait(child), 0) << ReadAll(folder / "err");
  EXPECT_NE(ReadAll(folder / "out").find("frames=30"), std::string::npos) << ReadAll(folder / "err");
  // The width follows from the height at 9 to 16: 720 * 9 / 16 = 405.
  EXPECT_NE(ReadAll(LogOf(store)).find("window: 405 x 720 in a usable area of 1280 x 720"), std::string::npos)
      << ReadAll(LogOf(store));
  EXPECT_EQ(ReadAll(folder / "err").find("ALSA lib"), std::string::npos) << ReadAll(folder / "err");
}

// The window's placement as the game logs it: its size, the usable area, where it was placed and the frame.
struct Placement {
  int width = 0, height = 0, usableWidth = 0, usableHeight = 0, usableX = 0, usableY = 0, x = 0, y = 0;
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The last placement in the log; false when there is none.
bool LastPlacement(const std::string& log, Placement& p) {
  // The search runs from the end because a log can hold several placements, and the one that
  // counts is the latest.
  const auto at = log.rfind("window: ");
  // sscanf returns how many numbers it read, and only all 12 will do: a line that stops before the
  // frame gives fewer and counts as no placement. The fields may be partly filled when the result
  // is false, so a caller must not use them then.
  return at != std::string::npos &&
         std::sscanf(log.c_str() + at,
                     "window: %d x %d in a usable area of %d x %d at %d, %d; placed at %d, %d in a frame of %d, %d, "
                     "%d, %d",
                     &p.width, &p.height, &p.usableWidth, &p.usableHeight, &p.usableX, &p.usableY, &p.x, &p.y, &p.top,
                     &p.left, &p.bottom, &p.right) == 12;
}

// Under a window manager the frame is read once the window is shown, and window and frame both fit the screen.
TEST_F(DogflowProcess, UnderAWindowManagerTheWindowAndItsFrameFitTheScreen) {
  OwnDisplay display("1280x720x24");
  if (display.name.empty()) GTEST_SKIP() << "no Xvfb to run";
  // Declared after the display, the manager is destroyed before it, so its server is still there
  // while it ends.
  OwnWindowManager manager(display.name, folder);
  if (!manager.Running()) GTEST_SKIP() << "no window manager (openbox) to run";
  const fs::path store = folder / "s.db";
  const pid_t child = Start({"--frames", "120", "--seed", "1", "--store", store.string()}, display.name);
  EXPECT_NE(Wait(child), -1000);
  ASSERT_NE(ReadAll(folder / "out").find("frames=120"), std::string::npos) << ReadAll(folder / "err");
  const std::string log = ReadAll(LogOf(store));
  Placement p;
  ASSERT_TRUE(LastPlacement(log, p)) << log;
  EXPECT_GT(p.top, 0) << "the frame's title bar was read\n" << log;
  EXPECT_GE(p.x - p.left, p.usableX) << log;
  EXPECT_GE(p.y - p.top, p.usableY) << log;
  EXPECT_LE(p.x + p.width + p.right, p.usableX + p.usableWidth) << log;
  EXPECT_LE(p.y + p.height + p.bottom, p.usableY + p.usableHeight) << log;
  EXPECT_EQ(p.height, p.usableHeight - p.top - p.bottom) << "as tall as the screen leaves room for\n" << log;
  // Less than 16 here means that the width is within one pixel of the exact aspect. For a height
  // of 695 the exact width is 390.9: 391 gives 6256 - 6255 = 1 and 390 gives 15, while 389 gives
  // 31 and fails.
  EXPECT_LT(std::abs(p.width * 16 - p.height * 9), 16) << "portrait at the game's aspect\n" << log;
}

// A start refused for want of a display writes nothing: no store, no log, in the folder given or the default one.
TEST_F(DogflowProcess, ARefusedStartLeavesTheStoreFolderEmpty) {
  const fs::path given = folder / "given";
  const fs::path data = folder / "data";
  fs::create_directories(given);
  fs::create_directories(data);
  // The empty string is the run without --store, which falls back to the data folder;
  // XDG_DATA_HOME points that into the test folder, where it can be checked.
  for (const std::string& store : {" --store '" + (given / "s.db").string() + "'", std::string()}) {
    SCOPED_TRACE(store);
    // SDL_VIDEODRIVER is cleared as well, since it can choose a driver that needs no display. The
    // output files lie outside both checked folders, which could not stay empty otherwise.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='" + data.string() +
                                "' '" + program.string() + "' --frames 30" + store + " >'" + (folder / "out").string() +
                                "' 2>'" + (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only for a process that ended by itself, so this has to be settled
    // first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << ReadAll(folder / "err");
    EXPECT_TRUE(fs::is_empty(given));
    EXPECT_TRUE(fs::is_empty(data));
  }
}

TEST_F(DogflowProcess, WithoutADisplayAWindowedRunSaysSoAndEnds) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + program.string() +
                              "' --frames 30 --store '" + (folder / "s.db").string() + "' >'" +
                              (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  const std::string err = ReadAll(folder / "err");
  EXPECT_NE(err.find("there is no display"), std::string::npos) << err;
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  EXPECT_EQ(err.find("XDG_RUNTIME_DIR"), std::string::npos) << err;
}

// An X display number that no server holds: neither its socket nor its lock file is there.
std::string UnheldDisplay() {
  // Counts up from 93 until a number has neither file: with X93's socket or lock present and
  // nothing for 94, the result is ":94".
  for (int number = 93;; ++number)
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
        !fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
      return ":" + std::to_string(number);
}

// A display variable that names no running server is no display: the windowed run says so and ends with 2 at
// once, writing no store and no log, in the folder given or the default one.
TEST_F(DogflowProcess, ADisplayThatDoesNotAnswerIsNoDisplay) {
  const fs::path given = folder / "given";
  const fs::path data = folder / "data";
  fs::create_directories(given);
  fs::create_directories(data);
  const std::string x11 = UnheldDisplay();
  struct Case {
    std::string display;
    std::string wayland;
    std::string said;
  };
  const Case cases[] = {{x11, "", "DISPLAY=" + x11 + " does not answer"},
                        {"", "wayland-93", "WAYLAND_DISPLAY=wayland-93 does not answer"},
                        {x11, "wayland-93", "DISPLAY=" + x11 + " and WAYLAND_DISPLAY=wayland-93 do not answer"}};
  for (const auto& [display, wayland, said] : cases) {
    for (const bool storeGiven : {true, false}) {
      SCOPED_TRACE("DISPLAY=" + display + " WAYLAND_DISPLAY=" + wayland + (storeGiven ? " --store" : ""));
      // The pointer leads into the string passed in, so that string must outlive its use. The
      // loop's bindings refer to the cases array and do; a temporary would leave the pointer
      // dangling.
      const auto setOrUnset = [](const std::string& value) { return value.empty() ? nullptr : value.c_str(); };
      const testsupport::EnvironmentVariable displayVariable("DISPLAY", setOrUnset(display));
      const testsupport::EnvironmentVariable waylandVariable("WAYLAND_DISPLAY", setOrUnset(wayland));
      const testsupport::EnvironmentVariable driver("SDL_VIDEODRIVER", nullptr);
      // A Wayland display name is looked up as a socket in this folder. No wayland-93 is made in
      // the test folder, so nothing can answer, whatever the machine's own session offers.
      const testsupport::EnvironmentVariable runtime("XDG_RUNTIME_DIR", folder.c_str());
      const testsupport::EnvironmentVariable dataHome("XDG_DATA_HOME", data.c_str());
      std::vector<std::string> arguments{"--frames", "1000000"};
      if (storeGiven) arguments.insert(arguments.end(), {"--store", (given / "s.db").string()});
      EXPECT_EQ(Wait(Start(arguments)), 2) << ReadAll(folder / "err");
      const std::string err = ReadAll(folder / "err");
      EXPECT_NE(err.find("there is no display"), std::string::npos) << err;
      EXPECT_NE(err.find(said), std::string::npos) << err;
      EXPECT_TRUE(fs::is_empty(given));
      EXPECT_TRUE(fs::is_empty(data));
    }
  }
}

}  // namespace

namespace {

// The number after " level=" in a summary line, or -1.
int SummaryLevel(const std::string& out) {
  const auto at = out.find(" level=");
  // The 7 skips the length of " level=", and atoi stops at the first character that is no digit: "
  // level=12 completed=3" gives 12.
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 7);
}

}  // namespace

TEST_F(DogflowProcess, AStoreRemovedUnderARunningGameLetsNoSecondGameInAndKeepsTheFirstOnesProgress) {
  const fs::path store = folder / "st.db";
  MakeStore(store, 2);
  const pid_t first =
      Start({"--headless", "--autoplay", "--frames", "1000000", "--seed", "1", "--store", store.string()});
  const bool started = WaitFor(first, LogOf(store), dogMade);
  // Removing an open file takes away only its name; the running game keeps the file itself. A
  // check that looked just at the path would now find it free and let the second game in.
  fs::remove(store);
  const Outcome second =
      Run({"--headless", "--autoplay", "--frames", "4000", "--seed", "1", "--store", store.string()}, "-second");
  // The first game completes a level after the store went (the next level's dog is made), then quits.
  const bool completed = started && WaitFor(first, LogOf(store), dogMade, 2);
  kill(first, SIGTERM);
  const int firstCode = Wait(first);
  ASSERT_TRUE(started) << ReadAll(folder / "err");
  ASSERT_TRUE(completed) << ReadAll(folder / "err");
  EXPECT_EQ(second.code, 1) << second.out << second.err;
  EXPECT_NE(second.err.find("in use"), std::string::npos) << second.err;
  EXPECT_EQ(firstCode, 0) << ReadAll(folder / "err");
  // The game began at level 2 and completed at least one level after the removal, so its summary
  // must be above 2. The store found at the path afterwards has to hold that same number, not an
  // older one.
  const int played = SummaryLevel(ReadAll(folder / "out"));
  EXPECT_GT(played, 2) << ReadAll(folder / "out");
  EXPECT_EQ(eng::Store(store).GetInt(u"Level"), played);
}

TEST_F(DogflowProcess, AFileMovedOverTheRunningStoreIsCheckedBeforeAnyByteIsWritten) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    int code;  // the game's exit code
  };
  const Case cases[] = {
      {"a text file", [](const fs::path& path) { std::ofstream(path) << "9 bytes!\n"; }, 1},
      {"another program's database",
       [](const fs::path& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         // Closing the last connection to a WAL database moves its contents into the main file and
         // removes the side files, so the rename below carries the whole database.
         sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE scores (points INTEGER); INSERT INTO scores VALUES (3)",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       1},
      {"a store of ours at a higher level", [](const fs::path& path) { MakeStore(path, 7); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path store = folder / "st.db";
    // The cases reuse one path. An old log would already contain the dog's line and end the wait
    // too soon, and old side files could be taken for those of the new store. Removing a name that
    // is not there does nothing.
    for (const char* suffix : {"", "-wal", "-shm", ".log"}) fs::remove(store.string() + suffix);
    MakeStore(store, 5);
    const fs::path other = folder / "other.db";
    c.make(other);
    const std::string before = ReadAll(other);
    const pid_t child = Start({"--headless", "--frames", "1000000", "--seed", "1", "--store", store.string()});
    const bool started = WaitFor(child, LogOf(store), dogMade);
    // The move comes after the start and before the signal: the game has opened its own store by
    // then, and its save on quitting is what meets the other file.
    fs::rename(other, store);
    kill(child, SIGTERM);
    EXPECT_EQ(Wait(child), c.code) << ReadAll(folder / "err");
    ASSERT_TRUE(started) << ReadAll(folder / "err");
    EXPECT_NE(ReadAll(folder / "out").find("frames="), std::string::npos) << "the summary comes out";
    if (c.code != 0) {
      EXPECT_EQ(ReadAll(store), before);
      EXPECT_NE(ReadAll(folder / "err").find("not saved"), std::string::npos) << ReadAll(folder / "err");
    } else {
      // The game was playing level 5 and the file that took the store's place holds 7; the higher
      // number has to survive the save.
      EXPECT_EQ(eng::Store(store).GetInt(u"Level"), 7) << "never lowered";
    }
  }
}

TEST_F(DogflowProcess, TheLogIsNeverWrittenThroughALinkAndEachStoreHasItsOwn) {
  const fs::path precious = folder / "precious.txt";
  std::ofstream(precious) << "keep me\n";
  const fs::path linked = folder / "s.db";
  // The link waits at the log's own path, so opening that path for writing in the plain way would
  // empty the precious file. The run is still expected to end with 0: a log that cannot be written
  // is reported but does not stop the game.
  fs::create_symlink(precious, LogOf(linked));
  const Outcome outcome = Run({"--headless", "--frames", "30", "--seed", "1", "--store", linked.string()});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_EQ(ReadAll(precious), "keep me\n");
  EXPECT_NE(outcome.err.find("cannot write the log file"), std::string::npos) << outcome.err;

  // A second store in the folder does not cut the first one's log while it runs.
  const fs::path first = folder / "a.db";
  const pid_t child = Start({"--headless", "--frames", "1000000", "--seed", "1", "--store", first.string()});
  const bool started = WaitFor(child, LogOf(first), dogMade);
  const Outcome second = Run({"--headless", "--frames", "30", "--seed", "1", "--store", (folder / "b.db").string()}, "-b");
  // The first log is read while its game still runs and after the second run has ended, so lines
  // lost to the second run would be missing here.
  const std::string firstLog = ReadAll(LogOf(first));
  kill(child, SIGTERM);
  EXPECT_EQ(Wait(child), 0);
  ASSERT_TRUE(started);
  EXPECT_EQ(second.code, 0) << second.err;
  EXPECT_NE(firstLog.find(dogMade), std::string::npos) << firstLog;
  EXPECT_NE(ReadAll(LogOf(folder / "b.db")).find(dogMade), std::string::npos);
}

TEST_F(DogflowProcess, AScreenshotOnAFullDiskLeavesNoFileSaysSoOnceAndFails) {
  testsupport::SmallDisk disk(64 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  disk.Fill();
  const fs::path shot = disk.Folder() / "shot.png";
  // The store stays in the test folder, off the full disk, so the screenshot is the one thing that
  // cannot be written.
  const Outcome outcome = Run({"--headless", "--frames", "5", "--seed", "1", "--store", (folder / "s.db").string(),
                               "--screenshot", shot.string()});
  EXPECT_EQ(outcome.code, 1) << outcome.err;
  EXPECT_NE(outcome.out.find("frames=5"), std::string::npos) << "the summary still comes out";
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(disk.Folder())) left.push_back(entry.path().filename().string());
  // Only the file that fills the disk may remain, which rules out a temporary file under another
  // name as well as a cut-off shot.png.
  EXPECT_EQ(left, std::vector<std::string>{"filler"});
  std::size_t errors = 0;
  for (auto at = outcome.err.find("[Error]"); at != std::string::npos; at = outcome.err.find("[Error]", at + 1))
    ++errors;
  EXPECT_EQ(errors, 1u) << outcome.err;
  EXPECT_NE(outcome.err.find("shot.png: the disk is full"), std::string::npos) << outcome.err;
}

TEST_F(DogflowProcess, AStoreNameTooLongForTheFilesBesideItIsARefusedValue) {
  // A name of 250 bytes fits the usual limit of 255 by itself, which leaves five for an ending.
  // The refusal thus rests on the longer names of the files beside the store.
  const Outcome outcome =
      Run({"--headless", "--frames", "5", "--store", (folder / std::string(250, 'n')).string()});
  EXPECT_EQ(outcome.code, 2) << outcome.err;
  EXPECT_EQ(outcome.out, "");
  EXPECT_FALSE(fs::exists(folder / std::string(250, 'n')));
}

TEST_F(DogflowProcess, StoreFilesMadeImmutableDuringARunEndItWithAnErrorAndTheSummary) {
  const fs::path store = folder / "st.db";
  const pid_t child = Start({"--headless", "--frames", "1000000", "--seed", "1", "--store", store.string()});
  const bool started = WaitFor(child, LogOf(store), dogMade);
  // Only the files whose flag was really set are listed, so exactly those are released later and
  // the count tells whether the test could do its work.
  std::vector<fs::path> fixed;
  // The WAL index lives in the game's memory: there is no -shm whose mapped pages could fault.
  for (const char* suffix : {"", "-wal"})
    if (SetImmutable(store.string() + suffix, true)) fixed.push_back(store.string() + suffix);
  kill(child, SIGTERM);
  const int code = Wait(child);
  // The flag comes off before any assertion or skip can leave the test, since an immutable file
  // cannot be deleted and would stay behind in the test folder.
  for (const fs::path& file : fixed) SetImmutable(file, false);
  ASSERT_TRUE(started) << ReadAll(folder / "err");
  EXPECT_FALSE(fs::exists(store.string() + "-shm"));
  if (fixed.size() != 2) GTEST_SKIP() << "files cannot be made immutable here";
  EXPECT_EQ(code, 1) << ReadAll(folder / "err");
  EXPECT_NE(ReadAll(folder / "out").find("frames="), std::string::npos);
  EXPECT_NE(ReadAll(folder / "err").find("not saved"), std::string::npos) << ReadAll(folder / "err");
}
