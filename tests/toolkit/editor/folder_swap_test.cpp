// The built dogflow started in editor mode again and again while the swapper exchanges one project folder with a
// link to a folder outside: nothing outside changes and no outside text comes into the project.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_support.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMark = "OUTSIDE";  // in every outside file, in no project file
constexpr int kStarts = 60;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Runs program with arguments in folder, its output into out; its exit code, or 128 + the signal. A run still going
// after a minute is killed.
int RunIn(const std::vector<std::string>& arguments, const fs::path& folder, const fs::path& out) {
  const pid_t child = fork();
  if (child == 0) {
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0 || chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
    if (waited == 60000) kill(child, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The swapper exchanging a and b (names in folder) until it is stopped, at most two minutes.
class Swapper {
 public:
  Swapper(const fs::path& folder, const std::string& a, const std::string& b) {
    int ready[2];
    if (pipe(ready) != 0) return;
    child = fork();
    if (child == 0) {
      if (dup2(ready[1], 1) < 0 || chdir(folder.c_str()) != 0) _exit(126);
      execl(FOLDER_SWAPPER, FOLDER_SWAPPER, a.c_str(), b.c_str(), "120", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    char said[16] = {};
    started = read(ready[0], said, sizeof said - 1) > 0 && std::string(said) == "swapping\n";
    close(ready[0]);
  }
  ~Swapper() {
    if (child <= 0) return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
  }
  bool started = false;

 private:
  pid_t child = -1;
};

class FolderSwapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("dogflow-swap-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    project = root / "project";
    outside = root / "outside";
    for (const char* sub : {"ProjectSettings", "Assets/Main/Scripts/Other/Tools", "Assets/Main/Scripts/Main"})
      fs::create_directories(project / sub);
    Write(project / "ProjectSettings/EditorSettings.asset", "m_ExternalVersionControlSupport: Visible Meta Files\n");
    Write(project / "Assets/Main/Scripts/Other/Tools/gitignore", "Library/\n");
    Write(project / "Assets/Main/Scripts/Main/Enum.cs", "public enum Inside { A, B }\n");
  }
  void TearDown() override { fs::remove_all(root); }

  // Swaps the project folder at path with a link to outside, which holds outsideFiles, and starts the program
  // kStarts times, each after reset. Counts the starts that changed outside (which is then put back) and those
  // that brought outside text into the watched files (which lie beside the swapped folder, so that reading them
  // races with nothing).
  void Race(const std::string& path, const std::map<std::string, std::string>& outsideFiles,
            const std::vector<std::string>& watched, const std::function<void(int)>& reset) {
    const auto putBack = [&] {
      fs::remove_all(outside);
      fs::create_directories(outside);
      for (const auto& [name, text] : outsideFiles) Write(outside / name, text);
    };
    putBack();
    const auto before = testsupport::FolderContents(outside);
    const fs::path folder = (project / path).parent_path();
    const std::string name = (project / path).filename().string();
    fs::create_directory_symlink(outside, folder / (name + ".link"));
    int refused = 0;
    std::string wroteOutside;
    std::string readOutside;
    {
      Swapper swapper(folder, name, name + ".link");
      ASSERT_TRUE(swapper.started);
      for (int start = 0; start < kStarts; ++start) {
        reset(start);
        const int code = RunIn({DOGFLOW_BINARY, "--editor", "project", "--store", "s.db"}, root, root / "log");
        const std::string log = Read(root / "log");
        ASSERT_TRUE(code == 0 || (code == 1 && log.find("editor start-up failed") != std::string::npos))
            << "start " << start << " ended with " << code << ": " << log;
        ASSERT_EQ(log.find("Sanitizer"), std::string::npos) << log;
        if (code == 1) ++refused;
        if (testsupport::FolderContents(outside) != before) {
          wroteOutside += " " + std::to_string(start);
          putBack();
        }
        for (const std::string& file : watched)
          if (Read(project / file).find(kMark) != std::string::npos)
            readOutside += " " + std::to_string(start) + " (" + file + ")";
      }
    }
    EXPECT_EQ(wroteOutside, "") << "the starts that changed the outside folder";
    EXPECT_EQ(readOutside, "") << "the starts that read outside text in";
    EXPECT_GT(refused, 0) << "the swap never met a start: no race was run";
  }

  fs::path root;
  fs::path project;
  fs::path outside;
};

TEST_F(FolderSwapTest, TheToolsFolderSwappedForALinkOutside) {
  Race("Assets/Main/Scripts/Other/Tools",
       {{"gitignore", std::string(kMark) + "/\n"}, {"Enum.txt", kMark}, {"ExtEnum.cs", kMark}}, {".gitignore"},
       [&](int start) {
         // New enumerations each time, so every start writes into the tools folder; every other start a new
         // ignore list too, and the others meet fewer refusals before they write.
         if (start % 2 == 0) fs::remove(project / ".gitignore");
         Write(project / "Assets/Main/Scripts/Main/Enum.cs", "public enum Inside { A" + std::to_string(start) + " }\n");
       });
}

TEST_F(FolderSwapTest, TheEnumerationsFolderSwappedForALinkOutside) {
  const std::string tools = "Assets/Main/Scripts/Other/Tools/";
  Race("Assets/Main/Scripts/Main", {{"Enum.cs", "public enum " + std::string(kMark) + " { X }\n"}},
       {tools + "Enum.txt", tools + "ExtEnum.cs"}, [&](int) {
         // Without the saved copy every start reads the enumerations and writes both files anew.
         fs::remove(project / (tools + "Enum.txt"));
         fs::remove(project / (tools + "ExtEnum.cs"));
       });
}

}  // namespace
