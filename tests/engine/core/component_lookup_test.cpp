/*
 * Checks how components are found on an object, below it and above it, in a small tree with one
 * inactive branch. The fixture builds the tree anew for each test and keeps every object and
 * component, so a result can be compared by identity or by count.
 */
#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "engine/core/transform.hpp"

namespace {

using coretest::CoreTest;

class Part : public eng::Behaviour {};
// A Wheel is also a Part, so a lookup for Part finds both, and one for Wheel skips a plain Part.
class Wheel : public Part {};

class ComponentLookupTest : public CoreTest {
 protected:
  // root (Part) -> a (inactive, Wheel) -> a1 (Part); root -> b (Wheel)
  void SetUp() override {
    CoreTest::SetUp();
    root = eng::SceneObject::Create(u"root");
    a = eng::SceneObject::Create(u"a");
    a1 = eng::SceneObject::Create(u"a1");
    b = eng::SceneObject::Create(u"b");
    a->GetTransform()->SetParent(root->GetTransform());
    a1->GetTransform()->SetParent(a->GetTransform());
    b->GetTransform()->SetParent(root->GetTransform());
    rootPart = root->AddComponent<Part>();
    aWheel = a->AddComponent<Wheel>();
    a1Part = a1->AddComponent<Part>();
    bWheel = b->AddComponent<Wheel>();
    // Only a is switched off, but a1 below it becomes inactive with it.
    a->SetActive(false);
  }
  eng::Ref<eng::SceneObject> root, a, a1, b;
  eng::Ref<Part> rootPart, a1Part;
  eng::Ref<Wheel> aWheel, bWheel;
};

TEST_F(ComponentLookupTest, GetComponentMatchesDerivedTypes) {
  EXPECT_TRUE(b->GetComponent<Part>() == bWheel);
  EXPECT_TRUE(root->GetComponent<Wheel>().IsNull());
  b->AddComponent<Part>();
  EXPECT_EQ(b->GetComponents<Part>().size(), 2u);
  EXPECT_EQ(b->GetComponents<eng::Component>().size(), 3u) << "the transform counts";
}

TEST_F(ComponentLookupTest, InChildrenSkipsInactiveUnlessAsked) {
  // The active search passes over a and finds b's wheel; with inactive objects included, a comes
  // first.
  EXPECT_TRUE(root->GetComponentInChildren<Wheel>() == bWheel);
  EXPECT_TRUE(root->GetComponentInChildren<Wheel>(true) == aWheel);
  // The search starts at root itself: its Part and b's Wheel make two, and the Wheel on a and the
  // Part on a1 make four.
  EXPECT_EQ(root->GetComponentsInChildren<Part>().size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Part>(true).size(), 4u);
  EXPECT_TRUE(a->GetComponentInChildren<Part>().IsNull());
}

TEST_F(ComponentLookupTest, InParentWalksUpNearestFirst) {
  // The object itself comes before its parents, so b's own Wheel wins over root's Part.
  EXPECT_TRUE(b->GetComponentInParent<Part>() == bWheel);
  EXPECT_TRUE(a1->GetComponentInParent<Wheel>().IsNull()) << "a1 and a are inactive";
  EXPECT_TRUE(a1->GetComponentInParent<Wheel>(true) == aWheel);
  // One each on a1, a and root.
  EXPECT_EQ(a1->GetComponentsInParent<Part>(true).size(), 3u);
}

TEST_F(ComponentLookupTest, ComponentKnowsItsObjectAndTransform) {
  EXPECT_TRUE(bWheel->GetSceneObject() == b);
  EXPECT_TRUE(bWheel->GetTransform() == b->GetTransform());
  EXPECT_TRUE(bWheel->GetTransform()->Parent() == root->GetTransform());
}

}  // namespace
