/*
 * Checks the floating praise texts and the animation helpers behind them. Stand-alone templates
 * replace loaded content, and each call to show a text adds a copy as the last child of the game
 * controller's object or of the hud, where the tests pick it up. From there the harness is stepped
 * to fixed frames and colour, height and scale are read at the turning points, until the text has
 * removed itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/resources.hpp"
#include "engine/ui/world_text.hpp"
#include "game/game_controller.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/toolkit_host.hpp"
#include "toolkit/scene/app_animations.hpp"
#include "toolkit/scene/app_words.hpp"

namespace {

using namespace Velmor;
using Go = eng::Ref<eng::SceneObject>;

// A template root with a text mesh and a first child with another: the root's colour fades, the child's text
// takes the word.
Go MakeTextTemplate(const char16_t* name) {
  auto root = eng::SceneObject::Create(name);
  root->AddComponent<eng::TextMesh>();
  auto label = eng::SceneObject::Create(u"Label");
  label->GetTransform()->SetParent(root->GetTransform(), false);
  label->AddComponent<eng::TextMesh>();
  root->GetTransform()->SetLocalPosition({0, 0, 7});
  return root;
}

class PraiseTest : public ::testing::Test {
 protected:
  PraiseTest() {
    eng::Resources::AddTemplate(u"Main/Text3d", [] { return MakeTextTemplate(u"Text3d"); });
    eng::Resources::AddTemplate(u"Main/TextUi", [] { return MakeTextTemplate(u"TextUi"); });
    hud = eng::SceneObject::Create(u"Hud");
    // The hud has to be known to the controller, because the screen texts are hung under it.
    Singleton<Cc>::I()->hud = hud;
    InstallToolkitHost();  // as the content does
  }
  // Gives the newest child. The parent must have at least one, since the index is the child count
  // less one.
  Go Last(const Go& parent) const {
    const auto tf = parent->GetTransform();
    return tf->GetChild(tf->ChildCount() - 1)->GetSceneObject();
  }
  static eng::String Word(const Go& text) {
    return text->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<eng::TextMesh>()->GetText();
  }
  eng::Harness harness;
  Go hud;
};

TEST_F(PraiseTest, WordChoice) {
  const auto gc = Singleton<Gc>::I()->go();
  A::Text3d({1, 5, 2}, u"WOW");
  EXPECT_EQ(Word(Last(gc)), u"WOW");
  const std::vector<eng::String> perfect = {u"PERFECT", u"AMAZING", u"FANTASTIC", u"AWESOME", u"SUPER"};
  const std::vector<eng::String> good = {u"GOOD", u"NICE", u"GREAT", u"ABSOLUTE", u"CLEAR"};
  EXPECT_EQ(A::PerfectWords(), perfect);
  EXPECT_EQ(A::GoodWords(), good);
  // The word is picked at random, so the draw is repeated and tested for membership in the list.
  // No frame passes in between, so earlier texts pile up and the newest is still the last child.
  for (int i = 0; i < 10; ++i) {
    A::Text3d({0, 0, 0});
    EXPECT_NE(std::find(perfect.begin(), perfect.end(), Word(Last(gc))), perfect.end());
    A::TextUi(u"", false);
    EXPECT_NE(std::find(good.begin(), good.end(), Word(Last(hud))), good.end());
  }
}

TEST_F(PraiseTest, RiseAndFadeIn3d) {
  A::Text3d({1, 5, 2}, u"UP");
  const Go text = Last(Singleton<Gc>::I()->go());
  const auto tf = text->GetTransform();
  const auto alpha = [&] { return text->GetComponent<eng::TextMesh>()->GetColor().a; };
  EXPECT_NEAR(alpha(), 0.0f, 1e-5f);
  EXPECT_NEAR(tf->LocalPosition().y, 0.0f, 1e-5f);
  EXPECT_NEAR(tf->Position().x, 1.0f, 1e-4f);  // x and z come from pos
  // The alpha climbs from 0 to 1 in 10 frames, holds until frame 30 while the text rises to 1,
  // then falls to 0 by frame 40 as it rises on to 1.5. The y of 5 passed in has no part in this.
  harness.Step(10);
  EXPECT_NEAR(alpha(), 1.0f, 1e-5f);
  harness.Step(20);
  EXPECT_NEAR(alpha(), 1.0f, 1e-5f);
  EXPECT_NEAR(tf->LocalPosition().y, 1.0f, 1e-5f);
  harness.Step(10);
  EXPECT_NEAR(alpha(), 0.0f, 1e-5f);
  EXPECT_NEAR(tf->LocalPosition().y, 1.5f, 1e-5f);
  EXPECT_NEAR(tf->Position().z, 2.0f, 1e-4f);
  harness.Step(2);
  // The test still holds its reference, but the object behind it has been destroyed.
  EXPECT_FALSE(text.Present());
}

TEST_F(PraiseTest, PopScaleOnTheHud) {
  A::TextUi(u"HI");
  const Go text = Last(hud);
  EXPECT_NEAR(text->GetTransform()->LocalPosition().z, 7.0f, 1e-5f);  // the template's own placement
  const auto scale = [&] { return text->GetTransform()->LocalScale(); };
  EXPECT_NEAR(scale().x, 0.0f, 1e-5f);
  // Three stretches follow: 30 frames up to 1.2, 40 back to 1 and 20 down to 0, after which the
  // text goes.
  harness.Step(30);
  EXPECT_NEAR(scale().x, 1.2f, 1e-5f);
  EXPECT_NEAR(scale().y, 1.2f, 1e-5f);
  EXPECT_NEAR(scale().z, 1.2f, 1e-5f);
  harness.Step(40);
  EXPECT_NEAR(scale().x, 1.0f, 1e-5f);
  harness.Step(20);
  EXPECT_NEAR(scale().x, 0.0f, 1e-5f);
  harness.Step(2);
  EXPECT_FALSE(text.Present());
}

TEST_F(PraiseTest, AnimationFormsRunOnTheController) {
  const Go go = eng::SceneObject::Create(u"Box");
  A::Anim(go, {Fo::Fc(2).Px(4)}, false);
  // The move to x = 4 lasts 2 frames, so one frame brings it half way, to 2.
  harness.Step(1);
  EXPECT_NEAR(go->GetTransform()->LocalPosition().x, 2.0f, 1e-5f);
  const Go other = eng::SceneObject::Create(u"Other");
  // Here the animation is only made as a coroutine and the caller starts it on the controller,
  // which yields a handle that tells when it has ended.
  auto handle = Singleton<Gc>::I()->StaCor(A::AnimCor(other, {Fo::Fc(2).Pz(4)}));
  harness.Step(3);
  EXPECT_NEAR(other->GetTransform()->LocalPosition().z, 4.0f, 1e-5f);
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
