/*
 * Checks how an animator moves through its states: normalized time is time played divided by clip
 * length, and playing a state by name switches to it. The fixture registers a controller with one
 * looping and one non-looping state, and most checks advance time by hand to get exact fractions.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/animator.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace eng {
namespace {

class AnimatorTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    auto controller = MakeRef<AnimatorController>(u"Bot");
    // Type is a looping clip of 2 seconds and Death a clip of 1 second that does not loop. The
    // order matters, since the first one is where the animator starts.
    controller->states = {{u"Type", {u"Typing", 2.0f, true}}, {u"Death", {u"Dying", 1.0f, false}}};
    // Registered before SetController, which looks the controller up by this path.
    Resources::Add(u"Anim/Bot", controller);
    animator = SceneObject::Create()->AddComponent<Animator>();
    animator->SetController(u"Anim/Bot");
  }
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndPlaysByName) {
  ASSERT_FALSE(animator->Controller().IsNull());
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName(u"Type"));
  animator->Advance(0.5f);
  // 0.5 s of a clip of 2 s is a quarter.
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-6f);
  animator->Play(u"Death");
  const auto info = animator->GetCurrentStateInfo();
  EXPECT_TRUE(info.IsName(u"Death"));
  EXPECT_FALSE(info.IsName(u"Type"));
  EXPECT_EQ(info.normalizedTime, 0.0f);
  EXPECT_EQ(info.length, 1.0f);
}

TEST_F(AnimatorTest, LoopingStatesRunPastOneOthersStopAtOne) {
  animator->Advance(5.0f);
  // 5 s over a length of 2 s is two full rounds and a half. The whole part is kept, not wrapped
  // away.
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 2.5f, 1e-6f);
  // The second argument is the normalized start. Three more seconds would lead to 3.5, but without
  // looping the time is held at 1.
  animator->Play(u"Death", 0.5f);
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-6f);
  animator->Advance(3.0f);
  EXPECT_EQ(animator->GetCurrentStateInfo().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, UnknownStateChangesNothing) {
  animator->Advance(1.0f);
  animator->Play(u"Fly");
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName(u"Type"));
  // Both the state and its progress stay: 1 s of 2 s is still 0.5.
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-6f);
}

TEST_F(AnimatorTest, TheFrameLoopAdvancesAnimators) {
  Engine::Step(0.5f);
  EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
}

}  // namespace
}  // namespace eng
