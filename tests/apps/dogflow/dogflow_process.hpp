#pragma once
// The built program run as a child process by the process tests: its exit code, its output, waits on what it
// writes, and the files it is given.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/store.hpp"

namespace processtest {

namespace fs = std::filesystem;

// What the game logs when it makes a level's dog, at the start of each level.
constexpr const char* dogMade = "生成狗";

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

// The log of the store at store, beside it.
inline fs::path LogOf(const fs::path& store) { return store.string() + ".log"; }

inline std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// How long a wait on a child goes on: a bound only a run that hangs reaches, however loaded the machine.
constexpr std::chrono::minutes longestWait{5};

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

  // Runs the program to its end; its output goes to the files out and err, named with tag after them.
  Outcome Run(const std::vector<std::string>& arguments, const std::string& tag = "") {
    std::string command = "'" + program.string() + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " >'" + (folder / ("out" + tag)).string() + "' 2>'" + (folder / ("err" + tag)).string() + "'";
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadAll(folder / ("out" + tag));
    outcome.err = ReadAll(folder / ("err" + tag));
    return outcome;
  }

  // Starts the program in the background, its output going to the files out and err, named with tag after them; on
  // the X display given. inChild, when given, runs in the child last before the program: to change what it inherits
  // (its output, its limits).
  pid_t Start(const std::vector<std::string>& arguments, const std::string& display = "", const std::string& tag = "",
              const std::function<void()>& inChild = {}) {
    const pid_t child = fork();
    if (child != 0) return child;
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    const int out = ::open((folder / ("out" + tag)).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((folder / ("err" + tag)).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    if (inChild) inChild();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }

  // Waits until the file holds text at least count times; false when the child ended first or after longestWait.
  static bool WaitFor(pid_t child, const fs::path& file, const std::string& text, int count = 1) {
    for (const auto deadline = std::chrono::steady_clock::now() + longestWait;
         std::chrono::steady_clock::now() < deadline;) {
      const std::string content = ReadAll(file);
      int seen = 0;
      for (auto at = content.find(text); at != std::string::npos; at = content.find(text, at + text.size())) ++seen;
      if (seen >= count) return true;
      int status = 0;
      if (waitpid(child, &status, WNOHANG) == child) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // The exit code of each child, or -signal when a signal ended it; children still running after longestWait are
  // killed and give -1000, so a hung run fails its test instead of outliving it.
  static std::vector<int> WaitAll(const std::vector<pid_t>& children) {
    std::vector<int> codes(children.size(), -1000);
    std::vector<bool> ended(children.size(), false);
    std::size_t left = children.size();
    for (const auto deadline = std::chrono::steady_clock::now() + longestWait;
         left > 0 && std::chrono::steady_clock::now() < deadline;) {
      for (std::size_t i = 0; i < children.size(); ++i) {
        if (ended[i]) continue;
        int status = 0;
        const pid_t got = waitpid(children[i], &status, WNOHANG);
        if (got == 0) continue;
        if (got == children[i]) codes[i] = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        ended[i] = true;
        --left;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (ended[i]) continue;
      kill(children[i], SIGKILL);
      waitpid(children[i], nullptr, 0);
    }
    return codes;
  }
  static int Wait(pid_t child) { return WaitAll({child}).front(); }

  // Plays on store until a level is completed (and saved), then ends the game with SIGKILL; false when the level
  // was not completed.
  bool KillRightAfterALevel(const fs::path& store) {
    const pid_t child =
        Start({"--headless", "--autoplay", "--frames", "100000", "--seed", "1", "--store", store.string()});
    // The next level's dog is made once the level is completed.
    const bool completed = WaitFor(child, LogOf(store), dogMade, 2);
    kill(child, SIGKILL);
    EXPECT_EQ(Wait(child), -SIGKILL);
    return completed;
  }

  fs::path program;
  fs::path folder;
};

// A store of ours at path holding Level.
inline void MakeStore(const fs::path& path, int level) {
  eng::Store store(path);
  store.SetInt(u"Level", level);
  store.Save();
}

// The folders of a project that the editor's start-up reads from, empty.
inline void MakeProject(const fs::path& project) {
  for (const char* sub : {"ProjectSettings", "Assets/Main/Scripts/Other/Tools", "Assets/Main/Scripts/Main"})
    fs::create_directories(project / sub);
}

// Sets or clears the immutable flag of file; false when the file system or the rights refuse it.
inline bool SetImmutable(const fs::path& file, bool on) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

// An X server of the test's own, on a free display with a screen of the size given; none when Xvfb cannot be run.
struct OwnDisplay {
  pid_t server = -1;
  std::string name;

  explicit OwnDisplay(const char* screen = "640x1024x24") {
    int fds[2];
    if (pipe(fds) != 0) return;
    server = fork();
    if (server == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      // -noreset: when its last client goes (a probe of the display), the server would start again and die
      // writing its number to the closed pipe.
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // The server writes its number and the line's end apart: the pipe stays open until the line is whole, since
    // a server whose second write finds it closed dies at once ("Cannot write display number").
    std::string line;
    for (char c = 0; server > 0 && c != '\n';) {
      const ssize_t got = read(fds[0], &c, 1);
      if (got < 0 && errno == EINTR) continue;
      if (got != 1) {
        line.clear();  // the server ended before it was ready
        break;
      }
      if (c != '\n') line += c;
    }
    close(fds[0]);
    if (!line.empty()) name = ":" + line;
  }
  ~OwnDisplay() {
    Close();
    if (kept >= 0) close(kept);
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;
  // A signal ends the server: SIGTERM shuts it down, SIGKILL breaks every connection. Its number stays taken until
  // the display goes, so a game still starting on it finds no server there, never another test's.
  void Close(int signal = SIGTERM) {
    if (server <= 0) return;
    kill(server, signal);
    waitpid(server, nullptr, 0);
    server = -1;
    KeepTheNumber();
  }

 private:
  // Binds the server's abstract socket name without listening: a server choosing its number finds it taken, and a
  // client connecting there is refused.
  void KeepTheNumber() {
    if (name.size() < 2 || kept >= 0) return;
    kept = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (kept < 0) return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + name.substr(1);
    path.copy(address.sun_path + 1, sizeof address.sun_path - 2);
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    if (bind(kept, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
      close(kept);
      kept = -1;
    }
  }

  int kept = -1;  // the socket keeping the number
};

// A window manager of the test's own (openbox) on the display given, managing it once made; none when it cannot be
// run. It runs its start-up command once it manages the display: that command makes a file in folder, which is
// waited for.
struct OwnWindowManager {
  pid_t manager = -1;

  OwnWindowManager(const std::string& display, const fs::path& folder) {
    const fs::path ready = folder / ("window-manager-ready" + display);
    manager = fork();
    if (manager == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      const int quiet = ::open("/dev/null", O_WRONLY);
      if (quiet >= 0) {
        dup2(quiet, 1);
        dup2(quiet, 2);
      }
      const std::string startup = "touch '" + ready.string() + "'";
      execlp("openbox", "openbox", "--sm-disable", "--startup", startup.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (const auto deadline = std::chrono::steady_clock::now() + longestWait;
         manager > 0 && !fs::exists(ready); std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
      if (waitpid(manager, nullptr, WNOHANG) == manager || std::chrono::steady_clock::now() > deadline) Close();
    }
  }
  ~OwnWindowManager() { Close(); }
  OwnWindowManager(const OwnWindowManager&) = delete;
  OwnWindowManager& operator=(const OwnWindowManager&) = delete;
  bool Running() const { return manager > 0; }
  // Ends the manager, or reaps it where it ended with its display.
  void Close() {
    if (manager <= 0) return;
    kill(manager, SIGTERM);
    waitpid(manager, nullptr, 0);
    manager = -1;
  }
};

}  // namespace processtest
