/*
 * Checks how bodies answer to constraints, gravity, the time scale, explosions and kinematic
 * pushing, and how colliders on child objects join and leave them. The tests set up bodies, step
 * frames and then read back velocities or positions. Gravity and the time scale are engine-wide
 * settings, and several tests turn gravity off first so that only the effect in question moves the
 * body.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/destroy.hpp"
#include "physics_fixture.hpp"

namespace physicstest {
namespace {

using eng::Ref;
using eng::RigidBodyConstraints;
using eng::Vector3;

struct ConstraintCase {
  // 2, 4 and 8 freeze movement along x, y and z, and 16, 32 and 64 turning about them. 126 is the
  // sum of all six.
  int bits;
  Vector3 linearKept;   // 1 where the velocity component survives a step
  Vector3 angularKept;
};

class ConstraintTest : public PhysicsTest, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(ConstraintTest, EachBitFreezesItsAxis) {
  const ConstraintCase& c = GetParam();
  // Gravity would change the y velocity, and the comparison with 1 would fail even with no
  // constraint set.
  eng::Physics::SetGravity(Vector3::zero);
  auto body = Ball({0, 0, 0});
  body->SetConstraints(c.bits);
  body->SetVelocity({1, 1, 1});
  body->SetAngularVelocity({1, 1, 1});
  Frames(3);
  EXPECT_EQ(body->Velocity(), c.linearKept);
  EXPECT_EQ(body->AngularVelocity(), c.angularKept);
}

INSTANTIATE_TEST_SUITE_P(Bits, ConstraintTest,
                         ::testing::Values(ConstraintCase{0, {1, 1, 1}, {1, 1, 1}},
                                           ConstraintCase{2, {0, 1, 1}, {1, 1, 1}},
                                           ConstraintCase{4, {1, 0, 1}, {1, 1, 1}},
                                           ConstraintCase{8, {1, 1, 0}, {1, 1, 1}},
                                           ConstraintCase{16, {1, 1, 1}, {0, 1, 1}},
                                           ConstraintCase{32, {1, 1, 1}, {1, 0, 1}},
                                           ConstraintCase{64, {1, 1, 1}, {1, 1, 0}},
                                           ConstraintCase{126, {0, 0, 0}, {0, 0, 0}}));

TEST_F(PhysicsTest, FrozenHeightAndTiltHoldUnderPushes) {
  Box({0, -0.1f, 0}, {20, 0.2f, 20});
  auto dog = Capsule({0, 0.5f, 0});
  dog->SetConstraints(RigidBodyConstraints::kFreezePositionY | RigidBodyConstraints::kFreezeRotationX |
                      RigidBodyConstraints::kFreezeRotationZ);
  // Balls hit it off-centre from above and from the side.
  Ball({-2, 1.2f, 0.2f}, 0.4f)->SetVelocity({6, -1, 0});
  Ball({0.3f, 3, 0}, 0.4f)->SetVelocity({0, -5, 0});
  // The upward part of the impulse works against the frozen height, while the z part is free and
  // must show in the end position.
  dog->AddForce({0, 50, 30}, eng::ForceMode::Impulse);
  Frames(90);
  EXPECT_FLOAT_EQ(PositionOf(dog).y, 0.5f);
  // The dot product is the cosine of the tilt, and 0.99999 allows about a quarter of a degree.
  // Turning about y stays free and does not change it.
  EXPECT_GT(Vector3::Dot(dog->GetTransform()->Up(), Vector3::up), 0.99999f);
  EXPECT_GT(std::fabs(PositionOf(dog).z), 0.1f);  // the free axes did move
}

TEST_F(PhysicsTest, GravityIsTheDefaultAndEachBodyMayIgnoreIt) {
  EXPECT_EQ(eng::Physics::Gravity(), Vector3(0, -9.81f, 0));
  auto falling = Ball({0, 10, 0});
  auto floating = Ball({5, 10, 0});
  floating->SetUseGravity(false);
  Frames(30);
  // Half a second of free fall is about 1.2 m, which brings the ball from 10 to roughly 8.8.
  EXPECT_LT(PositionOf(falling).y, 9.0f);
  EXPECT_FLOAT_EQ(PositionOf(floating).y, 10.0f);

  eng::Physics::SetGravity({0, 9.81f, 0});
  const float before = PositionOf(falling).y;
  Frames(60);
  EXPECT_GT(PositionOf(falling).y, before);
}

TEST_F(PhysicsTest, NothingMovesWhileTimeStands) {
  auto body = Ball({0, 10, 0});
  body->SetVelocity({3, 0, 0});
  // Frames still run, but with a scale of 0 they carry no time forward.
  eng::Time::SetScale(0.0f);
  Frames(30);
  EXPECT_EQ(PositionOf(body), Vector3(0, 10, 0));
  eng::Time::SetScale(1.0f);
  Frames(30);
  // The velocity set before the pause is still there: half a second at 3 m/s gives about 1.5.
  EXPECT_GT(PositionOf(body).x, 1.0f);
}

TEST_F(PhysicsTest, ExplosionPushesAwayWeakerWithDistance) {
  eng::Physics::SetGravity(Vector3::zero);
  auto near = Ball({2, 0, 0});
  auto far = Ball({-6, 0, 0});
  auto outside = Ball({0, 0, 12});
  // The radius is 10, so the ball at distance 12 lies outside and must get no push at all.
  for (auto& body : {near, far, outside}) body->AddExplosionForce(1000, Vector3::zero, 10);
  Frames(2);
  EXPECT_GT(near->Velocity().x, 0.0f);
  EXPECT_LT(far->Velocity().x, 0.0f);
  EXPECT_GT(near->Velocity().magnitude(), 2.0f * far->Velocity().magnitude());
  // Linear fall-off: 1 - 2/10 against 1 - 6/10.
  EXPECT_NEAR(near->Velocity().magnitude() / far->Velocity().magnitude(), 0.8f / 0.4f, 1e-3f);
  EXPECT_EQ(outside->Velocity(), Vector3::zero);
}

TEST_F(PhysicsTest, UpwardsModifierLiftsTheDirection) {
  eng::Physics::SetGravity(Vector3::zero);
  auto body = Ball({3, 0, 0});
  body->AddExplosionForce(100, Vector3::zero, 10, 3);
  Frames(2);
  EXPECT_GT(body->Velocity().y, 0.0f);
  // The modifier acts as if the blast came from 3 below its centre. Seen from {0, -3, 0}, the ball
  // at x = 3 lies equally far across and up, so both components match.
  EXPECT_NEAR(body->Velocity().y, body->Velocity().x, 1e-4f);
}

TEST_F(PhysicsTest, KinematicMovePositionPushesDynamicBodies) {
  eng::Physics::SetGravity(Vector3::zero);
  auto pusher = Ball({0, 0, 0});
  pusher->SetIsKinematic(true);
  // Both radii are 0.5, so a gap of 0.2 is left. At 0.05 a frame the pusher closes it in about
  // four frames and then drives the ball ahead of it.
  auto pushed = Ball({1.2f, 0, 0});
  for (int i = 1; i <= 60; ++i) {
    pusher->MovePosition({0.05f * static_cast<float>(i), 0, 0});
    Frames(1);
  }
  EXPECT_GT(PositionOf(pusher).x, 1.0f);
  // Touching centres are 1 apart. The 0.9 leaves room for the spheres to sink slightly into each
  // other.
  EXPECT_GT(PositionOf(pushed).x, PositionOf(pusher).x + 0.9f);
}

TEST_F(PhysicsTest, ABodyTakesItsChildrensCollidersAsOneShape) {
  Box({0, -0.5f, 0}, {20, 1, 20});
  // The parent has no collider of its own: what the body rests on comes wholly from the two
  // children.
  auto parent = Object({0, 3, 0});
  for (float x : {-1.0f, 1.0f}) {
    auto child = eng::SceneObject::Create();
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({x, 0, 0});
    child->AddComponent<eng::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  }
  auto body = parent->AddComponent<eng::RigidBody>();
  // The fall of 2.75 m takes about three quarters of a second, and the rest of the two seconds is
  // for settling. The boxes are 0.5 high, so the parent comes to rest at 0.25.
  Frames(120);
  // Resting on both feet, level, with the children carried along.
  EXPECT_NEAR(PositionOf(body).y, 0.25f, 0.05f);
  EXPECT_NEAR(parent->GetTransform()->GetChild(0)->Position().x, -1.0f, 0.05f);
  EXPECT_NEAR(parent->GetTransform()->GetChild(1)->Position().y, 0.25f, 0.05f);
  EXPECT_EQ(parent->GetTransform()->GetChild(0)->GetComponent<eng::BoxCollider>()->AttachedRigidBody(), body);
}

TEST_F(PhysicsTest, AColliderJoinsAndLeavesABodyAsItsObjectIsReparented) {
  auto body = Ball({0, 0, 0});
  auto wall = Box({5, 0, 0}, {1, 1, 1});
  Frames(1);
  ASSERT_TRUE(wall->AttachedRigidBody().IsNull());
  wall->GetTransform()->SetParent(body->GetTransform());
  // Each reparenting is followed by a frame before the attachment is read.
  Frames(1);
  EXPECT_EQ(wall->AttachedRigidBody(), body);
  // A grandchild of the body's object: a parent change above it counts too.
  auto holder = Object({-5, 0, 0});
  holder->GetTransform()->SetParent(body->GetTransform());
  wall->GetTransform()->SetParent(holder->GetTransform());
  Frames(1);
  EXPECT_EQ(wall->AttachedRigidBody(), body);
  // Only the holder moves here. The wall keeps its parent, yet it must lose the body because the
  // chain above it is cut.
  holder->GetTransform()->SetParent(nullptr);
  Frames(1);
  EXPECT_TRUE(wall->AttachedRigidBody().IsNull());
}

}  // namespace
}  // namespace physicstest

namespace physicstest {
namespace {

TEST_F(PhysicsTest, DestroyingABodysObjectRaisesNothing) {
  int exceptions = 0;
  // The exceptions are counted from the log, so one that is caught and logged inside the engine
  // still fails the test.
  eng::Log::AddHook([&](const eng::String&, const eng::String&, eng::LogType type) {
    exceptions += type == eng::LogType::Exception ? 1 : 0;
  });
  Box({0, -0.5f, 0}, {20, 1, 20});
  auto body = Capsule({0, 0.5f, 0});
  Frames(10);
  eng::Destroy(body->GetSceneObject());
  Frames(1);
  // Run inside the test, ahead of TearDown, so that exceptions logged during the reset are counted
  // before the check.
  eng::Engine::Reset();
  EXPECT_EQ(exceptions, 0);
}

}  // namespace
}  // namespace physicstest
