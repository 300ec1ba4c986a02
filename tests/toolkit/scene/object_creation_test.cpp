/*
 * Checks how Crt builds empty objects, primitives and template copies from a Tf record: their
 * name, pose, colour and parent. The fixture supplies one template with a child and one parent
 * that is both moved and scaled, so that world and local values differ. Random placement is
 * checked twice, by bounds with ordinary draws and by exact results with scripted draws, which
 * pins the order and number of draws. The last test follows an effect from its template to its
 * removal after a second.
 */
#include "tests/support/test_support.hpp"
#include "toolkit/scene/object_creation.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"
#include "engine/math/random.hpp"
#include "tests/toolkit/scene/test_host.hpp"
#include "toolkit/scene/ext_go_materials.hpp"

namespace {

using namespace Velmor;

// Sits on the template's root and not on its child, which lets the tests tell which of the two a
// lookup reached.
class Marker : public eng::Component {};

using testsupport::ExpectNear;

constexpr float kTol = 1e-4f;

class CrtTest : public ::testing::Test {
 protected:
  CrtTest() {
    pf = eng::SceneObject::Create(u"Box");
    pf->AddComponent<Marker>();
    auto child = eng::SceneObject::Create(u"Lid");
    // With false the child keeps its local pose under the template instead of its world pose.
    child->GetTransform()->SetParent(pf->GetTransform(), false);
    parent = eng::SceneObject::Create(u"Parent")->GetTransform();
    // A scale of 2 and an offset of 10 make a mix-up of local and world values visible in the
    // placement tests.
    parent->SetLocalScale({2, 2, 2});
    parent->SetPosition({10, 0, 0});
  }
  // Comes first so that it exists before the constructor body creates scene objects, and is
  // destroyed after pf and parent.
  eng::Harness harness;
  Crt::Go pf;
  Crt::Tr parent;
};

TEST_F(CrtTest, NamesFromRecordOrFallback) {
  // An empty name and a record without a name must both lead to the same fallback; for a primitive
  // the fallback is the name of its type.
  EXPECT_EQ(Crt::NewGo(Tf::N(u""))->Name(), Crt::newGoName);
  EXPECT_EQ(Crt::NewGo(Tf())->Name(), Crt::NewGo(Tf::N(u""))->Name());
  EXPECT_EQ(Crt::NewGo(Tf::N(u"Empty"))->Name(), u"Empty");
  EXPECT_EQ(Crt::Pri(eng::PrimitiveType::Sphere, Tf())->Name(), u"Sphere");
  EXPECT_EQ(Crt::Pri(eng::PrimitiveType::Cube, Tf::N(u"Crate"))->Name(), u"Crate");
  EXPECT_EQ(Crt::PfGo(pf, Tf::N(u"Copy"))->Name(), u"Copy");
  EXPECT_NE(Crt::PfGo(pf, Tf())->Name(), u"");
}

TEST_F(CrtTest, PrimitiveColour) {
  const eng::Color white = ExtGo::RenMatCol(Crt::Pri(eng::PrimitiveType::Cube, Tf()));
  EXPECT_EQ(white, eng::Color(1, 1, 1, 1));
  // All colour channels are 0 but alpha is not, so this must be applied as a real colour and not
  // taken for an omitted one.
  const eng::Color alphaOnly(0, 0, 0, 0.5f);
  EXPECT_EQ(ExtGo::RenMatCol(Crt::Pri(eng::PrimitiveType::Cube, Tf(), alphaOnly)), alphaOnly);
}

// A template copy keeps scale 1 as its local scale, so the parent doubles it to 2 in the world.
// New objects and primitives keep scale 1 in the world, which needs a local scale of 1 / 2 = 0.5.
// Position and rotation are world values in both cases; the local position would be ((12-10)/2,
// 4/2, 0) = (1, 2, 0).
TEST_F(CrtTest, PlacementUnderScaledParent) {
  const Tf tf = Tf::PRS({12, 4, 0}, 90.0f, 1.0f);
  const auto inst = Crt::PfGo(pf, tf, parent);
  EXPECT_EQ(inst->GetTransform()->Parent(), parent);
  ExpectNear(inst->GetTransform()->Position(), {12, 4, 0}, kTol);
  ExpectNear(inst->GetTransform()->LocalScale(), {1, 1, 1}, kTol);
  ExpectNear(inst->GetTransform()->LossyScale(), {2, 2, 2}, kTol);
  ExpectNear(inst->GetTransform()->EulerAngles(), {0, 90, 0}, kTol);

  for (const auto& made : {Crt::NewGo(tf, parent), Crt::Pri(eng::PrimitiveType::Quad, tf, {}, parent)}) {
    EXPECT_EQ(made->GetTransform()->Parent(), parent);
    ExpectNear(made->GetTransform()->Position(), {12, 4, 0}, kTol);
    ExpectNear(made->GetTransform()->LocalScale(), {0.5f, 0.5f, 0.5f}, kTol);
    ExpectNear(made->GetTransform()->LossyScale(), {1, 1, 1}, kTol);
    ExpectNear(made->GetTransform()->EulerAngles(), {0, 90, 0}, kTol);
  }
  EXPECT_EQ(Crt::NewTf(tf)->Parent(), Crt::Tr());
}

TEST_F(CrtTest, ComponentAndChildForms) {
  EXPECT_FALSE(Crt::Pf<Marker>(pf, Tf())->GetSceneObject() == pf);
  EXPECT_TRUE(Crt::Pf<Marker>(pf, Tf()).Present());
  EXPECT_TRUE(Crt::Pf<eng::Transform>(pf, Tf()).Present());
  // Path 0 leads to the first child, Lid, which carries no Marker; the result is a null reference
  // and not an error.
  EXPECT_TRUE(Crt::PfChild<Marker>(pf, Tf(), u"0").IsNull());
  EXPECT_EQ(Crt::PfChildGo(pf, Tf(), u"0")->Name(), u"Lid");
  EXPECT_TRUE(Crt::PfChild<Marker>(pf, Tf()).Present());
  EXPECT_EQ(Crt::PfChildTf(pf, Tf::N(u"Top"), u"", parent)->GetSceneObject()->Name(), u"Top");
}

TEST_F(CrtTest, RandomDrawsStayInTheirBoxes) {
  const Tf a = Tf::NPRS(u"Rock", {0, 0, 0}, eng::Vector3(0, 0, 0), 1.0f);
  // The corners need not be ordered: x runs from 0 down to -4 here, and draws must still fall
  // between the two. The name is taken from the first record.
  const Tf b = Tf::NPRS(u"", {-4, 2, 6}, eng::Vector3(0, 90, 0), 3.0f);
  for (int i = 0; i < 20; ++i) {
    const auto go = Crt::RndGo({pf}, a, b);
    EXPECT_EQ(go->Name(), u"Rock");
    const eng::Vector3 p = go->GetTransform()->Position();
    EXPECT_TRUE(p.x >= -4 && p.x <= 0 && p.y >= 0 && p.y <= 2 && p.z >= 0 && p.z <= 6);
    const eng::Vector3 s = go->GetTransform()->LocalScale();
    EXPECT_TRUE(s.x >= 1 && s.x <= 3 && s.y >= 1 && s.y <= 3);
  }
  // With no template to choose from, the call throws instead of returning null.
  EXPECT_THROW(Crt::RndGo({}, a, b), eng::ArgumentOutOfRange);
}

// The draws of one placement, in order: template, position, rotation, scale.
TEST_F(CrtTest, RandomDrawOrder) {
  const auto ball = eng::SceneObject::Create(u"Ball");
  const Tf a = Tf::NPRS(u"Rock", {0, 0, 0}, eng::Vector3(0, 0, 0), 1.0f);
  const Tf b = Tf::NPRS(u"", {10, 10, 10}, eng::Vector3(20, 90, 10), 3.0f);
  // Traced in order: 0.75 of two templates picks index 1, Ball; the position is 10 times 0.1, 0.2,
  // 0.3; the rotation is 20 * 0.4 = 8, 90 * 0.5 = 45 and 10 * 0.6 = 6; the scale is 1 + 2 * 0.7 =
  // 2.4, then 2.6 and 2.8.
  eng::ScriptedRandom draws{0.75f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
  // Declared after draws, so the scope ends before the source it refers to is destroyed.
  eng::ScopedRandomSource scoped(draws);
  const auto go = Crt::RndGo({pf, ball}, a, b);
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(go->GetTransform()->ChildCount(), 0);  // the second template, Ball, has no child
  ExpectNear(go->GetTransform()->Position(), {1, 2, 3}, kTol);
  ExpectNear(go->GetTransform()->EulerAngles(), {8, 45, 6}, kTol);
  ExpectNear(go->GetTransform()->LocalScale(), {2.4f, 2.6f, 2.8f}, kTol);
}

TEST_F(CrtTest, ScatterDrawsPositionFirstAndStopsAfterItsBudget) {
  // No second position lies 5 away from the first in a box 1 wide: every pass after the first is
  // refused. The first pass draws its position, then the template, rotation and scale (10 draws); each
  // of the other 99999 passes one position (3 draws).
  const Tf a = Tf::NPRS(u"Rock", {0, 0, 0}, eng::Vector3(0, 0, 0), 1.0f);
  const Tf b = Tf::NPRS(u"", {1, 0, 0}, eng::Vector3(20, 90, 10), 3.0f);
  // 10 + 299997 = 300007 draws over 100000 passes. The y and z of a position are drawn even though
  // the box is flat in them.
  constexpr std::size_t kDraws = 10 + 99999 * 3;
  // The first three values are the position and the fourth is the template, unlike RndGo, which
  // draws the template first. The filler of 0.5 puts each later candidate on the first point, at
  // distance 0. One value more than needed is queued, so an extra draw would show in the count.
  eng::ScriptedRandom draws{0.5f, 0.5f, 0.5f, 0.0f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
  while (draws.Remaining() < kDraws + 1) draws.Push(0.5f);
  eng::ScopedRandomSource scoped(draws);
  const auto gos = Crt::RndGos({pf}, a, b, 3, 5);
  EXPECT_EQ(draws.Draws(), kDraws);
  // Stops the test here if nothing was placed, since the lines below index the first object.
  ASSERT_EQ(gos.size(), 1u);
  ExpectNear(gos[0]->GetTransform()->Position(), {0.5f, 0, 0}, kTol);
  ExpectNear(gos[0]->GetTransform()->EulerAngles(), {8, 45, 6}, kTol);
  ExpectNear(gos[0]->GetTransform()->LocalScale(), {2.4f, 2.6f, 2.8f}, kTol);
}

TEST_F(CrtTest, ScatterKeepsMinimumSpacing) {
  const Tf a = Tf::P({0, 0, 0});
  const Tf b = Tf::P({20, 0, 20});
  const auto gos = Crt::RndGos({pf}, a, b, 12, 3, parent);
  ASSERT_EQ(gos.size(), 12u);
  for (std::size_t i = 0; i < gos.size(); ++i) {
    EXPECT_EQ(gos[i]->GetTransform()->Parent(), parent);
    // Compares each object with those before it, 66 pairs for 12 objects. Distances are taken in
    // world space, because local ones under this parent would be half as long.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_GE(eng::Vector3::Distance(gos[i]->GetTransform()->Position(), gos[j]->GetTransform()->Position()),
                3.0f);
    }
  }
  EXPECT_TRUE(Crt::RndGos({pf}, a, b, 0, 3).empty());
  // Spacing 0 accepts every draw, even in a box of one point.
  EXPECT_EQ(Crt::RndGos({pf}, a, a, 5, 0).size(), 5u);
  // A box too small for the spacing gives up with fewer objects.
  EXPECT_EQ(Crt::RndGos({pf}, a, Tf::P({1, 0, 0}), 3, 5).size(), 1u);
}

TEST_F(CrtTest, EffectUnderTheHostsParentForOneSecond) {
  testhost::HostForTest host;
  const auto gc = eng::SceneObject::Create(u"Controller")->GetTransform();
  host->gcTf = gc;
  // The missing template must be tolerated: no exception and no child under the host's transform.
  Crt::Effect({1, 2, 3}, eng::Color(1, 0, 0, 1));  // no template yet: nothing happens
  EXPECT_EQ(gc->ChildCount(), 0);
  eng::Resources::AddTemplate(u"Main/Effect",
                              [] { return eng::Primitives::CreatePrimitive(eng::PrimitiveType::Sphere); });
  Crt::Effect({1, 2, 3}, eng::Color(1, 0, 0, 1));
  ASSERT_EQ(gc->ChildCount(), 1);
  const auto effect = gc->GetChild(0)->GetSceneObject();
  ExpectNear(effect->GetTransform()->Position(), {1, 2, 3}, kTol);
  EXPECT_EQ(ExtGo::RenMatCol(effect), eng::Color(1, 0, 0, 1));
  // The one second runs out between frame 55, where the effect must still exist, and frame 65,
  // where it must be gone.
  harness.Step(55);
  EXPECT_TRUE(effect.Present());
  harness.Step(10);
  EXPECT_FALSE(effect.Present());
}

}  // namespace
