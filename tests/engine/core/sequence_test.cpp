/*
 * Checks coroutine sequences run by a behaviour: when each kind of wait ends, how sequences are
 * stopped, and what happens when one fails. StartSequence runs the body up to its first wait, and
 * later frames resume it. Host records progress in steps, the ending frame in done and outerDone,
 * and the order of callbacks in journal. Expected frame numbers count from the fresh engine of
 * each test, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/time.hpp"
#include "engine/errors/error_kinds.hpp"

namespace {

using coretest::CoreTest;

class Host : public eng::Behaviour {
 public:
  // Counts the frames a wait takes: done is the frame count at which it ended.
  eng::Sequence WaitOnce(eng::Wait wait) {
    ++steps;
    co_await wait;
    ++steps;
    done = eng::Time::FrameCount();
  }
  eng::Sequence Loop() {
    while (true) {
      ++steps;
      co_await eng::Wait::NextFrame();
    }
  }
  eng::Sequence Outer() {
    co_await WaitOnce(eng::Wait::Seconds(0.1f));
    outerDone = eng::Time::FrameCount();
  }
  eng::Sequence Fails() {
    co_await eng::Wait::NextFrame();
    throw std::runtime_error("sequence failed");
  }
  // Not a coroutine itself: it hands on the sequence made by Loop. Started by name, it can be
  // stopped as "Named", while a Loop started directly is not affected by that name.
  eng::Sequence Named() { return Loop(); }
  eng::Sequence Add(int n) {
    // The addition comes before the wait, so its effect is visible as soon as StartSequence
    // returns.
    steps += n;
    co_await eng::Wait::NextFrame();
  }
  void OnFrame() override { journal.push_back("frame"); }
  void OnGui() override { journal.push_back("gui"); }

  static void Reflect(eng::ClassBuilder<Host> b) {
    b.SequenceMethod("Named", &Host::Named).SequenceMethod("Add", &Host::Add);
  }

  int steps = 0;
  std::int64_t done = -1;
  std::int64_t outerDone = -1;
  std::vector<std::string> journal;
};

class SequenceTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    object = eng::SceneObject::Create(u"host");
    host = object->AddComponent<Host>();
  }
  eng::Ref<eng::SceneObject> object;
  eng::Ref<Host> host;
};

TEST_F(SequenceTest, StartingRunsToTheFirstWait) {
  host->StartSequence(host->WaitOnce(eng::Wait::NextFrame()));
  // One step before any frame has run: the body has already reached its wait.
  EXPECT_EQ(host->steps, 1);
  Frames(1);
  EXPECT_EQ(host->steps, 2);
  EXPECT_EQ(host->done, 1);
}

struct WaitCase {
  const char* label;
  float timeScale;
  eng::Wait wait;
  std::int64_t endsAtFrame;  // -1: still waiting after 600 frames
};

// Joins the Host fixture with the table of waits, so each case gets a new host.
class SequenceWaitTest : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SequenceWaitTest, EndsAtTheExpectedFrame) {
  const WaitCase& c = GetParam();
  // The scale is set before the sequence starts, so the whole wait runs under it.
  eng::Time::SetScale(c.timeScale);
  auto handle = host->StartSequence(host->WaitOnce(c.wait));
  Frames(600);
  EXPECT_EQ(host->done, c.endsAtFrame) << c.label;
  // The handle must agree with done: still running exactly in the cases where no end is expected.
  EXPECT_EQ(handle.IsRunning(), c.endsAtFrame < 0) << c.label;
}

// Half a second is 0.5 * 60 = 30 frames, and twice that at half speed. At scale 0 a scaled wait
// makes no progress, but a wait of zero seconds still ends in the next frame, and real time is not
// affected by the scale. The fixed step wait ends in the second frame, not the first.
INSTANTIATE_TEST_SUITE_P(
    Waits, SequenceWaitTest,
    ::testing::Values(WaitCase{"next frame", 1.0f, eng::Wait::NextFrame(), 1},
                      WaitCase{"half a second", 1.0f, eng::Wait::Seconds(0.5f), 30},
                      WaitCase{"half a second at half speed", 0.5f, eng::Wait::Seconds(0.5f), 60},
                      WaitCase{"scaled wait at scale 0", 0.0f, eng::Wait::Seconds(0.5f), -1},
                      WaitCase{"zero wait at scale 0", 0.0f, eng::Wait::Seconds(0.0f), 1},
                      WaitCase{"real wait at scale 0", 0.0f, eng::Wait::RealSeconds(0.5f), 30},
                      WaitCase{"next frame at scale 0", 0.0f, eng::Wait::NextFrame(), 1},
                      WaitCase{"end of frame", 1.0f, eng::Wait::EndOfFrame(), 1},
                      WaitCase{"fixed step", 1.0f, eng::Wait::FixedStep(), 2}));

TEST_F(SequenceTest, SharedWaitServesTwoSequences) {
  // The wait carries a duration, not a start time. The first sequence starts at frame 0 and ends
  // at 30; the second starts at 15 and ends at 45, each measured from its own start.
  static const eng::Wait shared = eng::Wait::Seconds(0.5f);
  auto other = eng::SceneObject::Create(u"other")->AddComponent<Host>();
  host->StartSequence(host->WaitOnce(shared));
  Frames(15);
  other->StartSequence(other->WaitOnce(shared));
  Frames(60);
  EXPECT_EQ(host->done, 30);
  EXPECT_EQ(other->done, 45);
}

TEST_F(SequenceTest, EndOfFrameWaitResumesAfterTheGuiPass) {
  // The lambda captures nothing and takes the host as a parameter. The lambda object is gone by
  // the time the coroutine resumes, and captures would go with it, while parameters are kept in
  // the coroutine's own frame.
  host->StartSequence([](Host& h) -> eng::Sequence {
    co_await eng::Wait::EndOfFrame();
    h.journal.push_back("end of frame");
  }(*host));
  Frames(1);
  EXPECT_EQ(host->journal, (std::vector<std::string>{"frame", "gui", "end of frame"}));
}

TEST_F(SequenceTest, WaitsForAnotherSequenceToEnd) {
  host->StartSequence(host->Outer());
  Frames(6);
  EXPECT_EQ(host->done, 6);
  // The outer sequence goes on in the same frame in which the inner one ends: 0.1 seconds are 6
  // frames for both.
  EXPECT_EQ(host->outerDone, 6);
}

TEST_F(SequenceTest, StopByHandleByNameAndAll) {
  auto byHandle = host->StartSequence(host->Loop());
  auto byName = host->StartSequence("Named");
  ASSERT_FALSE(byName.IsNull());
  auto third = host->StartSequence(host->Loop());
  host->StopSequence(byHandle);
  EXPECT_FALSE(byHandle.IsRunning());
  host->StopSequence(std::string_view("Named"));
  EXPECT_FALSE(byName.IsRunning());
  EXPECT_TRUE(third.IsRunning());
  host->StopAllSequences();
  EXPECT_FALSE(third.IsRunning());
  // Taken after all three are stopped, so a sequence that still ran would raise the count in the
  // next frames.
  const int steps = host->steps;
  Frames(3);
  EXPECT_EQ(host->steps, steps);
}

// By name the value given reaches the method, and no value gives it its type's default; a value of another type,
// or one for a method that takes none, is refused before anything runs.
TEST_F(SequenceTest, ByNameTheValueGivenReachesTheMethod) {
  host->StartSequence("Add", 4);
  EXPECT_EQ(host->steps, 4);
  ASSERT_FALSE(host->StartSequence("Add").IsNull());
  // With no value the method gets 0, so it runs but adds nothing.
  EXPECT_EQ(host->steps, 4);
  EXPECT_THROW(host->StartSequence("Add", 2.5f), eng::TypeMismatch);
  EXPECT_THROW(host->StartSequence("Named", 1), eng::TypeMismatch);
  EXPECT_EQ(host->steps, 4);
}

TEST_F(SequenceTest, DeactivationAndDestructionStopSequencesDisablingDoesNot) {
  auto handle = host->StartSequence(host->Loop());
  host->SetEnabled(false);
  Frames(2);
  EXPECT_TRUE(handle.IsRunning());
  // One step at the start and one for each of the two frames, although the component is disabled.
  EXPECT_EQ(host->steps, 3);
  object->SetActive(false);
  EXPECT_FALSE(handle.IsRunning());

  object->SetActive(true);
  auto again = host->StartSequence(host->Loop());
  eng::Destroy(object);
  Frames(1);
  EXPECT_FALSE(again.IsRunning());
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectLogsAndGivesNull) {
  object->SetActive(false);
  auto handle = host->StartSequence(host->Loop());
  EXPECT_TRUE(handle.IsNull());
  // Calling Loop only makes the sequence; its body does not run before it is started, and here the
  // start is refused.
  EXPECT_EQ(host->steps, 0);
  EXPECT_EQ(Count(eng::LogType::Error), 1);
}

TEST_F(SequenceTest, ExceptionInSequenceIsLoggedAndEndsIt) {
  auto handle = host->StartSequence(host->Fails());
  Frames(1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(Count(eng::LogType::Exception), 1);
  // The two entries are frame and gui, so the exception did not keep the GUI pass from running.
  EXPECT_EQ(host->journal.size(), 2u) << "the frame went on";
}

}  // namespace
