/*
 * Checks sphere casts, raycasts, sphere checks and overlaps against boxes at known places, so that
 * the expected distances follow from simple sums. What a query may find depends on the layer mask,
 * the maximum distance and the trigger setting, and the tests vary these one at a time. No test
 * steps a frame: the queries must see the scene as it stands at the moment of the call.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"

namespace physicstest {
namespace {

using eng::Physics;
using eng::QueryTriggerInteraction;
using eng::Ray;
using eng::RaycastHit;
using eng::Vector3;

// Layers are bit positions, so a query mask is 1 << layer: 128 for 7 and 256 for 8.
constexpr int kDoor = 7;
constexpr int kFloor = 8;

TEST_F(PhysicsTest, SphereCastAlongACameraRayFindsTheDoorLayerOnly) {
  Box({0, 0, 3}, {1, 1, 1});  // layer 0, in front of the door
  auto door = Object({0, 0, 6});
  auto panel = eng::SceneObject::Create();
  // With false the panel keeps its local offset of zero and lands on the door at z = 6, instead of
  // staying at the world origin.
  panel->GetTransform()->SetParent(door->GetTransform(), false);
  panel->SetLayer(kDoor);
  auto panelBox = panel->AddComponent<eng::BoxCollider>();
  Box({0, 0, 9}, {1, 1, 1}, kDoor);  // a farther door

  RaycastHit hit;
  const Ray ray({0.3f, 0.2f, -10}, Vector3::forward);
  // The mask lets the cast pass through the nearer box on layer 0. Of the two boxes on the door
  // layer it must report the nearer.
  ASSERT_TRUE(Physics::SphereCast(ray, 0.5f, hit, 100, 1 << kDoor));
  EXPECT_EQ(hit.collider, eng::Ref<eng::Collider>(panelBox));
  EXPECT_EQ(hit.collider->GetTransform()->Parent()->GetSceneObject(), door);
  EXPECT_NEAR(hit.distance, 15.0f, 0.01f);  // the sphere's centre stops 0.5 before the face at z = 5.5
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

  // After 10 units the sphere's centre is only at z = 0, far short of the 5 where it would touch
  // the panel.
  EXPECT_FALSE(Physics::SphereCast(ray, 0.5f, hit, 10, 1 << kDoor));
  ASSERT_TRUE(Physics::SphereCast(ray, 0.5f, hit, 100, Physics::kAllLayers));
  // With all layers the first box stops the sphere: its face is at z = 2.5, so the centre halts at
  // 2, which is 12 from the start at -10.
  EXPECT_NEAR(hit.distance, 12.0f, 0.01f);
}

TEST_F(PhysicsTest, RaycastReportsPointNormalAndDistance) {
  auto box = Box({0, 0, 5}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward), hit));
  EXPECT_EQ(hit.collider, eng::Ref<eng::Collider>(box));
  // The box is centred at 5 and is 2 deep, so its near face is at z = 4.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_EQ(hit.point, Vector3(0, 0, 4));
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, Vector3::back), hit));
}

TEST_F(PhysicsTest, QueriesSeeObjectsMadeOrMovedThisFrame) {
  auto box = Box({0, 0, 0}, {1, 1, 1}, kFloor);
  // The box's top is at 0.5 and the sphere reaches down to 0.4, so they overlap by 0.1.
  EXPECT_TRUE(Physics::CheckSphere({0, 1, 0}, 0.6f, 1 << kFloor));
  box->GetTransform()->SetPosition({0, 10, 0});
  // No frame has run since the move, so an answer from the old position would show up here.
  EXPECT_FALSE(Physics::CheckSphere({0, 1, 0}, 0.6f, 1 << kFloor));
}

struct CheckCase {
  Vector3 at;
  int mask;
  QueryTriggerInteraction triggers;
  bool touches;
};

class CheckSphereTest : public PhysicsTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckSphereTest, TouchesOnlyTheMaskedLayers) {
  // The three boxes stand far enough apart for a sphere of radius 3 to meet only one: at x = 10 it
  // spans 7 to 13, while the floor ends at 2.
  Box({0, -0.1f, 0}, {4, 0.2f, 4}, kFloor);
  Box({10, 0, 0}, {1, 1, 1});
  Box({-10, 0, 0}, {1, 1, 1}, kFloor)->SetIsTrigger(true);
  const CheckCase& c = GetParam();
  EXPECT_EQ(Physics::CheckSphere(c.at, 3, c.mask, c.triggers), c.touches);
}

// The floor's top is at 0, so a centre at 2 reaches it and one at 3.5 stops half a unit above. The
// next pair differs only in the mask, where 1 stands for layer 0, and the last pair only in the
// trigger setting.
INSTANTIATE_TEST_SUITE_P(
    Layers, CheckSphereTest,
    ::testing::Values(CheckCase{{0, 2, 0}, 1 << kFloor, QueryTriggerInteraction::UseGlobal, true},
                      CheckCase{{0, 3.5f, 0}, 1 << kFloor, QueryTriggerInteraction::UseGlobal, false},
                      CheckCase{{10, 2, 0}, 1 << kFloor, QueryTriggerInteraction::UseGlobal, false},
                      CheckCase{{10, 2, 0}, 1, QueryTriggerInteraction::UseGlobal, true},
                      CheckCase{{-10, 2, 0}, 1 << kFloor, QueryTriggerInteraction::Collide, true},
                      CheckCase{{-10, 2, 0}, 1 << kFloor, QueryTriggerInteraction::Ignore, false}));

TEST_F(PhysicsTest, OverlapSphereListsEachTouchedColliderOnce) {
  auto a = Box({0, 0, 0}, {1, 1, 1});
  auto b = Box({1.5f, 0, 0}, {1, 1, 1});
  Box({5, 0, 0}, {1, 1, 1});
  // The sphere spans x from 0.25 to 1.25 and reaches 0.25 into each of the first two boxes. The
  // third begins at 4.5.
  auto found = Physics::OverlapSphere({0.75f, 0, 0}, 0.5f);
  ASSERT_EQ(found.size(), 2u);
  // The order of the results is not promised, so both are accepted.
  EXPECT_TRUE((found[0] == a && found[1] == b) || (found[0] == b && found[1] == a));
}

TEST_F(PhysicsTest, GlobalSettingDecidesWhetherQueriesHitTriggers) {
  Box({0, 0, 5}, {1, 1, 1})->SetIsTrigger(true);
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward), hit));
  Physics::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward), hit));
  // An explicit Collide wins over the global setting, which is still off here.
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward), hit, 100, Physics::kAllLayers,
                               QueryTriggerInteraction::Collide));
}

}  // namespace
}  // namespace physicstest
