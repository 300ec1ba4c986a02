/*
 * Runs small physics scenes for a set number of frames and then checks where bodies ended up and
 * which contact callbacks arrived. The Object, Box and Ball helpers build the scene, Frames
 * advances it, and behaviours attached to the bodies record what they hear. Changes to scale,
 * layer, material or position are made between frames, so they show only after further frames have
 * run. Final positions are compared with tolerances, since the solver settles bodies only
 * approximately.
 */
#include <gtest/gtest.h>

#include "engine/errors/error_kinds.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "physics_fixture.hpp"

namespace physicstest {
namespace {

using eng::Vector3;

// A ball rolling at a wall whose object is scaled in height; the collider's pivot sits at the wall's foot.
class WallScaleTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(WallScaleTest, AShrunkWallStopsBlocking) {
  eng::Physics::SetGravity(Vector3::zero);
  auto wall = Object({3, 0, 0});
  auto box = wall->AddComponent<eng::BoxCollider>();
  box->SetCentre({0, 0.5f, 0});
  auto ball = Ball({0, 1, 0}, 0.4f);
  Frames(1);
  // The scale changes after a frame has already run, so it has to reach a collider that is in use.
  // The ball's lowest point is at 0.6: a wall scaled to 0.001 lies below it, while one scaled by 4
  // stands in its way.
  wall->GetTransform()->SetLocalScale({0.5f, GetParam(), 4});
  ball->SetVelocity({5, 0, 0});
  Frames(90);
  const bool blocked = PositionOf(ball).x < 3.0f;
  EXPECT_EQ(blocked, GetParam() > 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Heights, WallScaleTest, ::testing::Values(4.0f, 0.001f));

TEST_F(PhysicsTest, LayerChangesAndTheMatrixTakeEffectAtTheNextStep) {
  // The pair is set as (10, 11) and read back as (11, 10), because order does not matter in the
  // matrix.
  eng::Physics::IgnoreLayerCollision(10, 11);
  EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(11, 10));
  Box({0, -0.5f, 0}, {20, 1, 20}, 11);
  auto ghost = Ball({0, 1, 0}, 0.5f, 10);
  auto lander = Ball({3, 1, 0}, 0.5f, 10);
  // Both balls start on layer 10, which ignores the floor's layer 11. Only this one moves to layer
  // 0, so it lands while the other falls through.
  lander->GetSceneObject()->SetLayer(0);
  Frames(60);
  EXPECT_LT(PositionOf(ghost).y, -1.0f);
  EXPECT_NEAR(PositionOf(lander).y, 0.5f, 0.05f);

  // The ball is already resting on the floor here, so ignoring the pair must also end a contact
  // that exists.
  eng::Physics::IgnoreLayerCollision(0, 11);
  Frames(60);
  EXPECT_LT(PositionOf(lander).y, -1.0f);
  EXPECT_THROW(eng::Physics::IgnoreLayerCollision(0, 32), eng::ArgumentOutOfRange);
}

TEST_F(PhysicsTest, CollisionRecordsEnterStayAndExit) {
  auto floor = Box({0, -0.5f, 0}, {20, 1, 20});
  auto floorCounter = floor->GetSceneObject()->AddComponent<Counter>();
  auto ball = Ball({0, 1, 0});
  auto ballCounter = ball->GetSceneObject()->AddComponent<Counter>();
  Frames(60);
  EXPECT_EQ(ballCounter->collisionEnters, 1);
  EXPECT_EQ(floorCounter->collisionEnters, 1);
  EXPECT_GT(ballCounter->collisionStays, 0);
  const eng::Collision& seenByBall = ballCounter->entered.at(0);
  EXPECT_EQ(seenByBall.collider, eng::Ref<eng::Collider>(floor));
  // The floor has no rigid body, so the ball's record holds none, while the floor's record below
  // names the ball's.
  EXPECT_TRUE(seenByBall.rigidBody.IsNull());
  ASSERT_FALSE(seenByBall.contacts.empty());
  // The normal points towards the object that receives the record: up for the ball, down for the
  // floor.
  EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1.0f, 1e-3f);
  // This is the velocity at impact, not the near-zero one left after the contact is solved.
  EXPECT_LT(seenByBall.relativeVelocity.y, -1.0f);
  const eng::Collision& seenByFloor = floorCounter->entered.at(0);
  EXPECT_EQ(seenByFloor.rigidBody, ball);
  EXPECT_EQ(seenByFloor.GetSceneObject(), ball->GetSceneObject());
  EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1.0f, 1e-3f);

  ball->GetTransform()->SetPosition({0, 5, 0});
  Frames(2);
  EXPECT_EQ(ballCounter->collisionExits, 1);
  EXPECT_EQ(floorCounter->collisionExits, 1);
}

// Keeps the contact counts of each collision record it receives.
class ContactCounts : public eng::Behaviour {
 public:
  void OnCollisionStay(const eng::Collision& collision) override { stay = collision.contacts.size(); }
  void OnCollisionExit(const eng::Collision& collision) override { exit = collision.contacts.size(); }
  std::size_t stay = 0;
  // Starts at a value no exit record should give, so reading 0 later proves that the callback ran.
  std::size_t exit = 99;
};

TEST_F(PhysicsTest, AnExitRecordHasNoContacts) {
  Box({0, -0.5f, 0}, {20, 1, 20});
  auto ball = Ball({0, 0.5f, 0});
  auto counts = ball->GetSceneObject()->AddComponent<ContactCounts>();
  Frames(30);
  EXPECT_GT(counts->stay, 0u);
  ball->GetTransform()->SetPosition({0, 5, 0});
  Frames(2);
  EXPECT_EQ(counts->exit, 0u);
}

TEST_F(PhysicsTest, ABouncyMaterialBounces) {
  auto bouncy = eng::MakeRef<eng::PhysicMaterial>();
  bouncy->bounciness = 1.0f;
  Box({0, -0.5f, 0}, {20, 1, 20});  // no material: bounciness 0, averaged with the ball's
  auto plain = Ball({0, 2, 0});
  auto bouncing = Ball({5, 2, 0});
  bouncing->GetComponent<eng::SphereCollider>()->SetMaterial(bouncy);
  float plainTop = 0.0f, bouncingTop = 0.0f;
  // These frames let the first fall pass. Counted from the start, both peaks would be close to the
  // drop height of 2.
  Frames(40);
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    plainTop = std::max(plainTop, PositionOf(plain).y);
    bouncingTop = std::max(bouncingTop, PositionOf(bouncing).y);
  }
  EXPECT_LT(plainTop, 0.55f);
  // An averaged bounciness of 0.5 halves the speed and so quarters the height: a fall of 1.5 gives
  // a rise of about 0.375, a centre near 0.875. The limit leaves room for losses.
  EXPECT_GT(bouncingTop, 0.65f);
}

TEST_F(PhysicsTest, ConvexMeshColliderBlocksAndRejectsBadIndices) {
  auto mesh = Object({0, 0, 0})->AddComponent<eng::MeshCollider>();
  const std::vector<Vector3> corners = {{-5, -1, -5}, {5, -1, -5}, {5, -1, 5}, {-5, -1, 5},
                                        {-5, 0, -5},  {5, 0, -5},  {5, 0, 5},  {-5, 0, 5}};
  // The triangles cover only the bottom and top faces of the slab; being convex closes the sides.
  // The top lies at y = 0, so the ball should rest at 0.5.
  mesh->SetMesh(corners, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
  mesh->SetConvex(true);
  auto ball = Ball({0, 2, 0});
  Frames(90);
  EXPECT_NEAR(PositionOf(ball).y, 0.5f, 0.06f);
  // Two indices do not make a triangle, and with eight corners the last valid index is 7.
  EXPECT_THROW(mesh->SetMesh(corners, {0, 1}), eng::ArgumentError);
  EXPECT_THROW(mesh->SetMesh(corners, {0, 1, 8}), eng::ArgumentError);
}

// Hears collision enters only.
class EnterCounter : public eng::Behaviour {
 public:
  void OnCollisionEnter(const eng::Collision&) override { ++enters; }
  int enters = 0;
};

TEST_F(PhysicsTest, ABehaviourStopsHearingTheCallbacksItLeavesToTheDefault) {
  Box({0, -0.5f, 0}, {20, 1, 20});
  auto ball = Ball({0, 1, 0});
  auto enterOnly = ball->GetSceneObject()->AddComponent<EnterCounter>();
  Frames(60);
  EXPECT_EQ(enterOnly->enters, 1);
  EXPECT_TRUE(enterOnly->Handles(eng::ContactCallback::CollisionEnter));
  // Handles turns false for a callback once its default version has been called. The resting ball
  // has had stays but no exit, so exit still counts as handled.
  EXPECT_FALSE(enterOnly->Handles(eng::ContactCallback::CollisionStay));
  EXPECT_TRUE(enterOnly->Handles(eng::ContactCallback::CollisionExit));  // no exit yet
  // A behaviour joining the resting ball hears its stays from the next step.
  auto counter = ball->GetSceneObject()->AddComponent<Counter>();
  Frames(3);
  EXPECT_GT(counter->collisionStays, 0);
  EXPECT_TRUE(counter->Handles(eng::ContactCallback::CollisionStay));
}

TEST_F(PhysicsTest, ABehaviourJoiningAContactNobodyHeardHearsItEnter) {
  Box({0, -0.5f, 0}, {20, 1, 20});
  auto ball = Ball({0, 0.5f, 0});
  Frames(30);
  auto counter = ball->GetSceneObject()->AddComponent<Counter>();
  Frames(3);
  // The contact began before any behaviour was there to listen, yet the newcomer gets one enter
  // and then stays, so it can rely on an enter coming first.
  EXPECT_EQ(counter->collisionEnters, 1);
  EXPECT_GT(counter->collisionStays, 0);
}

// A capsule as tall as it is wide rests and is hit as a ball of its radius.
TEST_F(PhysicsTest, ACapsuleWithNoStraightPartIsABall) {
  Box({0, -0.5f, 0}, {20, 1, 20});
  auto object = Object({0, 2, 0});
  auto capsule = object->AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(0.4f);
  // The height is exactly twice the radius, which leaves no length between the two round ends.
  capsule->SetHeight(0.8f);
  auto body = object->AddComponent<eng::RigidBody>();
  Frames(120);
  EXPECT_NEAR(PositionOf(body).y, 0.4f, 0.02f);
  eng::RaycastHit hit;
  // The ray runs at the height of the resting centre, so it should meet the surface one radius to
  // the left of it.
  ASSERT_TRUE(eng::Physics::Raycast(eng::Ray({-5, 0.4f, 0}, eng::Vector3::right), hit));
  EXPECT_NEAR(hit.point.x, PositionOf(body).x - 0.4f, 1e-3f);
}

}  // namespace
}  // namespace physicstest
