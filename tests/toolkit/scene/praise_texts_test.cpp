/*
 * Checks the text, animation and vibration calls of A, both with a test host installed and without
 * one. With a host, texts are created from registered templates under the host's transforms and
 * handed to its player, whose records the test reads. Without one, the same calls must fall back
 * to defaults and not throw. Vibration is checked through the list of requests the engine keeps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/resources.hpp"
#include "engine/device/vibration.hpp"
#include "tests/toolkit/scene/test_host.hpp"
#include "toolkit/scene/app_animations.hpp"
#include "toolkit/scene/app_vibration.hpp"
#include "toolkit/scene/mb.hpp"

namespace {

using namespace Velmor;
using Go = eng::Ref<eng::SceneObject>;

class PraiseTest : public ::testing::Test {
 protected:
  // Both templates are registered for each test, so a text that fails to appear cannot be put down
  // to a missing template.
  PraiseTest() {
    eng::Resources::AddTemplate(u"Main/Text3d", [] { return eng::SceneObject::Create(u"Text3d"); });
    eng::Resources::AddTemplate(u"Main/TextUi", [] { return eng::SceneObject::Create(u"TextUi"); });
  }
  eng::Harness harness;
};

TEST_F(PraiseTest, TextsGoUnderTheHostsParentsAndPlayOnItsPlayer) {
  testhost::HostForTest host;
  host->gcTf = eng::SceneObject::Create(u"Controller")->GetTransform();
  host->hudTf = eng::SceneObject::Create(u"Hud")->GetTransform();
  A::Text3d({1, 5, 2}, u"UP");
  A::TextUi(u"HI", false);
  A::Anim(host->gcTf->GetSceneObject(), {Fo::Fc(2).Px(4)}, false);
  // One record for each of the three calls, in call order; the test must stop here if one is
  // missing, as the records are read by index.
  ASSERT_EQ(host->played.size(), 3u);
  const auto& up = host->played[0];
  EXPECT_EQ(up.go->GetTransform()->Parent(), host->gcTf);
  EXPECT_EQ(up.word, u"UP");
  EXPECT_TRUE(up.isSmt);
  ASSERT_EQ(up.lis.size(), 4u);
  // Text3d leaves four keyframes, the last at frame 40; TextUi leaves five, ending at frame 90.
  EXPECT_EQ(up.lis.back().frm, 40);
  const auto& hi = host->played[1];
  EXPECT_EQ(hi.go->GetTransform()->Parent(), host->hudTf);
  EXPECT_EQ(hi.word, u"HI");
  ASSERT_EQ(hi.lis.size(), 5u);
  EXPECT_EQ(hi.lis.back().frm, 90);
  EXPECT_FALSE(host->played[2].isSmt);
  EXPECT_EQ(host->played[2].lis.at(0).frm, 2);
}

TEST_F(PraiseTest, WithoutAHostTheDefaultsAnswer) {
  EXPECT_TRUE(Mb::IsStarting());
  EXPECT_TRUE(Host::Global().GcTf().IsNull());
  EXPECT_TRUE(Host::Global().HudTf().IsNull());
  EXPECT_NO_THROW(A::Text3d({1, 5, 2}, u"UP"));
  EXPECT_NO_THROW(A::TextUi(u"HI"));
  const auto runner = eng::SceneObject::Create(u"Runner")->AddComponent<Mb>();
  // The keyframe asks for x = 4 over 2 frames, but without a host the sequence ends within one
  // frame and leaves x at 0.
  const auto handle = runner->StaCor(A::AnimCor(runner->go(), {Fo::Fc(2).Px(4)}));
  harness.Step(1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(runner->tf()->LocalPosition().x, 0.0f);
  const WallTuning wall = Host::Global().Wall();
  EXPECT_EQ(wall.wallN, eng::Vector3Int(1, 1, 1));
  EXPECT_EQ(wall.wallPwr, 0.0f);
  // Earlier requests would otherwise count towards the single one expected below.
  eng::Vibration::Clear();
  A::Vibrate(Vib::Light);
  EXPECT_EQ(eng::Vibration::Requests().size(), 1u);
}

// The host is a member, so it is built before the constructor body and destroyed after the
// destructor body; both resets run while it is in place.
class VibrateTest : public ::testing::Test {
 protected:
  VibrateTest() { eng::Engine::Reset(); }
  ~VibrateTest() override { eng::Engine::Reset(); }
  testhost::HostForTest host;
};

TEST_F(VibrateTest, KindsFollowTheSetting) {
  struct Case {
    Vib v;
    long long ms;
    std::vector<long long> pattern;
  };
  // A kind fills either the duration or the pattern: those with a pattern report 0 ms, and those
  // with a duration report an empty pattern.
  const std::vector<Case> cases = {{Vib::Success, 0, {20, 20}}, {Vib::Warning, 0, {10, 10}},
                                   {Vib::Error, 0, {20, 20, 20}}, {Vib::Light, 10, {}},
                                   {Vib::Medium, 15, {}},         {Vib::Heavy, 20, {}}};
  for (const Case& c : cases) {
    eng::Vibration::Clear();
    A::Vibrate(c.v);
    const auto& requests = eng::Vibration::Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].milliseconds, c.ms);
    EXPECT_EQ(requests[0].pattern, c.pattern);
    EXPECT_EQ(requests[0].repeat, -1);
  }
  eng::Vibration::Clear();
  // Values outside the listed kinds are ignored: no request is made and nothing is thrown.
  A::Vibrate(static_cast<Vib>(6));
  A::Vibrate(static_cast<Vib>(-1));
  EXPECT_TRUE(eng::Vibration::Requests().empty());
  host->isVib = false;
  for (const Case& c : cases) A::Vibrate(c.v);
  EXPECT_TRUE(eng::Vibration::Requests().empty());
  // The LL suffix selects the overload taking milliseconds, which vibrates even though the host's
  // setting is still off.
  A::Vibrate(30LL);
  ASSERT_EQ(eng::Vibration::Requests().size(), 1u);
  EXPECT_EQ(eng::Vibration::Requests()[0].milliseconds, 30);
}

}  // namespace
