/*
 * Checks when bodies fall asleep, what leaves them asleep and what wakes them. The fixed step is
 * set equal to the frame, so one frame is one physics step and frame counts turn directly into
 * seconds: 120 are two. The tests step until a body reports that it sleeps, then let something act
 * on it or leave it alone, and look at the sleep flag together with the position or the contact
 * counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "physics_fixture.hpp"

namespace physicstest {
namespace {

using eng::Vector3;

// A thin rod lying along the x = -z diagonal: its bounds cover points far from the rod itself.
class SleepTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    eng::Time::SetFixedDelta(kFrame);
    eng::Physics::SetGravity(Vector3::zero);
    auto object = Object({0, 0, 0});
    object->GetTransform()->SetEulerAngles({0, 45, 0});
    object->AddComponent<eng::BoxCollider>()->SetSize({3, 0.2f, 0.2f});
    rod = object->AddComponent<eng::RigidBody>();
  }

  // The rod slides to and fro along its own axis, 0.3 m/s, turning every half second.
  void Slide(int frames) {
    const Vector3 along = rod->GetTransform()->Right() * 0.3f;
    for (int i = 0; i < frames; ++i) {
      // Frames 0 to 29 go one way and 30 to 59 back, 0.15 m each. Setting the velocity on every
      // frame also keeps the rod from slowing down.
      rod->SetVelocity((frame++ / 30) % 2 == 0 ? along : -along);
      Frames(1);
    }
  }

  eng::Ref<eng::RigidBody> rod;
  // Kept across calls, so that a second Slide goes on where the first left off.
  int frame = 0;
};

TEST_F(SleepTest, ABodyWithinAMovingBodysBoundsButNotTouchingItSleeps) {
  // The rod's ends lie near 1.06 in x and z, so its bounds take in the ball's centre at 0.9. The
  // rod itself is about 1.27 from that centre, far more than the two radii of 0.2 and 0.1.
  auto ball = Ball({0.9f, 0, 0.9f}, 0.2f);
  // Three seconds, comfortably more than a still body needs to fall asleep.
  Slide(180);
  EXPECT_TRUE(ball->IsSleeping());
  EXPECT_FALSE(rod->IsSleeping());
  EXPECT_EQ(PositionOf(ball), Vector3(0.9f, 0, 0.9f));
}

TEST_F(SleepTest, ATouchingBodyWakesTheSleeperAndPushesIt) {
  auto ball = Ball({0.9f, 0, 0.9f}, 0.2f);
  Slide(180);
  ASSERT_TRUE(ball->IsSleeping());
  // Across its axis, toward the ball.
  const Vector3 toward = rod->GetTransform()->Forward();
  // At 1 m/s the gap of just under a metre closes in about one second, which leaves half a second
  // for pushing.
  for (int i = 0; i < 90; ++i) {
    rod->SetVelocity(toward);
    Frames(1);
  }
  EXPECT_FALSE(ball->IsSleeping());
  EXPECT_GT(PositionOf(ball).x, 1.0f);
}

TEST_F(PhysicsTest, ASleepingBodysContactsStay) {
  eng::Time::SetFixedDelta(kFrame);
  Box({0, -0.5f, 0}, {4, 1, 4});
  auto ball = Ball({0, 0.5f, 0});
  auto counter = ball->GetSceneObject()->AddComponent<Counter>();
  Frames(180);
  ASSERT_TRUE(ball->IsSleeping());
  const int stays = counter->collisionStays;
  Frames(10);
  EXPECT_EQ(counter->collisionEnters, 1);
  // One stay per step, asleep or not. Together with the counts around it this shows that falling
  // asleep does not end the contact or start it anew.
  EXPECT_EQ(counter->collisionStays, stays + 10);
  EXPECT_EQ(counter->collisionExits, 0);
}

// A unit box resting on a floor: still from the first step, so Bullet's two seconds below the sleep thresholds
// run from there.
class RestingBoxTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    eng::Time::SetFixedDelta(kFrame);
    Box({0, -0.5f, 0}, {10, 1, 10});
    auto object = Object({0, 0.5f, 0});
    object->AddComponent<eng::BoxCollider>();
    box = object->AddComponent<eng::RigidBody>();
  }

  eng::Ref<eng::RigidBody> box;
};

TEST_F(RestingBoxTest, ASettledBoxSleepsAfterTwoSecondsAndStaysAsleep) {
  // 115 frames are 1.92 s and 125 are 2.08 s, so the two checks bracket the two-second limit.
  Frames(115);
  EXPECT_FALSE(box->IsSleeping());
  Frames(10);
  ASSERT_TRUE(box->IsSleeping());
  const Vector3 resting = PositionOf(box);
  Frames(300);
  EXPECT_TRUE(box->IsSleeping());
  EXPECT_EQ(PositionOf(box), resting);
}

struct WakeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table may capture nothing.
  void (*wake)(eng::RigidBody& box);
  bool moves;  // whether the box leaves its resting place
};

class SleeperWakeTest : public RestingBoxTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(SleeperWakeTest, WakesTheSleeper) {
  Frames(130);
  ASSERT_TRUE(box->IsSleeping());
  const Vector3 resting = PositionOf(box);
  GetParam().wake(*box);
  // Far fewer frames than the two seconds a still box needs, so it cannot have woken and dozed off
  // again before the check.
  Frames(5);
  EXPECT_FALSE(box->IsSleeping());
  Frames(5);
  // With false the position is simply not checked. It does not demand that the box stay where it
  // was.
  if (GetParam().moves) {
    EXPECT_GT(Vector3::Distance(PositionOf(box), resting), 0.01f);
  }
}

// In the Landing case nothing is done to the box itself. The ball starts 0.3 above its top and
// falls at 6 m/s, so it hits after about three frames, in time for the first check.
INSTANTIATE_TEST_SUITE_P(
    Wakers, SleeperWakeTest,
    ::testing::Values(
        WakeCase{"Teleport", [](eng::RigidBody& b) { b.GetTransform()->SetPosition({0, 1.5f, 0}); }, true},
        WakeCase{"Turn", [](eng::RigidBody& b) { b.GetTransform()->SetEulerAngles({0, 30, 0}); }, false},
        WakeCase{"Force", [](eng::RigidBody& b) { b.AddForce({0, 0, 200}); }, true},
        WakeCase{"Impulse", [](eng::RigidBody& b) { b.AddForce({0, 0, 5}, eng::ForceMode::Impulse); }, true},
        WakeCase{"Velocity", [](eng::RigidBody& b) { b.SetVelocity({0, 0, 2}); }, true},
        WakeCase{"AngularVelocity", [](eng::RigidBody& b) { b.SetAngularVelocity({0, 3, 0}); }, false},
        WakeCase{"MovePosition", [](eng::RigidBody& b) { b.MovePosition({0, 1.5f, 0}); }, true},
        WakeCase{"WakeUp", [](eng::RigidBody& b) { b.WakeUp(); }, false},
        WakeCase{"Landing", [](eng::RigidBody&) { PhysicsTest::Ball({0.3f, 1.6f, 0}, 0.3f)->SetVelocity({0, -6, 0}); }, false}),
    [](const ::testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physicstest
