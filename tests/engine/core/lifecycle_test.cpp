/*
 * Checks when behaviours get their callbacks and when objects really go. A component added to an
 * active object is created and enabled at once; a step then runs input, start, the fixed steps,
 * frame, late, render and GUI, and destruction closes it. Recorders write to the fixture's
 * journal, which tests clear after their setup so that only the calls of interest are compared.
 * Step lengths decide how many fixed steps of 0.02 s appear in the expected lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core_fixture.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"

namespace {

using coretest::CoreTest;
using coretest::Recorder;
using Journal = std::vector<std::string>;

class LifecycleTest : public CoreTest {
 protected:
  // A member and not a local, since recorders left in the scene are freed by the teardown, after
  // the test's own locals are gone.
  Journal journal;
};

TEST_F(LifecycleTest, CreationAndEnableRunAtOnceStartBeforeFirstFrame) {
  auto object = eng::SceneObject::Create(u"a");
  object->AddComponent<Recorder>(&journal, "a");
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
  journal.clear();
  eng::Engine::Step(0.02f);  // exactly one fixed step
  EXPECT_EQ(journal, (Journal{"a:start", "a:fixed", "a:frame", "a:late", "a:gui"}));
}

TEST_F(LifecycleTest, PassesRunInCreationOrder) {
  auto first = eng::SceneObject::Create(u"first");
  auto second = eng::SceneObject::Create(u"second");
  // The component on the younger object is added first. The passes below go by the age of the
  // components, so b comes before a although its object is the newer one.
  second->AddComponent<Recorder>(&journal, "b");
  first->AddComponent<Recorder>(&journal, "a");
  journal.clear();
  // A frame of no length still runs the passes but holds no fixed step, so the list has no fixed
  // entries.
  eng::Engine::Step(0.0f);
  EXPECT_EQ(journal, (Journal{"b:start", "a:start", "b:frame", "a:frame", "b:late", "a:late", "b:gui", "a:gui"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilActivated) {
  auto object = eng::SceneObject::Create(u"a");
  object->SetActive(false);
  object->AddComponent<Recorder>(&journal, "a");
  Frames(1);
  EXPECT_TRUE(journal.empty());
  object->SetActive(true);
  // Both callbacks come inside SetActive, without waiting for a frame.
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
  object->SetActive(false);
  EXPECT_EQ(journal.back(), "a:disable");
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildBehaviours) {
  auto parent = eng::SceneObject::Create(u"p");
  auto child = eng::SceneObject::Create(u"c");
  child->GetTransform()->SetParent(parent->GetTransform());
  auto recorder = child->AddComponent<Recorder>(&journal, "c");
  parent->SetActive(false);
  // The child's own flag is untouched; what changes is the state it gets from its parent, and that
  // is what decides about callbacks.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_FALSE(recorder->IsActiveAndEnabled());
  EXPECT_EQ(journal.back(), "c:disable");
  journal.clear();
  Frames(1);
  EXPECT_TRUE(journal.empty()) << "an inactive object gets no frame callbacks";
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsFrameCallbacks) {
  auto object = eng::SceneObject::Create(u"a");
  auto recorder = object->AddComponent<Recorder>(&journal, "a");
  // Disabled before its first frame, so its start callback is still owed.
  recorder->SetEnabled(false);
  journal.clear();
  Frames(2);
  EXPECT_TRUE(journal.empty());
  recorder->SetEnabled(true);
  Frames(1);  // the third frame holds a fixed step
  // Start was held back until the behaviour was enabled. The two earlier frames reached 0.033 s
  // and used one fixed step; the third reaches 0.05 s and passes the next one at 0.04 s.
  EXPECT_EQ(journal, (Journal{"a:enable", "a:start", "a:fixed", "a:frame", "a:late", "a:gui"}));
}

TEST_F(LifecycleTest, DestructionAtEndOfFrameKeepsHandlePresentUntilThen) {
  auto object = eng::SceneObject::Create(u"a");
  auto recorder = object->AddComponent<Recorder>(&journal, "a");
  Frames(1);
  journal.clear();
  eng::Destroy(object);
  EXPECT_TRUE(object.Present());
  EXPECT_TRUE(recorder.Present());
  Frames(1);  // the second frame holds a fixed step
  // A destroyed object still takes part in the whole frame; only after the GUI pass is it disabled
  // and then destroyed, in that order.
  EXPECT_EQ(journal, (Journal{"a:fixed", "a:frame", "a:late", "a:gui", "a:disable", "a:destroyed"}));
  EXPECT_FALSE(object.Present());
  EXPECT_FALSE(recorder.Present());
  // Using a handle to something gone throws, unlike passing it to Destroy, which is ignored.
  EXPECT_THROW(object->SetActive(true), eng::MissingReference);
  EXPECT_THROW(recorder->SetEnabled(false), eng::MissingReference);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsSubtree) {
  auto parent = eng::SceneObject::Create(u"p");
  auto child = eng::SceneObject::Create(u"c");
  child->GetTransform()->SetParent(parent->GetTransform());
  child->AddComponent<Recorder>(&journal, "c");
  eng::Destroy(parent);
  Frames(1);
  // Only the parent was given to Destroy; the child goes with it and gets its own callbacks.
  EXPECT_FALSE(child.Present());
  EXPECT_EQ(journal.back(), "c:destroyed");
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesOnlyIt) {
  auto object = eng::SceneObject::Create(u"a");
  auto recorder = object->AddComponent<Recorder>(&journal, "a");
  eng::Destroy(recorder);
  EXPECT_FALSE(object->GetComponent<Recorder>().IsNull()) << "still attached until the end of the frame";
  Frames(1);
  EXPECT_TRUE(object.Present());
  EXPECT_TRUE(object->GetComponent<Recorder>().IsNull());
  EXPECT_FALSE(recorder.Present());
}

// Destroys what it was given once more when it is destroyed itself.
class DestroysAgain : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::Object>> again;
  // Runs in the middle of a destruction, when the things named may already be gone.
  void OnDestroyed() override {
    for (const auto& gone : again) eng::Destroy(gone);
  }
};

TEST_F(LifecycleTest, ALiveTransformIsNotDestroyedAndWhatIsGoneIsIgnored) {
  auto object = eng::SceneObject::Create(u"a");
  const auto recorder = object->AddComponent<Recorder>(&journal, "a");
  eng::Destroy(object->GetTransform());
  Frames(1);
  EXPECT_TRUE(object.Present());
  EXPECT_TRUE(object->GetTransform().Present());
  // Has to stop the test on failure, as logged.back() needs at least one entry.
  ASSERT_EQ(Count(eng::LogType::Error), 1);
  EXPECT_NE(logged.back().message.find("a transform cannot be destroyed on its own"), std::string::npos);
  logged.clear();

  // While the object goes, its first behaviour is already destroyed when the second one's turn comes.
  object->AddComponent<DestroysAgain>()->again = {recorder};
  // Taken while the object is alive: asking a gone object for its transform would throw.
  const eng::Ref<eng::Transform> transform = object->GetTransform();
  journal.clear();
  eng::Destroy(object);
  Frames(1);
  EXPECT_FALSE(object.Present());
  // The second Destroy, made from DestroysAgain, must not bring the callback a second time.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:destroyed"), 1);
  EXPECT_TRUE(logged.empty());

  journal.clear();
  // Handles of four kinds, three missing and one null. The transform gave an error while it was
  // alive; now that it is gone, it is ignored like the others.
  const struct {
    const char* name;
    eng::Ref<eng::Object> gone;
  } cases[] = {{"the object", object}, {"its transform", transform}, {"its behaviour", recorder}, {"null", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NO_THROW(eng::Destroy(c.gone));
    Frames(1);
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(journal.empty());
  }
}

TEST_F(LifecycleTest, DelayedDestructionCountsScaledTime) {
  auto object = eng::SceneObject::Create(u"a");
  eng::Destroy(object, 0.5f);
  // 29 frames make 0.483 s, just short of 0.5 s. The ten at scale 0 add nothing, so the one frame
  // after them completes the delay.
  Frames(29);
  EXPECT_TRUE(object.Present());
  eng::Time::SetScale(0.0f);
  Frames(10);
  EXPECT_TRUE(object.Present());
  eng::Time::SetScale(1.0f);
  Frames(1);
  EXPECT_FALSE(object.Present());
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  auto object = eng::SceneObject::Create(u"a");
  object->AddComponent<Recorder>(&journal, "a");
  int steps = 0;
  // Called once for each fixed step with the step's length, not the frame's.
  eng::Engine::SetPhysicsStep([&](float dt) {
    EXPECT_FLOAT_EQ(dt, 0.02f);
    ++steps;
  });
  eng::Engine::Step(0.05f);
  // 0.05 s holds two steps of 0.02 s and leaves 0.01 s. That rest is kept, so the next frame of
  // 0.01 s completes a third step.
  EXPECT_EQ(steps, 2);
  eng::Engine::Step(0.01f);
  EXPECT_EQ(steps, 3);
  eng::Time::SetScale(0.0f);
  eng::Engine::Step(1.0f);
  EXPECT_EQ(steps, 3) << "nothing steps while the time scale is 0";
  // Behaviours got as many fixed callbacks as there were physics steps.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:fixed"), 3);
}

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
  auto object = eng::SceneObject::Create(u"a");
  object->AddComponent<Recorder>(&journal, "a");
  // The hooks write to the recorder's journal, so their place among the callbacks can be read from
  // one list.
  eng::Engine::AddHook(eng::FramePhase::Input, [&] { journal.push_back("input"); });
  eng::Engine::AddHook(eng::FramePhase::Render, [&] { journal.push_back("render"); });
  eng::Engine::AddHook(eng::FramePhase::GuiBegin, [&] { journal.push_back("gui-begin"); });
  eng::Engine::AddHook(eng::FramePhase::GuiEnd, [&] { journal.push_back("gui-end"); });
  eng::Engine::SetPhysicsStep([&](float) { journal.push_back("physics"); });
  journal.clear();
  eng::Engine::Step(0.02f);
  // Physics follows the fixed callbacks of its step, so it sees what they changed; the GUI
  // callbacks lie between the two GUI hooks.
  EXPECT_EQ(journal, (Journal{"input", "a:start", "a:fixed", "physics", "a:frame", "a:late", "render", "gui-begin",
                              "a:gui", "gui-end"}));
}

// A hook is one callable from its adding to its removal: what it keeps between frames stays.
TEST_F(LifecycleTest, AHookKeepsItsStateFromFrameToFrame) {
  std::vector<int> counts;
  // The count lives inside the lambda. If the engine called a new copy each frame, n would start
  // from 0 every time and the list would read 1, 1, 1.
  const int id = eng::Engine::AddHook(eng::FramePhase::Input, [&counts, n = 0]() mutable { counts.push_back(++n); });
  for (int i = 0; i < 3; ++i) eng::Engine::Step(0.02f);
  eng::Engine::RemoveHook(id);
  // A fourth step after the removal, which must add nothing to the list.
  eng::Engine::Step(0.02f);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
}

class Thrower : public eng::Behaviour {
 public:
  void OnFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
  // Made before the recorder, so its exception comes ahead of the recorder's turn in the same
  // pass.
  eng::SceneObject::Create(u"t")->AddComponent<Thrower>();
  eng::SceneObject::Create(u"a")->AddComponent<Recorder>(&journal, "a");
  journal.clear();
  Frames(1);
  // The frame entry shows that the pass went on to the next behaviour, and the entries after it
  // that the later passes ran too. There is no fixed entry, as 1/60 s is less than one fixed step.
  EXPECT_EQ(journal, (Journal{"a:start", "a:frame", "a:late", "a:gui"}));
  ASSERT_EQ(Count(eng::LogType::Exception), 1);
  EXPECT_NE(logged.back().message.find("boom"), std::string::npos);
}

class ThrowOnCreate : public eng::Behaviour {
 public:
  void OnCreate() override { throw eng::InvalidOperation("no"); }
};

TEST_F(LifecycleTest, CreationExceptionPassesToTheCallerOfAddComponent) {
  auto object = eng::SceneObject::Create(u"a");
  // Creation runs inside AddComponent, so unlike a throw during a frame this one reaches the code
  // that added the component.
  EXPECT_THROW(object->AddComponent<ThrowOnCreate>(), eng::InvalidOperation);
}

TEST_F(LifecycleTest, ShutdownRunsQuitThenDestruction) {
  auto object = eng::SceneObject::Create(u"a");
  object->AddComponent<Recorder>(&journal, "a");
  Frames(1);
  journal.clear();
  eng::Engine::Shutdown();
  // Shutdown brings these callbacks itself, without a further step, and quit comes while the
  // behaviour is still enabled.
  EXPECT_EQ(journal, (Journal{"a:quit", "a:disable", "a:destroyed"}));
  EXPECT_FALSE(object.Present());
}

class SelfFinder : public eng::Behaviour {
 public:
  // Finds itself only if the component is attached to its object before the callback runs.
  void OnCreate() override { foundSelf = !GetComponent<SelfFinder>().IsNull(); }
  bool foundSelf = false;
};

TEST_F(LifecycleTest, CreationCallbackSeesItsOwnComponent) {
  auto finder = eng::SceneObject::Create(u"a")->AddComponent<SelfFinder>();
  EXPECT_TRUE(finder->foundSelf);
}

TEST_F(LifecycleTest, TimeAdvancesByScaledAndRealFrameTime) {
  eng::Time::SetScale(0.5f);
  Frames(60);
  // 60 frames of 1/60 s make 1 s of real time and half of that in scaled time. The sums gather
  // rounding errors, hence the tolerance.
  EXPECT_NEAR(eng::Time::Now(), 0.5f, 1e-4f);
  EXPECT_NEAR(eng::Time::RealNow(), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(eng::Time::Delta(), coretest::kFrame * 0.5f);
  EXPECT_FLOAT_EQ(eng::Time::UnscaledDelta(), coretest::kFrame);
  EXPECT_EQ(eng::Time::FrameCount(), 60);
  // The length of a fixed step does not shrink with the scale; only the number of steps in a frame
  // does.
  EXPECT_FLOAT_EQ(eng::Time::FixedDelta(), 0.02f);
}

}  // namespace
