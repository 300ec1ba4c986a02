/*
 * Checks the kinds and lengths of the ready-made waits, and that one wait can serve several
 * sequences at once.
 */
#include "toolkit/scene/waits.hpp"

#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/time.hpp"
#include "toolkit/scene/mb.hpp"

namespace {

using namespace Velmor;

class Host : public Mb {};

// endedAt is written only once the wait is over, so a leftover -1 marks a sequence that never
// finished.
eng::Sequence WaitThen(eng::Wait wait, float& endedAt) {
  co_await wait;
  endedAt = eng::Time::Now();
}

TEST(Wf, SharedAndMadeWaits) {
  EXPECT_EQ(Wf::s05.Kind(), eng::WaitKind::Seconds);
  EXPECT_FLOAT_EQ(Wf::s05.Duration(), 0.5f);
  // Frames are divided by the rate, 60 unless given: 30 / 60 and 12 / 24 both make half a second.
  EXPECT_FLOAT_EQ(Wf::F(30).Duration(), 0.5f);
  EXPECT_FLOAT_EQ(Wf::F(12, 24).Duration(), 0.5f);
  EXPECT_FLOAT_EQ(Wf::f1.Duration(), 1.0f / 60.0f);
  EXPECT_EQ(Wf::Sr(2).Kind(), eng::WaitKind::RealSeconds);
  EXPECT_EQ(Wf::eof.Kind(), eng::WaitKind::EndOfFrame);
  EXPECT_EQ(Wf::fu.Kind(), eng::WaitKind::FixedStep);
  const eng::Wait all[] = {Wf::s001, Wf::s005, Wf::s01, Wf::s02, Wf::s025, Wf::s03, Wf::s04, Wf::s1};
  const float want[] = {0.01f, 0.05f, 0.1f, 0.2f, 0.25f, 0.3f, 0.4f, 1.0f};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(all[i].Duration(), want[i]);
}

TEST(Wf, OneWaitServesTwoSequencesAtOnce) {
  eng::Harness harness;
  auto host = eng::SceneObject::Create(u"Host")->AddComponent<Host>();
  float first = -1, second = -1;
  const float start = eng::Time::Now();
  host->StaCor(WaitThen(Wf::s05, first));
  harness.Step(6);
  const float later = eng::Time::Now();
  // Starts six steps later on the same wait; progress kept in the wait itself would spoil one of
  // the two durations.
  host->StaCor(WaitThen(Wf::s05, second));
  harness.Step(40);
  EXPECT_NEAR(first - start, 0.5f, 0.02f);
  EXPECT_NEAR(second - later, 0.5f, 0.02f);
}

}  // namespace
