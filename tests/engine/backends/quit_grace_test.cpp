#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/backends/quit_grace.hpp"

namespace {

namespace fs = std::filesystem;

// The task of this process named name, as /proc shows it.
std::optional<fs::path> TaskNamed(const std::string& name) {
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string line;
    if (std::getline(comm, line) && line == name) return task.path();
  }
  return std::nullopt;
}

// A field of a task's status ("State", "voluntary_ctxt_switches").
std::string StatusField(const fs::path& task, const std::string& field) {
  std::ifstream status(task / "status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return line.substr(field.size() + 1);
  return "";
}

// Until a quit signal, a wait on the display only moves a counter: the grace's thread sleeps through any number of
// waits, never woken.
TEST(QuitGrace, WaitsWithoutAQuitWakeNothing) {
  { const eng::DisplayWait first; }
  const auto sleeping = [](const fs::path& task) { return StatusField(task, "State").find('S') != std::string::npos; };
  std::optional<fs::path> grace;
  for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
       std::chrono::steady_clock::now() < deadline && !(grace && sleeping(*grace));
       std::this_thread::sleep_for(std::chrono::milliseconds(1)))
    grace = TaskNamed("quit grace");
  ASSERT_TRUE(grace) << "the grace's thread runs once a wait began";
  ASSERT_TRUE(sleeping(*grace)) << "the grace's thread sleeps";
  const auto switches = [](const fs::path& task) {
    return StatusField(task, "voluntary_ctxt_switches") + " " + StatusField(task, "nonvoluntary_ctxt_switches");
  };
  const std::string before = switches(*grace);
  for (int frame = 0; frame < 1000; ++frame) {
    const eng::DisplayWait events;
    const eng::DisplayWait inner;
  }
  EXPECT_EQ(switches(*grace), before);
  EXPECT_TRUE(sleeping(*grace));
}

}  // namespace
