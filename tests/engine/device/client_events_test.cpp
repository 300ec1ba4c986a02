/*
 * Drives the ClientEvents registry through Register, Unregister and Dispatch, using a scene
 * component that writes down what it hears. The registry is reached through static calls, so the
 * fixture resets the engine before and after each test to keep registrations from leaking into the
 * next one.
 */
#include "engine/device/client_events.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"

namespace {

constexpr float frame = 1.0f / 60.0f;

class Listener : public eng::Behaviour, public eng::ClientEventListener {
 public:
  std::vector<std::string> heard;

  void OnClientEvent(int kind, std::span<const std::any> args) override {
    // One entry per event: Dispatch(1) with "x" and "y" gives "1 x y", and Dispatch(2) without
    // arguments gives "2". The any_cast throws std::bad_any_cast unless the argument holds exactly
    // a std::string, so tests must wrap their literals.
    std::string entry = std::to_string(kind);
    for (const auto& arg : args) entry += " " + std::any_cast<std::string>(arg);
    heard.push_back(entry);
  }
};

class ClientEventsTest : public ::testing::Test {
 protected:
  ClientEventsTest() { eng::Engine::Reset(); }
  ~ClientEventsTest() override { eng::Engine::Reset(); }

  static eng::Ref<Listener> Make() { return eng::SceneObject::Create(u"Listener")->AddComponent<Listener>(); }
};

TEST_F(ClientEventsTest, DispatchReachesEveryListenerOfThatKindWithItsArguments) {
  auto a = Make();
  auto b = Make();
  eng::ClientEvents::Register(1, a);
  eng::ClientEvents::Register(1, b);
  eng::ClientEvents::Register(2, b);
  eng::ClientEvents::Register(1, a);  // once per kind
  const std::vector<std::any> args{std::string("x"), std::string("y")};
  eng::ClientEvents::Dispatch(1, args);
  eng::ClientEvents::Dispatch(2);
  // Nobody registered for kind 3, so neither list may gain an entry.
  eng::ClientEvents::Dispatch(3);
  EXPECT_EQ(a->heard, std::vector<std::string>{"1 x y"});
  EXPECT_EQ(b->heard, (std::vector<std::string>{"1 x y", "2"}));
}

TEST_F(ClientEventsTest, AnUnregisteredKindIsNoLongerHeard) {
  auto a = Make();
  eng::ClientEvents::Register(1, a);
  eng::ClientEvents::Register(2, a);
  eng::ClientEvents::Unregister(1, a);
  eng::ClientEvents::Dispatch(1);
  eng::ClientEvents::Dispatch(2);
  EXPECT_EQ(a->heard, std::vector<std::string>{"2"});
}

TEST_F(ClientEventsTest, ADestroyedListenerIsSkipped) {
  auto gone = Make();
  auto stays = Make();
  eng::ClientEvents::Register(1, gone);
  eng::ClientEvents::Register(1, stays);
  eng::Destroy(gone->GetSceneObject());
  // The dispatch comes one frame step after the destroy request; a dispatch within the same frame
  // is not covered here.
  eng::Engine::Step(frame);
  eng::ClientEvents::Dispatch(1);
  EXPECT_EQ(stays->heard, std::vector<std::string>{"1"});
}

}  // namespace
