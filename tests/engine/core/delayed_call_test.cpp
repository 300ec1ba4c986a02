/*
 * Checks calls that a behaviour schedules on itself by method name: once, repeating, cancelled, or
 * dropped with their owner. Tests schedule through the fixture's spawner, step frames of 1/60 s
 * and read back the counts or frame numbers that Spawner kept.
 */
#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/time.hpp"

namespace {

using coretest::CoreTest;

class Spawner : public eng::Behaviour {
 public:
  void Spawn() {
    ++spawned;
    ++spawnedEver;
    at.push_back(eng::Time::FrameCount());
  }
  void Other() { ++others; }
  // Invoke finds methods by these names, so one that is not listed here cannot be scheduled.
  static void Reflect(eng::ClassBuilder<Spawner> b) { b.Method("Spawn", &Spawner::Spawn).Method("Other", &Spawner::Other); }

  int spawned = 0;
  int others = 0;
  static inline int spawnedEver = 0;  // outlives the spawners
  std::vector<std::int64_t> at;
};

class DelayedCallTest : public CoreTest {
 protected:
  void SetUp() override {
    // The base goes first: its reset would take away an object made before it.
    CoreTest::SetUp();
    object = eng::SceneObject::Create(u"spawner");
    spawner = object->AddComponent<Spawner>();
  }
  eng::Ref<eng::SceneObject> object;
  eng::Ref<Spawner> spawner;
};

TEST_F(DelayedCallTest, InvokeCallsOnceAfterTheDelay) {
  spawner->Invoke("Spawn", 0.5f);
  EXPECT_TRUE(spawner->IsInvoking("Spawn"));
  EXPECT_FALSE(spawner->IsInvoking("Other"));
  Frames(60);
  // 0.5 s is 30 frames of 1/60 s, so the call lands in frame 30; the 30 frames after it show that
  // it does not repeat.
  EXPECT_EQ(spawner->at, (std::vector<std::int64_t>{30}));
  EXPECT_FALSE(spawner->IsInvoking());
}

TEST_F(DelayedCallTest, RepeatingCallsUntilCancelled) {
  spawner->InvokeRepeating("Spawn", 0.0f, 0.25f);
  Frames(31);
  // Due times are 0, 0.25 and 0.5 s from the scheduling. Counted from the first call in frame 1,
  // the second would come in frame 16 instead of 15.
  EXPECT_EQ(spawner->at, (std::vector<std::int64_t>{1, 15, 30}));
  spawner->CancelInvoke("Spawn");
  Frames(60);
  EXPECT_EQ(spawner->spawned, 3);
}

TEST_F(DelayedCallTest, CancelAllLeavesNothingPending) {
  spawner->Invoke("Spawn", 0.1f);
  spawner->InvokeRepeating("Other", 0.1f, 0.1f);
  spawner->CancelInvoke();
  EXPECT_FALSE(spawner->IsInvoking());
  Frames(30);
  EXPECT_EQ(spawner->spawned + spawner->others, 0);
}

TEST_F(DelayedCallTest, DestructionCancelsDelayedCalls) {
  // Being static, the count carries over from earlier tests until it is cleared.
  Spawner::spawnedEver = 0;
  spawner->InvokeRepeating("Spawn", 0.0f, 0.1f);
  Frames(1);
  EXPECT_EQ(spawner->spawned, 1);
  eng::Destroy(object);
  Frames(60);
  EXPECT_FALSE(spawner.Present());
  EXPECT_EQ(Spawner::spawnedEver, 1);
}

TEST_F(DelayedCallTest, ScaledTimeStopsDelayedCalls) {
  spawner->Invoke("Spawn", 0.1f);
  eng::Time::SetScale(0.0f);
  Frames(60);
  EXPECT_EQ(spawner->spawned, 0);
  eng::Time::SetScale(1.0f);
  // The frames at scale 0 used up none of the delay, so it still takes 6 frames of 1/60 s to reach
  // 0.1 s.
  Frames(6);
  EXPECT_EQ(spawner->spawned, 1);
}

TEST_F(DelayedCallTest, UnknownNameLogsAnErrorAndSchedulesNothing) {
  spawner->Invoke("Nope", 0.0f);
  EXPECT_FALSE(spawner->IsInvoking());
  EXPECT_EQ(Count(eng::LogType::Error), 1);
}

}  // namespace
