/*
 * Gives engine tests a clean engine, a captured log and a record of callback order. CoreTest
 * resets the engine around each test and gathers what is logged, and tests move time by hand
 * through Frames. Several Recorder components can share one journal, so the order between them is
 * compared as a list of strings.
 */
#pragma once
// A fresh engine per test, a log capture, and a behaviour that records its callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"

namespace coretest {

// Shorter than the 0.02 s fixed step, so the first frame after a reset holds no fixed step and the
// second, at 0.033 s, holds one.
inline constexpr float kFrame = 1.0f / 60.0f;

struct LogEntry {
  std::string message;
  eng::LogType type;
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset();
    eng::Log::SetEcho(false);
    // The hook holds this, so it must not be called once the fixture is gone.
    eng::Log::AddHook([this](const eng::String& message, const eng::String&, eng::LogType type) {
      logged.push_back({eng::ToUtf8(message), type});
    });
  }
  void TearDown() override { eng::Engine::Reset(); }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) eng::Engine::Step(kFrame);
  }
  int Count(eng::LogType type) const {
    int n = 0;
    for (const auto& entry : logged) n += entry.type == type ? 1 : 0;
    return n;
  }

  std::vector<LogEntry> logged;
};

// Appends "<tag>:<callback>" to a shared journal.
class Recorder : public eng::Behaviour {
 public:
  // The journal is borrowed and must outlive the component, which still writes to it when it is
  // destroyed.
  Recorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnGui() override { Note("gui"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnQuit() override { Note("quit"); }

  void Note(const std::string& what) { journal_->push_back(tag_ + ":" + what); }

 private:
  std::vector<std::string>* journal_;
  std::string tag_;
};

}  // namespace coretest
