/*
 * Checks keyframe animation and delayed value setting on the game controller, one frame at a time.
 * A key holds a frame number, a path to a child and the channels it sets; keys are grouped by
 * path, and each group moves its own target. The delayed set stamps a record with the time and
 * writes the value later only if that stamp is unchanged. Frames last 1/60 s, so half a second is
 * 30 of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/world_text.hpp"
#include "game/game_controller.hpp"
#include "game/game_controller_var_time.hpp"
#include "game/toolkit_host.hpp"
#include "toolkit/scene/app_words.hpp"

namespace {

using Velmor::Fo;
using Go = eng::Ref<eng::SceneObject>;

// The delayed set finds its record by field name, so the name registered here must match the one
// passed to it.
class Holder : public Mb {
 public:
  std::shared_ptr<Velmor::VarTime<int>> score = std::make_shared<Velmor::VarTime<int>>(1, 0.0f);
  static void Reflect(eng::ClassBuilder<Holder> b) { b.Field("score", &Holder::score); }
};

class GcAnimTest : public ::testing::Test {
 protected:
  // The scale of 3 and the angle of 350 differ from the defaults, so a channel that is reset
  // instead of kept shows up.
  GcAnimTest() {
    root = eng::SceneObject::Create(u"Root");
    child = eng::SceneObject::Create(u"Child");
    child->GetTransform()->SetParent(root->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({0, 2, 0});
    root->GetTransform()->SetLocalScale({3, 3, 3});
    root->GetTransform()->SetLocalEulerAngles({0, 350, 0});
  }
  eng::Vector3 RootPos() const { return root->GetTransform()->LocalPosition(); }
  eng::Harness harness;
  Go root;
  Go child;
};

TEST_F(GcAnimTest, GroupsOfDifferentLengthsAndALateFirstKey) {
  // The root's keys end at frame 10; the child's only key is at frame 20, so it starts from its own pose.
  const std::vector<Fo> lis = {Fo::Fc(10).Px(10).Ry(10), Fo::F(20, u"0").Py(4), Fo::Fc(0).Px(0)};
  auto handle = Singleton<Gc>::I()->StaCor(Gc::AnimCor(root, lis, false));
  std::vector<float> xs, ys, ry;
  for (int frame = 0; frame <= 20; ++frame) {
    // Sampled before the step, so entry 0 is the pose that starting the animation applies at once,
    // and entry n is the pose after n steps.
    xs.push_back(RootPos().x);
    ys.push_back(child->GetTransform()->LocalPosition().y);
    ry.push_back(root->GetTransform()->LocalEulerAngles().y);
    harness.Step();
  }
  for (int frame = 0; frame <= 20; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_NEAR(xs[frame], static_cast<float>(std::min(frame, 10)), 1e-4f);
    EXPECT_NEAR(ys[frame], 2.0f + 2.0f * static_cast<float>(frame) / 20.0f, 1e-4f);
  }
  EXPECT_NEAR(ry[5], 0.0f, 1e-3f);  // 350 to 10 the short way passes 0
  EXPECT_NEAR(ry[10], 10.0f, 1e-3f);
  EXPECT_NEAR(root->GetTransform()->LocalScale().x, 3.0f, 1e-5f);  // unset channels keep the start pose
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(GcAnimTest, SmoothStepAndLinear) {
  const std::vector<Fo> lis = {Fo::Fc(0).Px(0), Fo::Fc(10).Px(10)};
  Singleton<Gc>::I()->Anim(root, lis, true);
  harness.Step(2);
  // Two of ten frames give t = 0.2, and smoothstep t * t * (3 - 2t) gives 0.104, so x is 1.04; the
  // linear run below gives 2 at the same point.
  EXPECT_NEAR(RootPos().x, 10.0f * 0.2f * 0.2f * (3.0f - 0.4f), 1e-4f);
  Singleton<Gc>::I()->Anim(child, lis, false);
  harness.Step(2);
  EXPECT_NEAR(child->GetTransform()->LocalPosition().x, 2.0f, 1e-4f);
}

TEST_F(GcAnimTest, KeysOnTheSameFrameTakeTheLater) {
  // Two keys on frame 4 make a jump. The move up to it aims at the first of them (1), so frame 2
  // is at 0.5, while frame 4 itself shows the later one (7).
  const std::vector<Fo> lis = {Fo::Fc(0).Px(0), Fo::Fc(4).Px(1), Fo::Fc(4).Px(7), Fo::Fc(8).Px(7)};
  Singleton<Gc>::I()->Anim(root, lis, false);
  std::vector<float> xs;
  for (int frame = 0; frame <= 8; ++frame) {
    xs.push_back(RootPos().x);
    harness.Step();
  }
  // The two keys on frame 4 are 0 frames apart, and dividing by that span would give NaN.
  for (float x : xs) EXPECT_FALSE(std::isnan(x));
  EXPECT_NEAR(xs[2], 0.5f, 1e-4f);
  EXPECT_NEAR(xs[4], 7.0f, 1e-4f);
  // A group made only of keys on frame 0.
  Singleton<Gc>::I()->Anim(root, {Fo::Fc(0).Px(3), Fo::Fc(0).Px(5)}, true);
  EXPECT_NEAR(RootPos().x, 5.0f, 1e-5f);
}

TEST_F(GcAnimTest, UnsetIsAboveNineThousandNineHundredNinetyNine) {
  // 9999.5 and 12345 count as unset, so x and z stay at 0, while exactly 9999 is still a real
  // position.
  Singleton<Gc>::I()->Anim(root, {Fo::Fc(0).Px(9999.5f).Py(9999).Pz(12345)}, false);
  EXPECT_NEAR(RootPos().x, 0.0f, 1e-5f);
  EXPECT_NEAR(RootPos().y, 9999.0f, 1e-3f);
  EXPECT_NEAR(RootPos().z, 0.0f, 1e-5f);
}

TEST_F(GcAnimTest, ColourChannelsFromTheTarget) {
  auto text = child->AddComponent<eng::TextMesh>();
  text->SetColor({1, 0, 0, 1});
  // The second key aims at the root, which has no text to colour, and must do no harm. The first
  // fades the child's alpha from 1 to 0 over ten frames, so it is 0.5 after five.
  Singleton<Gc>::I()->Anim(root, {Fo::F(10, u"0").Ca(0.0f), Fo::Fc(10).Ca(0.0f)}, false);
  harness.Step(5);
  const eng::Color c = text->GetColor();
  EXPECT_NEAR(c.r, 1.0f, 1e-5f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

// A key read from an object, a key filled from an object, and a key filled from another key.
TEST_F(GcAnimTest, KeysFilledFromAnObjectOrAKey) {
  child->AddComponent<eng::TextMesh>()->SetColor({1, 0.5f, 0, 1});
  using Channels = std::array<float, 13>;
  const auto of = [](const Fo& f) {
    return Channels{f.px, f.py, f.pz, f.rx, f.ry, f.rz, f.sx, f.sy, f.sz, f.cr, f.cg, f.cb, f.ca};
  };
  // Read back instead of written as 350, as the transform may return the angle in a slightly
  // different form.
  const float ry = root->GetTransform()->LocalEulerAngles().y;
  const float u = Fo::unset;
  const Fo b = Fo::F(12, u"0").Py(5).Ca(0.25f);
  struct Case {
    const char* label;
    Fo key;
    int frm;
    const char16_t* path;
    Channels expected;
  };
  // When a key is filled, the channels it sets itself win, along with its frame and path; the
  // source supplies the rest. A channel unset in both stays unset, and an object without a colour
  // supplies 0.
  const Case cases[] = {
      {"read from the child", Gc::GoFo(child, 7, u"0"), 7, u"0", {0, 2, 0, 0, 0, 0, 1, 1, 1, 1, 0.5f, 0, 1}},
      {"read from the root, no colour", Gc::GoFo(root, 0, u""), 0, u"", {0, 0, 0, 0, ry, 0, 3, 3, 3, 0, 0, 0, 0}},
      {"filled from the root", Gc::GoFo(root, b), 12, u"0", {0, 5, 0, 0, ry, 0, 3, 3, 3, 0, 0, 0, 0.25f}},
      {"filled from a key", Gc::FoFo(Fo::Fc(3).Px(1).Sy(2), b), 12, u"0", {1, 5, u, u, u, u, u, 2, u, u, u, u, 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.key.frm, c.frm);
    EXPECT_EQ(c.key.childs, c.path);
    const Channels got = of(c.key);
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.expected[k], 1e-4f) << "channel " << k;
  }
}

TEST_F(GcAnimTest, TextAnimationWritesTheWordAndDestroys) {
  auto text = child->AddComponent<eng::TextMesh>();
  // The given word is used even though the perfect flag is set. The last key is on frame 3, so the
  // object is still there after three steps and gone within two more.
  Singleton<Gc>::I()->AnimTxtDst(root, {Fo::Fc(3).Px(1)}, true, u"WOW", true);
  EXPECT_EQ(text->GetText(), u"WOW");
  harness.Step(3);
  EXPECT_TRUE(root.Present());
  harness.Step(2);
  EXPECT_FALSE(root.Present());

  for (const bool isPerfect : {true, false}) {
    auto other = eng::SceneObject::Create(u"Other");
    auto label = eng::SceneObject::Create(u"Label");
    label->GetTransform()->SetParent(other->GetTransform(), false);
    auto mesh = label->AddComponent<eng::TextMesh>();
    // An empty word means one is picked from the list that the flag selects; an empty key list is
    // accepted too.
    Singleton<Gc>::I()->AnimTxtDst(other, {}, true, u"", isPerfect);
    const auto& words = isPerfect ? Velmor::A::PerfectWords() : Velmor::A::GoodWords();
    EXPECT_NE(std::find(words.begin(), words.end(), mesh->GetText()), words.end());
  }
}

TEST_F(GcAnimTest, VarTimeSetTakesTheValueUnlessStampedAgain) {
  auto holder = eng::SceneObject::Create(u"Holder")->AddComponent<Holder>();
  auto gc = Singleton<Gc>::I();
  // Moves the clock off 0, the stamp the record starts with, so that the new stamp can be told
  // apart.
  harness.Step(3);
  gc->VarTimeSet(holder, u"score", 5, 0.5f);
  const float stamped = holder->score->t;
  EXPECT_EQ(holder->score->val, 1);
  EXPECT_NEAR(stamped, eng::Time::Now(), 1e-6f);
  harness.Step(20);
  gc->VarTimeSet(holder, u"score", 9, 0.5f);  // re-stamps before the first one ends
  const float restamped = holder->score->t;
  EXPECT_GT(restamped, stamped);
  // 40 frames after the first set, past its 30, but only 20 after the second.
  harness.Step(20);
  EXPECT_EQ(holder->score->val, 1);  // the first set found a newer stamp and did nothing
  harness.Step(20);
  EXPECT_EQ(holder->score->val, 9);
  // Writing the value stamps the record again, about 30 frames after the second set; the tolerance
  // allows for one and a half frames.
  EXPECT_NEAR(holder->score->t, restamped + 0.5f, 1.5f / 60.0f);
}

// The toolkit's record reaches the same delayed set through the game's host, and leaves itself alone; a direct Set
// on the field's record meanwhile moves its stamp and so cancels the set.
TEST_F(GcAnimTest, VarTimeSetThroughTheRecordRunsOnTheController) {
  // Installed before the record's Set, which reaches the controller through this host.
  InstallToolkitHost();
  auto holder = eng::SceneObject::Create(u"Holder")->AddComponent<Holder>();
  Singleton<Gc>::I();
  const Velmor::VarTime<int> record(0, 0.0f);
  harness.Step(3);
  // The record only carries the request: the name picks the holder's own record, and that one is
  // stamped and later changed.
  record.Set(holder, u"score", 5, 0.5f);
  EXPECT_EQ(record.val, 0);
  EXPECT_EQ(record.t, 0.0f);
  EXPECT_EQ(holder->score->val, 1);
  EXPECT_NEAR(holder->score->t, eng::Time::Now(), 1e-6f);
  harness.Step(20);
  EXPECT_EQ(holder->score->val, 1);
  harness.Step(20);
  EXPECT_EQ(holder->score->val, 5);

  record.Set(holder, u"score", 9, 0.5f);
  harness.Step(10);
  // Ten frames into a wait of 30, so the pending 9 finds a newer stamp when it comes due and is
  // dropped.
  holder->score->Set(7);
  harness.Step(40);
  EXPECT_EQ(holder->score->val, 7);
}

}  // namespace
