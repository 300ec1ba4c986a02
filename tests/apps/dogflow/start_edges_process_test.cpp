// The edges of a start as the built program meets them: standard streams it was started without, a default store
// named by a relative HOME under --editor, an editor folder without a folder its tools need, and the tests' own
// environment variable.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/store.hpp"
#include "tests/apps/dogflow/dogflow_process.hpp"
#include "tests/support/test_support.hpp"

namespace {

using namespace processtest;

class StartEdges : public DogflowProcess {
 protected:
  // The exit code of a shell command line run in the test's folder, or -1 when it did not exit.
  int Shell(const std::string& line) {
    const int status = std::system(("cd '" + folder.string() + "' && " + line).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Program() const { return "'" + program.string() + "'"; }
};

// Started with standard input, output and error closed, the game runs with them on /dev/null: no file of the store
// takes descriptors 0–2, so neither the summary nor a log line lands in one, and the next start plays on.
TEST_F(StartEdges, ClosedStandardStreamsLeaveTheStoreIntact) {
  for (const char* verbose : {"", " --verbose"}) {
    SCOPED_TRACE(verbose);
    const fs::path store = folder / "s.db";
    {
      eng::Store made(store);
      made.SetInt(u"Level", 3);
      made.SetString(u"ProcessTestMark", u"kept");
      made.Save();
    }
    EXPECT_EQ(Shell(Program() + " --headless --frames 30 --seed 1 --store s.db" + verbose + " <&- >&- 2>&-"), 0);
    const Outcome next = Run({"--headless", "--frames", "30", "--seed", "1", "--store", store.string()});
    EXPECT_EQ(next.code, 0) << next.err;
    EXPECT_NE(next.out.find(" level=3 "), std::string::npos) << next.out;
    EXPECT_EQ(eng::Store(store).GetString(u"ProcessTestMark"), u"kept");
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

// Under --editor a relative HOME (without XDG_DATA_HOME) names the default store from the folder the program
// started in, for the start's check and for the run alike: the run plays that store, and a screenshot naming it is
// refused with 2 and leaves it as it was.
TEST_F(StartEdges, UnderTheEditorARelativeHomeNamesOneDefaultStore) {
  MakeProject(folder / "project");
  const fs::path store = folder / "home/.local/share/dogflow/store.db";
  fs::create_directories(store.parent_path());
  MakeStore(store, 3);
  const std::string start = "env -u XDG_DATA_HOME HOME=home " + Program() + " --editor project --headless --seed 1";
  ASSERT_EQ(Shell(start + " --frames 30 >out 2>err"), 0) << ReadAll(folder / "err");
  EXPECT_NE(ReadAll(folder / "out").find(" level=3 "), std::string::npos) << ReadAll(folder / "out");
  EXPECT_FALSE(fs::exists(folder / "project/home")) << "a second default store inside the project";
  for (const std::string& shot : {std::string("home/.local/share/dogflow/store.db"), store.string()}) {
    SCOPED_TRACE(shot);
    EXPECT_EQ(Shell(start + " --frames 5 --screenshot '" + shot + "' >out 2>err"), 2) << ReadAll(folder / "err");
    EXPECT_NE(ReadAll(folder / "err").find("--screenshot"), std::string::npos) << ReadAll(folder / "err");
    EXPECT_EQ(eng::Store(store).GetInt(u"Level"), 3);
  }
}

// An editor folder without one of the folders its tools work in ends the run with its summary, one line naming the
// missing folder and code 1, and is left byte for byte as it was.
TEST_F(StartEdges, AnEditorFolderWithoutAToolsFolderIsLeftAsItWas) {
  for (const char* missing : {"ProjectSettings", "Assets/Main/Scripts/Main", "Assets/Main/Scripts/Other/Tools"}) {
    SCOPED_TRACE(missing);
    const fs::path project = folder / "project";
    MakeProject(project);
    std::ofstream(project / "ProjectSettings/EditorSettings.asset") << "m_ExternalVersionControlSupport: Hidden\n";
    std::ofstream(project / "Assets/Main/Scripts/Main/Enum.cs") << "public enum Nzp { N, Z, P }\n";
    std::ofstream(project / "Assets/Main/Scripts/Other/Tools/gitignore") << "Library/\n";
    fs::remove_all(project / missing);
    const auto before = testsupport::FolderContents(project);
    const Outcome outcome = Run({"--store", (folder / "s.db").string(), "--editor", project.string()});
    EXPECT_EQ(outcome.code, 1) << outcome.err;
    EXPECT_EQ(outcome.out.rfind("frames=0 state=Starting ", 0), 0u) << outcome.out;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_NE(outcome.err.find("editor start-up failed"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find(std::string(" ") + missing + "/ "), std::string::npos) << outcome.err;
    EXPECT_EQ(testsupport::FolderContents(project), before);
    fs::remove_all(project);
  }
}

// The player's program reads no test hook: with any of the tests' hooks asked for, it plays as without one.
TEST_F(StartEdges, ThePlayersProgramPlaysAsWithoutATestHook) {
  for (const char* hook : {"fault", "fault-once-display-hangs-up", "slow-frame", "slow-quit-save", "stack-overflow",
                           "summary-throws"}) {
    SCOPED_TRACE(hook);
    const testsupport::EnvironmentVariable asked("DOGFLOW_TEST_HOOK", hook);
    const fs::path store = folder / (std::string(hook) + ".db");
    const int code = Wait(Start({"--headless", "--frames", "30", "--seed", "1", "--store", store.string()}, "", hook));
    EXPECT_EQ(code, 0) << ReadAll(folder / ("err" + std::string(hook)));
    EXPECT_NE(ReadAll(folder / ("out" + std::string(hook))).find("frames=30 "), std::string::npos);
    EXPECT_EQ(ReadAll(folder / ("err" + std::string(hook))), "");
  }
}

}  // namespace
