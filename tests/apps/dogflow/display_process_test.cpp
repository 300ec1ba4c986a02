// A windowed game whose X server dies at any moment of its start, or stops answering under it: the game ends in its
// own words, never with a crash, and a game that got as far as its store leaves it saved and free.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/store.hpp"
#include "tests/apps/dogflow/dogflow_process.hpp"
#include "tests/support/test_support.hpp"

namespace {

using namespace processtest;

// Whether the child has loaded the OpenGL library: from then until the window is placed, the GL driver is making
// the window.
bool LoadedOpenGl(pid_t child) {
  return ReadAll("/proc/" + std::to_string(child) + "/maps").find("/libGL.so.") != std::string::npos;
}

// Whether the game's error output holds words of Xlib's own (its fatal error's lines and warnings).
bool XlibSpoke(const std::string& err) {
  for (const char* words : {"XIO:", "X connection to", "Xlib:"})
    if (err.find(words) != std::string::npos) return true;
  return false;
}

class DisplayProcess : public DogflowProcess {
 protected:
  // Stops the child and waits until it stands still; false when it ended first.
  static bool Freeze(pid_t child) {
    kill(child, SIGSTOP);
    const fs::path stat = "/proc/" + std::to_string(child) + "/stat";
    for (const auto deadline = std::chrono::steady_clock::now() + longestWait;
         std::chrono::steady_clock::now() < deadline;) {
      const std::string line = ReadAll(stat);
      const auto state = line.rfind(") ");
      if (state == std::string::npos || line[state + 2] == 'Z') return false;
      if (line[state + 2] == 'T') return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
};

struct Game {
  std::unique_ptr<OwnDisplay> display;
  fs::path folder;  // holds nothing but what the game writes: its store and the files beside it
  fs::path store;
  pid_t child = -1;
};

// Sixteen games at once, each on a display of its own, each stopped at another moment of its first second, its
// server killed while it stands still and the game let go on. Each ends as a refusal (its display does not answer:
// exit code 2, nothing written) or through the lost-display path (its summary, its store saved and free for the next
// start), never with a crash. The moments the GL driver spends making the window (from the OpenGL library's loading
// to the window's placement) are left out, the server killed right after them instead: the system's driver, losing
// its server in the middle of its own start-up, reads the answers it never got.
TEST_F(DisplayProcess, ADisplayKilledAtAnyMomentOfTheStartEndsTheGameInItsOwnWords) {
  constexpr int games = 16;
  constexpr auto spread = std::chrono::milliseconds(4);
  // X11 only, and no chatter of a Wayland library looking for a compositor once X11 is gone.
  const testsupport::EnvironmentVariable wayland("WAYLAND_DISPLAY", nullptr);
  const testsupport::EnvironmentVariable driver("SDL_VIDEODRIVER", nullptr);
  const testsupport::EnvironmentVariable runtime("XDG_RUNTIME_DIR", folder.c_str());
  std::vector<Game> list(games);
  for (int i = 0; i < games; ++i) {
    list[i].display = std::make_unique<OwnDisplay>();
    if (list[i].display->name.empty()) GTEST_SKIP() << "no Xvfb to run";
    list[i].folder = folder / ("game" + std::to_string(i));
    fs::create_directories(list[i].folder);
    list[i].store = list[i].folder / "s.db";
  }
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < games; ++i)
    list[i].child = Start({"--frames", "1000000", "--seed", "1", "--store", list[i].store.string()},
                          list[i].display->name, std::to_string(i));
  for (int i = 0; i < games; ++i) {
    Game& game = list[i];
    // Only spreads the moments, closer together early on, where the steps are short: every moment must end well.
    std::this_thread::sleep_until(started + i * i * spread);
    if (!Freeze(game.child)) continue;
    if (LoadedOpenGl(game.child) && ReadAll(LogOf(game.store)).find("window: ") == std::string::npos) {
      kill(game.child, SIGCONT);
      WaitFor(game.child, LogOf(game.store), "window: ");
      game.display->Close(SIGKILL);
      continue;
    }
    game.display->Close(SIGKILL);
    kill(game.child, SIGCONT);
  }
  std::vector<pid_t> children;
  for (const Game& game : list) children.push_back(game.child);
  const std::vector<int> codes = WaitAll(children);
  for (int i = 0; i < games; ++i) {
    SCOPED_TRACE(i);
    const Game& game = list[i];
    const std::string err = ReadAll(folder / ("err" + std::to_string(i)));
    EXPECT_NE(codes[i], -1000) << "still running after its display was gone\n" << err;
    EXPECT_GE(codes[i], 0) << "ended by a signal\n" << err;
    if (codes[i] < 0) continue;
    EXPECT_FALSE(XlibSpoke(err)) << err;
    if (err.find("there is no display") != std::string::npos) {
      EXPECT_EQ(codes[i], 2) << err;
      EXPECT_NE(err.find("DISPLAY=" + game.display->name + " does not answer"), std::string::npos) << err;
      EXPECT_TRUE(fs::is_empty(game.folder)) << "a refused start writes nothing";
      continue;
    }
    // Its exit code is left alone: the leak checker of a sanitizer build counts what the system's libraries
    // leave behind at a windowed exit.
    const std::string out = ReadAll(folder / ("out" + std::to_string(i)));
    const auto frames = out.find("frames=");
    EXPECT_NE(frames, std::string::npos) << err;
    EXPECT_NE(err.find("display was lost"), std::string::npos) << err;
    // The game's state is stored from its first frame on; a display lost while the window was made runs none.
    if (frames != std::string::npos && std::atoi(out.c_str() + frames + 7) > 0) {
      EXPECT_TRUE(eng::Store(game.store).HasKey(u"Coin")) << "quit callbacks ran and were saved";
    }
    const Outcome next =
        Run({"--headless", "--frames", "5", "--store", game.store.string()}, std::to_string(i) + "-next");
    EXPECT_EQ(next.code, 0) << "the store is free once the game is gone: " << next.err;
  }
}

// A game whose X server stops answering (stopped, not gone) still ends at a quit signal: it prints its summary,
// saves, and frees its store.
TEST_F(DisplayProcess, AQuitSignalEndsAGameWhoseDisplayStoppedAnswering) {
  OwnDisplay display;
  if (display.name.empty()) GTEST_SKIP() << "no Xvfb to run";
  const fs::path store = folder / "s.db";
  const pid_t child = Start({"--frames", "1000000", "--seed", "1", "--store", store.string()}, display.name);
  const bool started = WaitFor(child, LogOf(store), dogMade);
  kill(display.server, SIGSTOP);
  kill(child, SIGTERM);
  const int code = Wait(child);
  display.Close(SIGKILL);
  const std::string err = ReadAll(folder / "err");
  ASSERT_TRUE(started) << err;
  ASSERT_NE(code, -1000) << "still running after the quit signal\n" << err;
  EXPECT_GE(code, 0) << "ended by a signal\n" << err;
  EXPECT_NE(ReadAll(folder / "out").find("frames="), std::string::npos) << err;
  EXPECT_TRUE(eng::Store(store).HasKey(u"Coin")) << "quit callbacks ran and were saved";
  const Outcome next = Run({"--headless", "--frames", "5", "--store", store.string()}, "-next");
  EXPECT_EQ(next.code, 0) << "the store is free once the game is gone: " << next.err;
}

// Whether the child holds a socket: the first it opens is its display's connection.
bool HoldsASocket(pid_t child) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(child) + "/fd", error))
    if (fs::read_symlink(entry.path(), error).string().starts_with("socket:")) return true;
  return false;
}

// A game started on a server that stopped answering before it came waits for its first answer; a quit signal then
// ends it as a display that does not answer: code 2, nothing written.
TEST_F(DisplayProcess, AQuitSignalEndsAStartWaitingForADisplayThatStoppedAnswering) {
  OwnDisplay display;
  if (display.name.empty()) GTEST_SKIP() << "no Xvfb to run";
  kill(display.server, SIGSTOP);
  const fs::path store = folder / "s.db";
  const pid_t child = Start({"--frames", "100", "--store", store.string()}, display.name);
  bool connecting = false;
  for (const auto deadline = std::chrono::steady_clock::now() + longestWait;
       !connecting && std::chrono::steady_clock::now() < deadline;
       std::this_thread::sleep_for(std::chrono::milliseconds(10)))
    connecting = HoldsASocket(child);
  kill(child, SIGTERM);
  const int code = Wait(child);
  display.Close(SIGKILL);
  const std::string err = ReadAll(folder / "err");
  ASSERT_TRUE(connecting) << err;
  EXPECT_EQ(code, 2) << err;
  EXPECT_NE(err.find("does not answer"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(store));
  EXPECT_FALSE(fs::exists(LogOf(store)));
}

}  // namespace
