// The built program run as a child process: its exit code, its summary line and what it refuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/store.hpp"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DogflowProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    program = DOGFLOW_BINARY;  // the build names the program
    folder = fs::temp_directory_path() / ("dogflow-process-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  Outcome Run(const std::vector<std::string>& arguments) {
    std::string command = "'" + program.string() + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " >'" + (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadAll(folder / "out");
    outcome.err = ReadAll(folder / "err");
    return outcome;
  }

  fs::path program;
  fs::path folder;
};

TEST_F(DogflowProcess, RefusedValuesEndWithTheOptionNamedAndNoRun) {
  const std::string store = (folder / "store.db").string();
  struct Case {
    std::vector<std::string> arguments;
    std::string option;
  };
  const std::vector<Case> cases{
      {{"--headless", "--frames", "5", "--store", store, "--screenshot", folder.string()}, "--screenshot"},
      {{"--headless", "--frames", "5", "--store", store, "--screenshot", (folder / "none" / "shot.png").string()},
       "--screenshot"},
      {{"--headless", "--frames", "5", "--store", ""}, "--store"},
      {{"--headless", "--frames", "5", "--store", store, "--editor", (folder / "none").string()}, "--editor"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.arguments);
    EXPECT_EQ(outcome.code, 2) << c.option << ": " << outcome.err;
    EXPECT_NE(outcome.err.substr(0, outcome.err.find('\n')).find(c.option), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out.find("frames="), std::string::npos) << c.option << " ran: " << outcome.out;
  }
  EXPECT_FALSE(fs::exists(folder / "none"));
}

TEST_F(DogflowProcess, EqualsFormRunsAndPrintsTheSummary) {
  const Outcome outcome = Run({"--headless", "--frames=30", "--seed=1", "--store=" + (folder / "s.db").string()});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("frames=30 "), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(" level=1"), std::string::npos) << outcome.out;
}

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
  for (const char* level : {"10000000", "2147483647"}) {
    const Outcome outcome = Run({"--headless", "--frames", "30", "--seed", "1", "--store", store.string(), "--level", level});
    EXPECT_EQ(outcome.code, 0) << level << ": " << outcome.err;
    EXPECT_NE(outcome.out.find(std::string(" level=") + level), std::string::npos) << outcome.out;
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

}  // namespace
