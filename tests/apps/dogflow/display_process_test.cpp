// A windowed game whose X server dies at any moment of its start, or stops answering under it, or whose libraries
// fault on a display that is gone: the game ends in its own words, never with a crash, and a game that got as far as
// its store leaves it saved and free. The grace a quit signal gives a display that stopped answering takes nothing
// from one that answers, and SIGALRM is left to the system.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/store.hpp"
#include "tests/apps/dogflow/dogflow_process.hpp"
#include "tests/apps/dogflow/window_destroyer.hpp"
#include "tests/support/test_support.hpp"

namespace {

using namespace processtest;

// Whether every line of the game's error output is the game's own: its refusals and its log's lines, none of Xlib's,
// the GL driver's or a sanitizer's.
bool OnlyOwnWords(const std::string& err) {
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    bool own = line.starts_with("dogflow: ");
    for (const char* label : {"[Error] ", "[Warning] ", "[Exception] ", "[Assert] ", "[Info] ", "[Repeated] "})
      own = own || line.starts_with(label);
    if (!own) return false;
  }
  return true;
}

// The sockets the X server holds open: those it listens on and one for each connection of a client.
std::set<std::string> ServerSockets(pid_t server) {
  std::set<std::string> sockets;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(server) + "/fd", error)) {
    const std::string target = fs::read_symlink(entry.path(), error).string();
    if (target.starts_with("socket:")) sockets.insert(target);
  }
  return sockets;
}

struct Game {
  std::unique_ptr<OwnDisplay> display;
  std::unique_ptr<OwnWindowManager> manager;
  fs::path folder;  // holds nothing but what the game writes: its store and the files beside it
  fs::path store;
  pid_t child = -1;
};

// The environment of a windowed game on a display of the test's own: X11 only, with no chatter of a Wayland library
// looking for a compositor once X11 is gone.
class DisplayProcess : public DogflowProcess {
 protected:
  void SetUp() override {
    DogflowProcess::SetUp();
    wayland.emplace("WAYLAND_DISPLAY", nullptr);
    driver.emplace("SDL_VIDEODRIVER", nullptr);
    runtime.emplace("XDG_RUNTIME_DIR", folder.c_str());
  }
  void TearDown() override {
    runtime.reset();
    driver.reset();
    wayland.reset();
    DogflowProcess::TearDown();
  }

  // Starts a windowed game on store and display: the player's program, or with the test hook given the game built
  // with the tests' hooks (hooked_game/main.cpp).
  pid_t StartWindowed(const fs::path& store, const std::string& display, const char* hook = nullptr,
                      const std::string& tag = "", const std::vector<std::string>& more = {}) {
    const testsupport::EnvironmentVariable asked("DOGFLOW_TEST_HOOK", hook);
    program = hook ? DOGFLOW_HOOKED_BINARY : DOGFLOW_BINARY;
    std::vector<std::string> arguments{"--frames", "1000000", "--seed", "1", "--store", store.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    // A crash leaves no core file behind.
    const pid_t child = Start(arguments, display, tag, [] {
      const rlimit none{0, 0};
      setrlimit(RLIMIT_CORE, &none);
    });
    program = DOGFLOW_BINARY;
    return child;
  }

  // A windowed game on a display of its own, once it plays (its first dog made), with the test hook given or none.
  struct Playing {
    std::unique_ptr<OwnDisplay> display;  // null where no Xvfb runs: the test is skipped
    pid_t child = -1;
    bool started = false;  // it played before its child ended
  };
  Playing StartPlaying(const fs::path& store, const char* hook = nullptr) {
    Playing game{std::make_unique<OwnDisplay>()};
    if (game.display->name.empty()) return {};
    game.child = StartWindowed(store, game.display->name, hook);
    game.started = WaitFor(game.child, LogOf(store), dogMade);
    return game;
  }

  // A game that reached its store ended through the lost-display path: its words, its summary, a quit's exit code,
  // its state saved, its store free for the next start.
  void ExpectEndedAsOnALostDisplay(const fs::path& store, int code, const std::string& tag) {
    const std::string err = ReadAll(folder / ("err" + tag));
    const std::string out = ReadAll(folder / ("out" + tag));
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(err.find("display was lost"), std::string::npos) << err;
    const auto frames = out.find("frames=");
    ASSERT_NE(frames, std::string::npos) << err;
    // The game's state is stored from its first frame on; a display lost while the window was made runs none.
    if (std::atoi(out.c_str() + frames + 7) > 0) {
      EXPECT_TRUE(eng::Store(store).HasKey(u"Coin")) << "quit callbacks ran and were saved";
    }
  }

  // count games, each on a display of its own under a window manager (unless managed is false), with a folder of
  // its own for its store; none where Xvfb or the window manager (openbox) cannot run.
  std::vector<Game> ManagedGames(int count, bool managed = true) {
    std::vector<Game> list(count);
    for (int i = 0; i < count; ++i) {
      list[i].display = std::make_unique<OwnDisplay>();
      if (list[i].display->name.empty()) return {};
      if (managed) list[i].manager = std::make_unique<OwnWindowManager>(list[i].display->name, folder);
      if (managed && !list[i].manager->Running()) return {};
      list[i].folder = folder / ("game" + std::to_string(i));
      fs::create_directories(list[i].folder);
      list[i].store = list[i].folder / "s.db";
    }
    return list;
  }

  // Starts each game of list windowed on its display, with the test hook given or none, its output tagged with its
  // index; when each started.
  std::vector<std::chrono::steady_clock::time_point> StartGames(std::vector<Game>& list, const char* hook = nullptr) {
    std::vector<std::chrono::steady_clock::time_point> started;
    for (std::size_t i = 0; i < list.size(); ++i) {
      started.push_back(std::chrono::steady_clock::now());
      list[i].child = StartWindowed(list[i].store, list[i].display->name, hook, std::to_string(i));
    }
    return started;
  }

  // Waits for every game of list; the exit code of each, as WaitAll gives them.
  static std::vector<int> WaitForGames(const std::vector<Game>& list) {
    std::vector<pid_t> children;
    for (const Game& game : list) children.push_back(game.child);
    return WaitAll(children);
  }

  // The stores of the games of list named by which are free once the games are gone: a headless start plays on each.
  void ExpectStoresFree(const std::vector<Game>& list, const std::vector<int>& which) {
    std::vector<pid_t> next;
    for (const int i : which)
      next.push_back(Start({"--headless", "--frames", "5", "--store", list[i].store.string()}, "",
                           std::to_string(i) + "-next"));
    const std::vector<int> codes = WaitAll(next);
    for (std::size_t n = 0; n < which.size(); ++n)
      EXPECT_EQ(codes[n], 0) << "the store of game " << which[n] << " is free once the game is gone: "
                             << ReadAll(folder / ("err" + std::to_string(which[n]) + "-next"));
  }

  // A game that reached its store ended as a quit on a display that answers: no word of a lost display, its summary,
  // code 0, its state saved.
  void ExpectEndedAsAQuit(const fs::path& store, int code, const std::string& tag = "") {
    const std::string err = ReadAll(folder / ("err" + tag));
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(err.find("display was lost"), std::string::npos) << err;
    EXPECT_TRUE(OnlyOwnWords(err)) << err;
    EXPECT_NE(ReadAll(folder / ("out" + tag)).find("frames="), std::string::npos) << err;
    EXPECT_TRUE(eng::Store(store).HasKey(u"Coin")) << "quit callbacks ran and were saved";
  }

  std::optional<testsupport::EnvironmentVariable> wayland;
  std::optional<testsupport::EnvironmentVariable> driver;
  std::optional<testsupport::EnvironmentVariable> runtime;
};

// Sixteen games at once, each on a display of its own under a window manager, each display's server killed at
// another moment of the game's first 0.8 s, one every 50 ms from its start on, none left out. Each ends as a refusal
// (its display does not answer: exit code 2, nothing written) or through the lost-display path, never by a signal
// and never in the words of Xlib, the GL driver or a sanitizer.
TEST_F(DisplayProcess, ADisplayKilledAtAnyMomentOfTheStartEndsTheGameInItsOwnWords) {
  constexpr int games = 16;
  constexpr auto start = std::chrono::milliseconds(800);
  std::vector<Game> list = ManagedGames(games);
  if (list.empty()) GTEST_SKIP() << "no Xvfb or window manager (openbox) to run";
  const auto started = StartGames(list);
  for (int i = 0; i < games; ++i) {
    std::this_thread::sleep_until(started[i] + start * i / games);
    list[i].display->Close(SIGKILL);
  }
  const std::vector<int> codes = WaitForGames(list);
  std::vector<int> lost;
  for (int i = 0; i < games; ++i) {
    SCOPED_TRACE(i);
    const Game& game = list[i];
    const std::string err = ReadAll(folder / ("err" + std::to_string(i)));
    EXPECT_NE(codes[i], -1000) << "still running after its display was gone\n" << err;
    EXPECT_GE(codes[i], 0) << "ended by a signal\n" << err;
    if (codes[i] < 0) continue;
    EXPECT_TRUE(OnlyOwnWords(err)) << err;
    if (err.find("there is no display") != std::string::npos) {
      EXPECT_EQ(codes[i], 2) << err;
      EXPECT_NE(err.find("DISPLAY=" + game.display->name + " does not answer"), std::string::npos) << err;
      EXPECT_TRUE(fs::is_empty(game.folder)) << "a refused start writes nothing";
      continue;
    }
    ExpectEndedAsOnALostDisplay(game.store, codes[i], std::to_string(i));
    lost.push_back(i);
  }
  ExpectStoresFree(list, lost);
}

// A game whose X server stops answering (stopped, not gone) still ends at a quit signal: it prints its summary,
// saves, and frees its store.
TEST_F(DisplayProcess, AQuitSignalEndsAGameWhoseDisplayStoppedAnswering) {
  const fs::path store = folder / "s.db";
  Playing game = StartPlaying(store);
  if (!game.display) GTEST_SKIP() << "no Xvfb to run";
  kill(game.display->server, SIGSTOP);
  kill(game.child, SIGTERM);
  const int code = Wait(game.child);
  game.display->Close(SIGKILL);
  const std::string err = ReadAll(folder / "err");
  ASSERT_TRUE(game.started) << err;
  ASSERT_NE(code, -1000) << "still running after the quit signal\n" << err;
  EXPECT_TRUE(OnlyOwnWords(err)) << err;
  ExpectEndedAsOnALostDisplay(store, code, "");
  const Outcome next = Run({"--headless", "--frames", "5", "--store", store.string()}, "-next");
  EXPECT_EQ(next.code, 0) << "the store is free once the game is gone: " << next.err;
}

// A quit signal while the game waits on a display that answers, longer than the grace (a software driver's heavy
// frame, inside the swap), ends as a quit: the display is never taken for lost.
TEST_F(DisplayProcess, AQuitDuringASlowSwapOnADisplayThatAnswersEndsAsAQuit) {
  const fs::path store = folder / "s.db";
  const Playing game = StartPlaying(store, "slow-swap");
  if (!game.display) GTEST_SKIP() << "no Xvfb to run";
  const bool swapping = WaitFor(game.child, LogOf(store), "test hook: a slow swap");
  kill(game.child, SIGTERM);
  std::ofstream(store.string() + ".quit-sent").put('\n');
  const int code = Wait(game.child);
  ASSERT_TRUE(swapping) << ReadAll(folder / "err");
  ExpectEndedAsAQuit(store, code);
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
  EXPECT_NE(err.find("DISPLAY=" + display.name + " does not answer"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(store));
  EXPECT_FALSE(fs::exists(LogOf(store)));
}

// A fault of the display's libraries on a connection that is gone (made here on purpose by the game once its
// display's server was killed) ends the game in its own words with 1: no summary, the store as its last save left it
// and free for the next start.
TEST_F(DisplayProcess, AFaultWhileTheDisplayIsGoneEndsTheGameInItsOwnWords) {
  OwnDisplay display;
  if (display.name.empty()) GTEST_SKIP() << "no Xvfb to run";
  const fs::path store = folder / "s.db";
  MakeStore(store, 3);
  const pid_t child = StartWindowed(store, display.name, "fault-once-display-hangs-up");
  const bool waiting = WaitFor(child, LogOf(store), "test hook: ");
  display.Close(SIGKILL);
  const int code = Wait(child);
  const std::string err = ReadAll(folder / "err");
  ASSERT_TRUE(waiting) << err;
  EXPECT_EQ(code, 1) << err;
  EXPECT_NE(err.find("dogflow: the display was lost while the window was being made or drawn\n"), std::string::npos)
      << err;
  EXPECT_TRUE(OnlyOwnWords(err)) << err;
  EXPECT_EQ(ReadAll(folder / "out"), "");
  EXPECT_EQ(eng::Store(store).GetInt(u"Level"), 3);
  const Outcome next = Run({"--headless", "--frames", "5", "--store", store.string()}, "-next");
  EXPECT_EQ(next.code, 0) << "the store is free once the game is gone: " << next.err;
  EXPECT_NE(next.out.find(" level=3 "), std::string::npos) << next.out;
}

// The same fault on a display that answers is a crash like any other, and so is a stack that overflows there: the
// system's, or the sanitizer's report (the fault handler runs on a stack of its own, so an overflow reaches it).
TEST_F(DisplayProcess, AFaultWhileTheDisplayAnswersIsTheSystemsCrash) {
  OwnDisplay display;
  if (display.name.empty()) GTEST_SKIP() << "no Xvfb to run";
  const struct {
    const char* hook;
    const char* report;  // the sanitizer's
  } faults[] = {{"fault", "AddressSanitizer: SEGV"}, {"stack-overflow", "AddressSanitizer: stack-overflow"}};
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.hook);
    const std::string tag = fault.hook;
    const int code = Wait(StartWindowed(folder / (tag + ".db"), display.name, fault.hook, tag));
    const std::string err = ReadAll(folder / ("err" + tag));
#ifdef __SANITIZE_ADDRESS__
    EXPECT_EQ(code, 1) << err;
    EXPECT_NE(err.find(fault.report), std::string::npos) << err;
#else
    (void)fault.report;
    EXPECT_EQ(code, -SIGSEGV) << err;
#endif
    EXPECT_EQ(err.find("display was lost"), std::string::npos) << err;
  }
}

// A quit whose save at quit takes longer than the grace a quit gives a display that stopped answering (made slow
// here on purpose) keeps its display, which answers, to the end: none of the game's connections to it is cut before
// its summary is out, and it ends as any quit does.
TEST_F(DisplayProcess, AQuitWhoseSaveOutlastsTheGraceKeepsItsDisplayToTheEnd) {
  const fs::path store = folder / "s.db";
  const Playing game = StartPlaying(store, "slow-quit-save");
  if (!game.display) GTEST_SKIP() << "no Xvfb to run";
  const std::set<std::string> connected = ServerSockets(game.display->server);
  kill(game.child, SIGTERM);
  // A look is counted only when the summary was not out after it: the game lets go of the display after that.
  std::vector<std::string> cut;
  int code = -1000;
  for (const auto deadline = std::chrono::steady_clock::now() + longestWait;
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
    const std::set<std::string> now = ServerSockets(game.display->server);
    if (ReadAll(folder / "out").find("frames=") != std::string::npos) break;
    for (const std::string& socket : connected)
      if (!now.contains(socket) && std::find(cut.begin(), cut.end(), socket) == cut.end()) cut.push_back(socket);
    int status = 0;
    if (waitpid(game.child, &status, WNOHANG) == game.child) {
      code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      break;
    }
  }
  if (code == -1000) code = Wait(game.child);
  const std::string err = ReadAll(folder / "err");
  ASSERT_TRUE(game.started) << err;
  EXPECT_TRUE(cut.empty()) << cut.size() << " connections to the display were cut before the summary was out";
  ExpectEndedAsAQuit(store, code);
}

// A stray SIGALRM does to a windowed game what the system's default does: the signal ends it.
TEST_F(DisplayProcess, AStraySigalrmDoesWhatTheSystemsDefaultDoes) {
  const fs::path store = folder / "s.db";
  const Playing game = StartPlaying(store);
  if (!game.display) GTEST_SKIP() << "no Xvfb to run";
  kill(game.child, SIGALRM);
  const int code = Wait(game.child);
  ASSERT_TRUE(game.started) << ReadAll(folder / "err");
  EXPECT_EQ(code, -SIGALRM) << ReadAll(folder / "err");
}

// Six games at once, each on a display of its own under a window manager, each window destroyed by another program
// at another moment of the game's first 10 s (once it is shown; every other one minimised first, so that the game
// stands still and makes no request): each game ends by itself as on a lost display, its summary out, saved, and its
// store free for the next start.
TEST_F(DisplayProcess, AWindowDestroyedByAnotherProgramEndsTheGameByItself) {
  constexpr int games = 6;
  constexpr auto spread = std::chrono::seconds(10);
  std::vector<Game> list = ManagedGames(games);
  if (list.empty()) GTEST_SKIP() << "no Xvfb or window manager (openbox) to run";
  const auto started = StartGames(list);
  std::vector<bool> destroyed(games, false);
  for (const auto deadline = std::chrono::steady_clock::now() + longestWait;
       std::find(destroyed.begin(), destroyed.end(), false) != destroyed.end() &&
       std::chrono::steady_clock::now() < deadline;
       std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
    for (int i = 0; i < games; ++i) {
      if (destroyed[i] || std::chrono::steady_clock::now() < started[i] + spread * i / games) continue;
      int status = 0;
      ASSERT_NE(waitpid(list[i].child, &status, WNOHANG), list[i].child)
          << "game " << i << " ended before its window was destroyed\n" << ReadAll(folder / ("err" + std::to_string(i)));
      destroyed[i] = DestroyGameWindow(list[i].display->name, i % 2 == 1);
    }
  }
  const std::vector<int> codes = WaitForGames(list);
  std::vector<int> all;
  for (int i = 0; i < games; ++i) {
    SCOPED_TRACE(i);
    const std::string err = ReadAll(folder / ("err" + std::to_string(i)));
    ASSERT_TRUE(destroyed[i]) << err;
    EXPECT_NE(codes[i], -1000) << "still running after its window was destroyed\n" << err;
    EXPECT_TRUE(OnlyOwnWords(err)) << err;
    ExpectEndedAsOnALostDisplay(list[i].store, codes[i], std::to_string(i));
    all.push_back(i);
  }
  ExpectStoresFree(list, all);
}

// A quit signal while the game does its own work for longer than the grace (made slow here on purpose) on a display
// that answers ends the game as a quit: no word of a lost display, its summary out, saved.
TEST_F(DisplayProcess, AQuitDuringTheGamesOwnSlowWorkEndsAsAQuit) {
  const fs::path store = folder / "s.db";
  OwnDisplay display;
  if (display.name.empty()) GTEST_SKIP() << "no Xvfb to run";
  const pid_t child = StartWindowed(store, display.name, "slow-frame");
  const bool working = WaitFor(child, LogOf(store), "test hook: ");
  kill(child, SIGTERM);
  const int code = Wait(child);
  const std::string err = ReadAll(folder / "err");
  ASSERT_TRUE(working) << err;
  ExpectEndedAsAQuit(store, code);
}

// Without XDG_RUNTIME_DIR (a root or remote shell), a start refused for a display that does not answer and a game
// whose display is lost say only their own words.
TEST_F(DisplayProcess, WithoutARuntimeFolderARefusalAndALostDisplaySayOnlyOurWords) {
  runtime.emplace("XDG_RUNTIME_DIR", nullptr);
  // Far above the numbers servers take, counting up from 0 or 99: no server.
  const std::string gone = ":7999";
  const fs::path refusedStore = folder / "refused.db";
  const int refused = Wait(Start({"--frames", "10", "--store", refusedStore.string()}, gone, "-refused"));
  const std::string refusal = ReadAll(folder / "err-refused");
  EXPECT_EQ(refused, 2) << refusal;
  EXPECT_NE(refusal.find("DISPLAY=" + gone + " does not answer"), std::string::npos) << refusal;
  EXPECT_TRUE(OnlyOwnWords(refusal)) << refusal;

  const fs::path store = folder / "s.db";
  Playing game = StartPlaying(store);
  if (!game.display) GTEST_SKIP() << "no Xvfb to run";
  ASSERT_TRUE(game.started) << ReadAll(folder / "err");
  game.display->Close(SIGKILL);
  const int code = Wait(game.child);
  const std::string err = ReadAll(folder / "err");
  EXPECT_TRUE(OnlyOwnWords(err)) << err;
  ExpectEndedAsOnALostDisplay(store, code, "");
}

// Something thrown in the end of a game whose display was lost (its summary's text, made to throw here) still ends
// it in its own words, with code 1, and its store free for the next start.
TEST_F(DisplayProcess, AThrowInTheEndOfALostDisplayEndsInOurWords) {
  const fs::path store = folder / "s.db";
  Playing game = StartPlaying(store, "summary-throws");
  if (!game.display) GTEST_SKIP() << "no Xvfb to run";
  ASSERT_TRUE(game.started) << ReadAll(folder / "err");
  game.display->Close(SIGKILL);
  const int code = Wait(game.child);
  const std::string err = ReadAll(folder / "err");
  EXPECT_EQ(code, 1) << err;
  EXPECT_NE(err.find("dogflow: test hook: the summary throws"), std::string::npos) << err;
  EXPECT_TRUE(OnlyOwnWords(err)) << err;
  const Outcome next = Run({"--headless", "--frames", "5", "--store", store.string()}, "-next");
  EXPECT_EQ(next.code, 0) << "the store is free once the game is gone: " << next.err;
}


// How often text comes in text.
int Count(const std::string& text, const std::string& what) {
  int seen = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++seen;
  return seen;
}

// Windows destroyed by another client the moment they are made (on their CreateNotify) or the moment they ask to be
// mapped (on their MapRequest, the client acting as the window manager), four games at once for each: each ends by
// itself, no signal, saying the window was lost while it was being made, in our words only, with a quit's code and
// its summary; its store is free for the next start.
TEST_F(DisplayProcess, AWindowDestroyedWhileItIsMadeEndsTheGameInOurWords) {
  constexpr int games = 4;
  for (const auto at : {WindowKiller::At::creation, WindowKiller::At::mapRequest}) {
    SCOPED_TRACE(at == WindowKiller::At::creation ? "on its creation" : "at its map request");
    std::vector<Game> list = ManagedGames(games, false);
    if (list.empty()) GTEST_SKIP() << "no Xvfb to run";
    std::vector<std::unique_ptr<WindowKiller>> killers;
    for (const Game& game : list) {
      killers.push_back(std::make_unique<WindowKiller>(game.display->name, at));
      ASSERT_TRUE(killers.back()->Running());
    }
    StartGames(list);
    const std::vector<int> codes = WaitForGames(list);
    std::vector<int> all;
    for (int i = 0; i < games; ++i) {
      SCOPED_TRACE(i);
      const std::string err = ReadAll(folder / ("err" + std::to_string(i)));
      EXPECT_EQ(codes[i], 0) << err;
      EXPECT_TRUE(OnlyOwnWords(err)) << err;
      EXPECT_NE(err.find("[Error] the window was lost while it was being made; quitting"), std::string::npos) << err;
      EXPECT_EQ(err.find("--headless"), std::string::npos) << err;
      EXPECT_NE(ReadAll(folder / ("out" + std::to_string(i))).find("frames=0 "), std::string::npos) << err;
      all.push_back(i);
    }
    ExpectStoresFree(list, all);
  }
}

// Six games at once under a window manager, each window minimised at another moment of the first half second after
// it is shown: whatever order the window system's events come in, no frame is played while the window is minimised
// (but the one under way), and shown again each game goes on.
TEST_F(DisplayProcess, AMinimisedWindowPlaysNoFrameUntilItIsShownAgain) {
  constexpr int games = 6;
  constexpr auto spread = std::chrono::milliseconds(500);
  // Frames a game may finish after its window is no longer viewable: the one under way when it learns of it.
  constexpr long underWay = 2;
  std::vector<Game> list = ManagedGames(games);
  if (list.empty()) GTEST_SKIP() << "no Xvfb or window manager (openbox) to run";
  StartGames(list, "count-frames");
  const auto frames = [](const Game& game) { return std::atol(ReadAll(game.store.string() + ".frames").c_str()); };
  std::vector<long> atHiding(games, -1);
  std::vector<std::chrono::steady_clock::time_point> shownAt(games);
  std::vector<bool> shown(games, false);
  for (int left = games; left > 0;) {
    for (int i = 0; i < games; ++i) {
      if (atHiding[i] >= 0) continue;
      const auto now = std::chrono::steady_clock::now();
      if (!shown[i]) {
        int status = 0;
        ASSERT_NE(waitpid(list[i].child, &status, WNOHANG), list[i].child)
            << ReadAll(folder / ("err" + std::to_string(i)));
        shown[i] = frames(list[i]) > 0;
        shownAt[i] = now;
        continue;
      }
      if (now < shownAt[i] + spread * i / (games - 1)) continue;
      ASSERT_TRUE(MinimiseGameWindow(list[i].display->name)) << i;
      atHiding[i] = frames(list[i]);
      --left;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Long enough for a game that plays on while minimised to play a hundred frames.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  for (int i = 0; i < games; ++i) EXPECT_LE(frames(list[i]), atHiding[i] + underWay) << "game " << i << " played on";
  std::vector<int> all;
  for (int i = 0; i < games; ++i) {
    SCOPED_TRACE(i);
    const long hidden = frames(list[i]);
    ASSERT_TRUE(ShowGameWindowAgain(list[i].display->name));
    for (const auto deadline = std::chrono::steady_clock::now() + longestWait;
         frames(list[i]) < hidden + 10 && std::chrono::steady_clock::now() < deadline;)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(frames(list[i]), hidden + 10) << "shown again, the game goes on";
    kill(list[i].child, SIGTERM);
    all.push_back(i);
  }
  const std::vector<int> codes = WaitForGames(list);
  for (int i = 0; i < games; ++i) ExpectEndedAsAQuit(list[i].store, codes[i], std::to_string(i));
  ExpectStoresFree(list, all);
}

// A stray WAYLAND_DISPLAY, naming a socket that is not there, without XDG_RUNTIME_DIR: the refusal, with DISPLAY
// naming no server or without DISPLAY, is in our words only.
TEST_F(DisplayProcess, AStrayWaylandDisplayWithoutARuntimeFolderGetsOnlyOurRefusal) {
  runtime.emplace("XDG_RUNTIME_DIR", nullptr);
  wayland.emplace("WAYLAND_DISPLAY", "wayland-stray");
  for (const char* display : {":7999", ""}) {
    SCOPED_TRACE(display);
    const testsupport::EnvironmentVariable named("DISPLAY", *display ? display : nullptr);
    const int code = Wait(Start({"--frames", "10", "--store", (folder / "s.db").string()}, display));
    const std::string err = ReadAll(folder / "err");
    EXPECT_EQ(code, 2) << err;
    EXPECT_NE(err.find("WAYLAND_DISPLAY=wayland-stray"), std::string::npos) << err;
    EXPECT_TRUE(OnlyOwnWords(err)) << err;
    EXPECT_FALSE(fs::exists(folder / "s.db"));
  }
}

// A request the display refuses that names no window of the game's (as a driver's or an extension's may): said once,
// in our words, and the game plays on to a quit.
TEST_F(DisplayProcess, ARefusalNamingSomethingElseIsSaidOnceAndTheGamePlaysOn) {
  const fs::path store = folder / "s.db";
  const Playing game = StartPlaying(store, "refuse-others");
  if (!game.display) GTEST_SKIP() << "no Xvfb to run";
  const bool playedOn = WaitFor(game.child, LogOf(store), "test hook: frame 30");
  kill(game.child, SIGTERM);
  const int code = Wait(game.child);
  const std::string err = ReadAll(folder / "err");
  ASSERT_TRUE(game.started) << err;
  EXPECT_TRUE(playedOn) << err;
  EXPECT_NE(ReadAll(LogOf(store)).find("test hook: refused"), std::string::npos) << err;
  EXPECT_EQ(Count(err, "the display refused a request"), 1) << err;
  ExpectEndedAsAQuit(store, code);
}

// A refused request naming the game's own window, destroyed by another connection where the game hears nothing of
// the destruction, ends the run inside that request: the request never comes back, and the game ends as on a lost
// window.
TEST_F(DisplayProcess, ARefusalNamingTheGamesWindowEndsTheRunInsideTheRequest) {
  OwnDisplay display;
  if (display.name.empty()) GTEST_SKIP() << "no Xvfb to run";
  const fs::path store = folder / "s.db";
  const int code = Wait(StartWindowed(store, display.name, "refuse-own"));
  const std::string err = ReadAll(folder / "err");
  EXPECT_EQ(ReadAll(LogOf(store)).find("test hook: the request came back"), std::string::npos) << err;
  EXPECT_TRUE(OnlyOwnWords(err)) << err;
  ExpectEndedAsOnALostDisplay(store, code, "");
}

// Once the window is lost, nothing lets go of SDL's window or video or of the GL backend's objects: each such call
// says so in the test game, as it does at a quit.
TEST_F(DisplayProcess, ALostWindowIsLeftToTheProcessWithoutACallIntoSdlOrGl) {
  const struct {
    const char* what;
    bool destroyed;
  } ends[] = {{"a quit", false}, {"the window destroyed", true}};
  for (const auto& end : ends) {
    SCOPED_TRACE(end.what);
    const fs::path store = folder / (std::string(end.what) + ".db");
    const Playing game = StartPlaying(store, "trap-release");
    if (!game.display) GTEST_SKIP() << "no Xvfb to run";
    ASSERT_TRUE(game.started) << ReadAll(folder / "err");
    if (end.destroyed)
      ASSERT_TRUE(DestroyGameWindow(game.display->name));
    else
      kill(game.child, SIGTERM);
    const int code = Wait(game.child);
    const std::string err = ReadAll(folder / "err");
    EXPECT_EQ(code, 0) << err;
    for (const char* call :
         {"SDL_GL_DeleteContext", "SDL_DestroyWindow", "SDL_GL_UnloadLibrary", "SDL_QuitSubSystem", "glDeleteProgram"})
      EXPECT_EQ(err.find(std::string("test hook: ") + call) == std::string::npos, end.destroyed) << call << "\n" << err;
    EXPECT_EQ(err.find("display was lost") != std::string::npos, end.destroyed) << err;
  }
}

// A display lost while the window is let go of, after the summary and the save: the end prints no second summary.
TEST_F(DisplayProcess, ALossAfterTheSummaryPrintsOneSummary) {
  const fs::path store = folder / "s.db";
  const Playing game = StartPlaying(store, "lost-at-release");
  if (!game.display) GTEST_SKIP() << "no Xvfb to run";
  ASSERT_TRUE(game.started) << ReadAll(folder / "err");
  kill(game.child, SIGTERM);
  const int code = Wait(game.child);
  const std::string err = ReadAll(folder / "err");
  EXPECT_EQ(code, 0) << err;
  EXPECT_EQ(Count(ReadAll(folder / "out"), "frames="), 1) << ReadAll(folder / "out");
  EXPECT_TRUE(OnlyOwnWords(err)) << err;
}

// A display lost while the window is made, with --level: the summary names the level asked for.
TEST_F(DisplayProcess, ALossWhileTheWindowIsMadeSummarisesTheLevelAskedFor) {
  OwnDisplay display;
  if (display.name.empty()) GTEST_SKIP() << "no Xvfb to run";
  const fs::path store = folder / "s.db";
  MakeStore(store, 5);
  const int code = Wait(StartWindowed(store, display.name, "lost-while-made", "", {"--level", "3"}));
  const std::string err = ReadAll(folder / "err");
  const std::string out = ReadAll(folder / "out");
  EXPECT_EQ(code, 0) << err;
  EXPECT_NE(err.find("display was lost"), std::string::npos) << err;
  EXPECT_NE(out.find(" level=3 "), std::string::npos) << out;
  EXPECT_TRUE(OnlyOwnWords(err)) << err;
}

}  // namespace
