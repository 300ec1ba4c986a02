/*
 * Checks the calls of Mb by stepping a harness frame by frame and comparing what they return with
 * engine objects created directly. A test sets up state on the host, the global input or a new
 * scene object, steps where the effect needs a frame to pass, then reads the result back. Plain
 * adds nothing to Mb, while Counter registers two methods by name for the tests that schedule or
 * start work from a string.
 */
#include "toolkit/scene/mb.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/math/vector2.hpp"
#include "tests/engine/math/math_test_util.hpp"
#include "tests/toolkit/scene/test_host.hpp"

namespace {

class Plain : public Mb {};

class Counter : public Mb {
 public:
  int ticks = 0;
  void Tick() { ++ticks; }
  // Counts by, now and after the next frame.
  eng::Sequence TickBy(int by) {
    ticks += by;
    co_await eng::Wait::NextFrame();
    ticks += by;
  }
  // The strings given here are the ones the tests pass to IvkRep, Ivk and StaCor; a renamed method
  // needs its string kept in step.
  static void Reflect(eng::ClassBuilder<Counter> b) {
    b.Method("Tick", &Counter::Tick).SequenceMethod("TickBy", &Counter::TickBy);
  }
};

class MbTest : public ::testing::Test {
 protected:
  // Declared before host, so it is built first and destroyed last, and host lives entirely within
  // its lifetime.
  eng::Harness harness;
  testhost::HostForTest host;
};

TEST_F(MbTest, ExactlyOneStateQueryHoldsForEachState) {
  using Query = bool (*)();
  // The position of a query is the state value it must answer to, so this order has to match the
  // numbering of GameState from 0 to 6.
  const std::array<Query, 7> queries{&Mb::IsStarting,   &Mb::IsPlaying,  &Mb::IsPause,   &Mb::IsLevelCompleted,
                                     &Mb::IsGameOver,   &Mb::IsSettings, &Mb::IsShifting};
  for (int state = 0; state < 7; ++state) {
    host->state = static_cast<GameState>(state);
    // Checks all 49 pairs, so a query that also holds in a second state fails as surely as one
    // that misses its own.
    for (int q = 0; q < 7; ++q) EXPECT_EQ(queries[q](), q == state) << "state " << state << " query " << q;
  }
}

TEST_F(MbTest, PointerEdgesLastOneFrameAndHeldLastsWhilePressed) {
  // Input is queued before the step; the frame that follows is the one in which the press edge
  // shows. The two pointer coordinates come back from Mp with z 0.
  eng::Input::Global().PressPointer({10, 20});
  harness.Step();
  EXPECT_TRUE(Mb::IsMbD());
  EXPECT_TRUE(Mb::IsMb());
  EXPECT_FALSE(Mb::IsMbU());
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(Mb::Mp(), {10, 20, 0}));
  // With no new input, a further frame ends the press edge but leaves the pointer held.
  harness.Step();
  EXPECT_FALSE(Mb::IsMbD());
  EXPECT_TRUE(Mb::IsMb());
  eng::Input::Global().ReleasePointer();
  harness.Step();
  EXPECT_TRUE(Mb::IsMbU());
  EXPECT_FALSE(Mb::IsMb());
  harness.Step();
  EXPECT_FALSE(Mb::IsMbU());
}

TEST_F(MbTest, FrameTimeFollowsTheTimeScale) {
  harness.Step();
  EXPECT_FLOAT_EQ(Mb::Dt(), eng::Harness::frameTime);
  // Scale 0 stops scaled time, so the next frame must report exactly 0 and not merely a small
  // value.
  eng::Time::SetScale(0);
  harness.Step();
  EXPECT_EQ(Mb::Dt(), 0.0f);
}

TEST_F(MbTest, ParentShorthandsKeepTheWorldPose) {
  auto parent = eng::SceneObject::Create(u"parent");
  parent->GetTransform()->SetPosition({1, 2, 3});
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  auto mb = eng::SceneObject::Create(u"child")->AddComponent<Plain>();
  // The world position is set before parenting, so the later checks can tell a kept world pose
  // from a kept local one.
  mb->Tp({5, 5, 5});
  EXPECT_TRUE(mb->PGo().IsNull());
  mb->PGo(parent);
  EXPECT_EQ(mb->P(), parent->GetTransform());
  EXPECT_EQ(mb->PGo(), parent);
  EXPECT_TRUE(mathtest::Near(mb->Tp(), {5, 5, 5}));
  // The local position undoes the parent's offset and scale: ((5-1)/2, (5-2)/2, (5-3)/2) = (2,
  // 1.5, 1).
  EXPECT_TRUE(mathtest::Near(mb->Tlp(), {2, 1.5f, 1}));
  EXPECT_TRUE(mathtest::Near(mb->Ts(), {1, 1, 1}));
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 1);
  // A null parent detaches the object, and the world position must survive this way too.
  mb->PGo(nullptr);
  EXPECT_TRUE(mb->P().IsNull());
  EXPECT_TRUE(mathtest::Near(mb->Tp(), {5, 5, 5}));
}

TEST_F(MbTest, DirectionShorthandsAreTheAxesAndTheirNegations) {
  auto mb = eng::SceneObject::Create()->AddComponent<Plain>();
  // A quarter turn about y takes forward from +z to +x and right from +x to -z; up stays, so D is
  // still (0, -1, 0).
  mb->Te({0, 90, 0});
  EXPECT_TRUE(mathtest::Near(mb->F(), {1, 0, 0}));
  EXPECT_TRUE(mathtest::Near(mb->B(), {-1, 0, 0}));
  EXPECT_TRUE(mathtest::Near(mb->R(), {0, 0, -1}));
  EXPECT_TRUE(mathtest::Near(mb->L(), {0, 0, 1}));
  EXPECT_TRUE(mathtest::Near(mb->D(), {0, -1, 0}));
}

TEST_F(MbTest, RigidBodyCacheIsRefetchedAfterDestruction) {
  auto object = eng::SceneObject::Create();
  auto mb = object->AddComponent<Plain>();
  // Asking before a body exists must not fix the null answer: the body added next has to be found.
  EXPECT_TRUE(mb->rb().IsNull());
  auto first = object->AddComponent<eng::RigidBody>();
  EXPECT_EQ(mb->rb(), first);
  Mb::Dst(first);
  // The destroyed body goes at the end of the frame, so the step is needed before the second one
  // is added; rb must then return the new body and not the remembered first.
  harness.Step();
  auto second = object->AddComponent<eng::RigidBody>();
  EXPECT_EQ(mb->rb(), second);
  EXPECT_TRUE(mb->rb2().IsNull());
  auto body2 = object->AddComponent<eng::RigidBody2D>();
  EXPECT_EQ(mb->rb2(), body2);
}

TEST_F(MbTest, InlineCollectionsHoldTheArgumentsInOrder) {
  // The array length comes from the number of arguments, and the integers among them are converted
  // to the named element type.
  const auto arr = Mb::Arr<float>(1, 2.5f, 3);
  EXPECT_EQ(arr, (std::array<float, 3>{1, 2.5f, 3}));
  EXPECT_EQ(Mb::List<int>(4, 5), (std::vector<int>{4, 5}));
}

TEST_F(MbTest, DestroyWithZeroDelayActsAtTheEndOfTheFrame) {
  auto now = eng::SceneObject::Create();
  auto later = eng::SceneObject::Create();
  Mb::Dst(now, 0);
  Mb::Dst(later, 0.5f);
  // A delay of 0 still leaves the object usable for the rest of the current frame.
  EXPECT_TRUE(now.Present());
  harness.Step();
  EXPECT_FALSE(now.Present());
  EXPECT_TRUE(later.Present());
  // Together with the earlier step this makes 41 frames, well past the 0.5 s delay.
  harness.Step(40);
  EXPECT_FALSE(later.Present());
}

TEST_F(MbTest, InstancesTakeTheTemplatePoseAsWorldOrLocalValues) {
  auto pf = eng::SceneObject::Create(u"pf");
  pf->GetTransform()->SetPosition({1, 0, 0});
  auto par = eng::SceneObject::Create(u"par");
  par->GetTransform()->SetPosition({10, 0, 0});
  EXPECT_TRUE(mathtest::Near(Mb::Ins(pf)->GetTransform()->Position(), {1, 0, 0}));
  // Given only a parent, the template's position counts as local: 10 + 1 = 11. With true as third
  // argument it counts as world, giving 1.
  EXPECT_TRUE(mathtest::Near(Mb::Ins(pf, par->GetTransform())->GetTransform()->Position(), {11, 0, 0}));
  EXPECT_TRUE(mathtest::Near(Mb::Ins(pf, par->GetTransform(), true)->GetTransform()->Position(), {1, 0, 0}));
  // An explicitly passed position is a world position even with a parent, so the parent's offset
  // of 10 does not show.
  const auto placed = Mb::Ins(pf, eng::Vector3(0, 5, 0), eng::Quaternion::identity, par->GetTransform());
  EXPECT_TRUE(mathtest::Near(placed->GetTransform()->Position(), {0, 5, 0}));
  EXPECT_EQ(placed->GetTransform()->Parent(), par->GetTransform());
  auto body = pf->AddComponent<eng::RigidBody>();
  // Instancing through a component copies its object and returns the matching component of the
  // copy.
  const auto copy = Mb::Ins(body, eng::Vector3(0, 0, 3), eng::Quaternion::identity);
  EXPECT_NE(copy, body);
  EXPECT_TRUE(mathtest::Near(copy->GetTransform()->Position(), {0, 0, 3}));
}

TEST_F(MbTest, RepeatedDelayedCallRunsUntilCancelled) {
  auto counter = eng::SceneObject::Create()->AddComponent<Counter>();
  // First call at 0.1 s, then one each 0.1 s: 0.1, 0.2, 0.3, 0.4 and 0.5 make five, and the sixth
  // would be due at 0.6 s.
  counter->IvkRep("Tick", 0.1f, 0.1f);
  EXPECT_TRUE(counter->IsIvk("Tick"));
  harness.Step(31);  // past 0.5 s
  EXPECT_EQ(counter->ticks, 5);
  counter->CxlIvk("Tick");
  // Without a name, IsIvk asks whether any delayed call is still pending.
  EXPECT_FALSE(counter->IsIvk());
  harness.Step(30);
  EXPECT_EQ(counter->ticks, 5);
  counter->Ivk("Tick", 0.05f);
  EXPECT_TRUE(counter->IsIvk());
  harness.Step(4);
  EXPECT_EQ(counter->ticks, 6);
}

// Writes through the pointer after its wait as well, so the int must outlive the sequence unless
// it is stopped first.
eng::Sequence WaitThenCount(int* steps) {
  ++*steps;
  co_await eng::Wait::NextFrame();
  ++*steps;
}

TEST_F(MbTest, SequencesStartAtOnceAndStopByHandle) {
  auto mb = eng::SceneObject::Create()->AddComponent<Plain>();
  int steps = 0;
  const auto handle = mb->StaCor(WaitThenCount(&steps));
  EXPECT_EQ(steps, 1);
  mb->StopCor(handle);
  harness.Step(2);
  EXPECT_EQ(steps, 1);
  // Adds one at once and one after the wait, so the count goes from 1 to 3; the stopped run
  // contributes nothing more.
  mb->StaCor(WaitThenCount(&steps));
  harness.Step(2);
  EXPECT_EQ(steps, 3);
}

// By name, the sequence method starts with the value given, and stops by its name.
TEST_F(MbTest, ASequenceStartedByNameGetsItsValue) {
  auto counter = eng::SceneObject::Create()->AddComponent<Counter>();
  const auto handle = counter->StaCor("TickBy", 3);
  EXPECT_EQ(counter->ticks, 3);
  counter->StopCor("TickBy");
  EXPECT_FALSE(handle.IsRunning());
  // The stopped run left 3; this one adds 5 at once and 5 in the next frame, 3 + 5 + 5 = 13.
  counter->StaCor("TickBy", 5);
  harness.Step(2);
  EXPECT_EQ(counter->ticks, 13);
}

}  // namespace
