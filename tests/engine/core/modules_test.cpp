#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/modules.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace {

// What the appended pairs saw: which ran, and the engine's frame count at that moment.
struct Call {
  std::string what;
  std::int64_t frame;
  bool operator==(const Call&) const = default;
};
std::vector<Call> calls;

void Note(const char* what) { calls.push_back({what, eng::Time::FrameCount()}); }
void InitA() { Note("init a"); }
void ResetA() { Note("reset a"); }
void InitB() { Note("init b"); }
void ResetB() { Note("reset b"); }

// Appended pairs reset before the engine's modules, last appended first, and initialise after them, first
// appended first; appending a pair again changes nothing.
TEST(Modules, AppendedPairsResetBeforeTheEngineAndInitialiseAfterIt) {
  eng::detail::AppendModule({&InitA, &ResetA});
  eng::detail::AppendModule({&InitB, &ResetB});
  eng::detail::AppendModule({&InitA, &ResetA});
  eng::Engine::Reset();
  eng::Engine::Step(0.1f);
  eng::Engine::Step(0.1f);
  calls.clear();

  eng::Engine::Reset();

  const std::vector<Call> expected{{"reset b", 2}, {"reset a", 2}, {"init a", 0}, {"init b", 0}};
  EXPECT_EQ(calls, expected);
}

class Listener : public eng::Behaviour {};

// The core's counters start again with it; only instance ids go on, so that none is given twice.
TEST(Modules, CoreCountersStartAgainWithTheCore) {
  eng::Engine::Reset();
  const std::uint64_t hierarchyEpoch = eng::Transform::HierarchyEpoch();
  const std::uint64_t listenEpoch = eng::Behaviour::ListenEpoch();
  auto parent = eng::SceneObject::Create(u"parent");
  auto child = eng::SceneObject::Create(u"child");
  child->GetTransform()->SetParent(parent->GetTransform());
  child->AddComponent<Listener>()->SetEnabled(false);
  const std::int64_t lastId = child->InstanceId();
  EXPECT_NE(eng::Transform::HierarchyEpoch(), hierarchyEpoch);
  EXPECT_NE(eng::Behaviour::ListenEpoch(), listenEpoch);

  eng::Engine::Reset();

  EXPECT_EQ(eng::Transform::HierarchyEpoch(), hierarchyEpoch);
  EXPECT_EQ(eng::Behaviour::ListenEpoch(), listenEpoch);
  EXPECT_EQ(eng::SceneObject::LiveCount(), 0u);
  EXPECT_EQ(eng::Component::LiveCount(), 0u);
  EXPECT_GT(eng::SceneObject::Create(u"after")->InstanceId(), lastId);
  eng::Engine::Reset();
}

}  // namespace
