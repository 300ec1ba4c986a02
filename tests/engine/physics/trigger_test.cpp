/*
 * Checks that trigger enters and exits are reported once per contact and to both sides. The
 * fixture puts a Counter on the trigger's object, and tests add others to the bodies where that
 * side matters. Capsules are dropped and given time to reach the floor. Several tests then end the
 * contact in different ways, by teleporting, destroying, disabling or unloading, and compare the
 * counts.
 */
#include <gtest/gtest.h>

#include "engine/core/destroy.hpp"
#include "engine/core/scenes.hpp"
#include "physics_fixture.hpp"

namespace physicstest {
namespace {

using eng::Ref;
using eng::Vector3;

// A 4 x 4 room: floor, four walls and a floor-level trigger with a counter.
class RoomTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box({0, -0.1f, 0}, {4, 0.2f, 4});
    // The inner faces of the walls are at 2, flush with the edge of the floor, and the walls
    // overlap at the corners, so no gap is left for a capsule to slip through.
    Box({0, 2, 2.25f}, {4.5f, 4, 0.5f});
    Box({0, 2, -2.25f}, {4.5f, 4, 0.5f});
    Box({2.25f, 2, 0}, {0.5f, 4, 4.5f});
    Box({-2.25f, 2, 0}, {0.5f, 4, 4.5f});
    // The trigger reaches from the floor's top at 0 up to 0.02, so a body counts as inside only
    // once it is down on the floor.
    trigger = Box({0, 0.01f, 0}, {4, 0.02f, 4});
    trigger->SetIsTrigger(true);
    room = trigger->GetSceneObject()->AddComponent<Counter>();
  }

  std::vector<Ref<eng::RigidBody>> DropCapsules(int n) {
    std::vector<Ref<eng::RigidBody>> dogs;
    // Four columns 0.8 apart in x, a new row in z after every two and a new level after every
    // four. Number 5 starts at {-0.4, 2.2, 0.4}. Up to eight capsules no two share a column and a
    // row, so none is dropped straight onto another.
    for (int i = 0; i < n; ++i)
      dogs.push_back(Capsule({-1.2f + 0.8f * static_cast<float>(i % 4), 1.0f + 1.2f * static_cast<float>(i / 4),
                              -1.2f + 0.8f * static_cast<float>((i / 2) % 4)}));
    return dogs;
  }

  Ref<eng::BoxCollider> trigger;
  Ref<Counter> room;
};

TEST_F(RoomTest, EnterAndExitCountsFollowTheBodiesInside) {
  auto dogs = DropCapsules(8);
  std::vector<Ref<Counter>> dogCounters;
  for (auto& dog : dogs) dogCounters.push_back(dog->GetSceneObject()->AddComponent<Counter>());
  Frames(240);
  EXPECT_EQ(room->triggerEnters, 8);
  // No exits after four seconds: the settling of the pile must not be reported as leaving and
  // entering again.
  EXPECT_EQ(room->triggerExits, 0);
  for (auto& counter : dogCounters) EXPECT_EQ(counter->triggerEnters, 1);

  // Teleported out through the transform: two exits, the rest stay inside.
  dogs[0]->GetTransform()->SetPosition({10, 0.5f, 0});
  dogs[1]->GetTransform()->SetPosition({-10, 0.5f, 0});
  Frames(3);
  EXPECT_EQ(room->triggerExits, 2);
  EXPECT_EQ(room->inside.size(), 6u);
  EXPECT_EQ(dogCounters[0]->triggerExits, 1);
  // The body stays where the transform was put. The simulation does not draw it back to its old
  // place.
  EXPECT_NEAR(PositionOf(dogs[0]).x, 10.0f, 0.1f);
}

TEST_F(RoomTest, DestroyingABodyInsideExitsOnce) {
  auto dogs = DropCapsules(2);
  Frames(120);
  ASSERT_EQ(room->inside.size(), 2u);
  eng::Destroy(dogs[0]->GetSceneObject());
  Frames(3);
  EXPECT_EQ(room->triggerExits, 1);
  ASSERT_EQ(room->inside.size(), 1u);
  // The entry that remains must belong to the survivor, so the exit named the right collider.
  EXPECT_EQ(room->inside[0]->GetSceneObject(), dogs[1]->GetSceneObject());
}

TEST_F(RoomTest, DestroyingTheTriggerExitsOnTheBodiesSide) {
  auto dogs = DropCapsules(1);
  auto dog = dogs[0]->GetSceneObject()->AddComponent<Counter>();
  Frames(120);
  ASSERT_EQ(dog->triggerEnters, 1);
  // The room's own counter goes along with this object, so the exit can be read only on the
  // capsule's side.
  eng::Destroy(trigger->GetSceneObject());
  Frames(2);
  EXPECT_EQ(dog->triggerExits, 1);
}

// The unloaded scene's objects go without exit callbacks, as at shutdown: nothing of a half-destroyed scene is
// called back.
TEST_F(RoomTest, UnloadingTheSceneEndsItsContactsWithoutExits) {
  // Keeps the trigger and its counter through the load, so that the counts can still be read. The
  // capsules go with the old scene.
  trigger->GetSceneObject()->DontDestroyOnLoad();
  DropCapsules(2);
  Frames(120);
  ASSERT_EQ(room->inside.size(), 2u);
  eng::Scenes::Register(1, u"Empty", [] {});
  eng::Scenes::LoadNow(1);
  Frames(2);
  EXPECT_EQ(room->triggerExits, 0);
  EXPECT_FALSE(eng::Engine::TearingDown());
}

TEST_F(RoomTest, DisablingAColliderExitsOnBothSidesAndReentersWhenEnabled) {
  auto dogs = DropCapsules(1);
  auto dog = dogs[0]->GetSceneObject()->AddComponent<Counter>();
  Frames(120);
  auto capsule = dogs[0]->GetComponent<eng::CapsuleCollider>();
  capsule->SetEnabled(false);
  // Read with no frame in between: the exits are raised within SetEnabled itself.
  EXPECT_EQ(room->triggerExits, 1);
  EXPECT_EQ(dog->triggerExits, 1);
  // Puts the capsule back by the floor and at rest, so that three frames are enough for the new
  // enter.
  dogs[0]->GetTransform()->SetPosition({0, 0.4f, 0});
  dogs[0]->SetVelocity(Vector3::zero);
  capsule->SetEnabled(true);
  Frames(3);
  EXPECT_EQ(room->triggerEnters, 2);
}

TEST_F(RoomTest, AChildColliderReportsToItsBodysObjectToo) {
  auto parent = Object({0, 1.5f, 0});
  auto child = eng::SceneObject::Create();
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  child->AddComponent<eng::SphereCollider>()->SetRadius(0.3f);
  // Both counters watch the same contact: one sits beside the collider, the other on the object
  // that holds the body.
  auto childCounter = child->AddComponent<Counter>();
  auto parentCounter = parent->AddComponent<Counter>();
  parent->AddComponent<eng::RigidBody>();
  Frames(120);
  EXPECT_EQ(childCounter->triggerEnters, 1);
  EXPECT_EQ(parentCounter->triggerEnters, 1);
  // The floor's collision record names the body's object, not the child that touched it.
  ASSERT_EQ(room->inside.size(), 1u);
  EXPECT_EQ(room->inside[0]->GetSceneObject(), child);
  EXPECT_EQ(room->inside[0]->AttachedRigidBody()->GetSceneObject(), parent);
}

}  // namespace
}  // namespace physicstest
