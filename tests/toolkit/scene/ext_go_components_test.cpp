/*
 * Tests how components are fetched, attached and searched for through a scene object, with a
 * policy value deciding between looking up and attaching. Small parent and child trees show which
 * searches include the object itself, which skip inactive objects and in what order results come.
 * Destruction takes effect when the harness steps, so the checks on destroyed objects step first.
 */
#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/ui/image.hpp"
#include "toolkit/scene/ext_go.hpp"

namespace {

using namespace Velmor;
using eng::Ref;
using eng::SceneObject;

class ExtGoComponentsTest : public ::testing::Test {
 protected:
  // Creates a named object and appends it to the parent, so the order of calls sets the order of
  // the children.
  static Ref<SceneObject> Under(const Ref<SceneObject>& parent, const char16_t* name) {
    auto child = SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform());
    return child;
  }
  eng::Harness harness;
};

TEST_F(ExtGoComponentsTest, PolicyGetAddAttachesOnlyWhenMissing) {
  auto a = SceneObject::Create();
  EXPECT_TRUE(ExtGo::Gc<eng::RigidBody>(a, GcTp::Get).IsNull());
  const auto added = ExtGo::Gc<eng::RigidBody>(a, GcTp::GetAdd);
  EXPECT_EQ(ExtGo::Gc<eng::RigidBody>(a, GcTp::GetAdd), added);
  // A policy cast from the number 7 also gives back the attached body, and the count of 1 below
  // shows that nothing was added.
  EXPECT_EQ(ExtGo::Gc<eng::RigidBody>(a, static_cast<GcTp>(7)), added);
  EXPECT_EQ(ExtGo::Gcs<eng::RigidBody>(a).size(), 1u);
  const auto box1 = ExtGo::Gc<eng::BoxCollider>(a, GcTp::Add);
  // Add attaches a new box on every call, even with one present.
  EXPECT_NE(ExtGo::Gc<eng::BoxCollider>(a, GcTp::Add), box1);
  EXPECT_EQ(ExtGo::Gcs<eng::BoxCollider>(a).size(), 2u);
  // Asking for the base type finds derived colliders, and the first one attached wins.
  EXPECT_EQ(ExtGo::Gc<eng::Collider>(a), ExtGo::Gcs<eng::BoxCollider>(a)[0]);
  const auto second = ExtGo::Ac<eng::RigidBody>(a);
  EXPECT_EQ(ExtGo::Gcs<eng::RigidBody>(a), (std::vector<Ref<eng::RigidBody>>{added, second}));
}

TEST_F(ExtGoComponentsTest, TypedGettersUseThePolicy) {
  auto a = SceneObject::Create();
  EXPECT_TRUE(ExtGo::Rb(a).IsNull());
  const auto box = ExtGo::Bc(a, GcTp::GetAdd);
  EXPECT_FALSE(box.IsNull());
  EXPECT_EQ(ExtGo::Col(a), box);
  // GetAdd works for the general collider type only because the box is already there to be found.
  EXPECT_EQ(ExtGo::Col(a, GcTp::GetAdd), box);
  EXPECT_THROW(ExtGo::Col(a, GcTp::Add), eng::InvalidOperation);  // no collider of no particular kind
  EXPECT_TRUE(ExtGo::Mf(a).IsNull());
  EXPECT_FALSE(ExtGo::Mf(a, GcTp::GetAdd).IsNull());
}

TEST_F(ExtGoComponentsTest, PresenceAndActivationTests) {
  auto parent = SceneObject::Create(u"p");
  auto child = Under(parent, u"c");
  parent->AddComponent<eng::RigidBody>();
  EXPECT_TRUE(ExtGo::Is<eng::RigidBody>(parent));
  EXPECT_FALSE(ExtGo::Is<eng::RigidBody>(child));
  ExtGo::Hide(parent);
  // IsAct reads the object's own flag: the child still counts as active under its hidden parent.
  EXPECT_TRUE(ExtGo::IsAct(child));
  EXPECT_FALSE(ExtGo::IsAct(parent));
  ExtGo::Show(parent);
  ExtGo::Active(child, false);
  EXPECT_FALSE(child->ActiveSelf());
  // A null object gives false here, while Tcc below throws for it.
  EXPECT_FALSE(ExtGo::IsAct(nullptr));
  Mb::Dst(parent);
  harness.Step();
  EXPECT_FALSE(ExtGo::IsAct(parent));
  // A destroyed object and a null one fail with different errors.
  EXPECT_THROW(ExtGo::Tcc(parent), eng::MissingReference);
  EXPECT_THROW(ExtGo::Tcc(nullptr), eng::NullReference);
}

TEST_F(ExtGoComponentsTest, SearchesSkipObjectsNotActiveInTheScene) {
  auto root = SceneObject::Create(u"root");
  auto off = Under(root, u"off");
  auto on = Under(root, u"on");
  off->AddComponent<eng::RigidBody>();
  auto onBody = on->AddComponent<eng::RigidBody>();
  off->SetActive(false);
  // The body on "off" comes first in child order but is passed over because its object is
  // inactive.
  EXPECT_EQ(ExtGo::Gcic<eng::RigidBody>(root), onBody);
  EXPECT_EQ(ExtGo::Gcsic<eng::RigidBody>(root).size(), 1u);
  auto rootBody = root->AddComponent<eng::RigidBody>();
  EXPECT_EQ(ExtGo::Gcip<eng::RigidBody>(on), onBody);
  // The upward search starts at the object itself and lists the nearest body first.
  EXPECT_EQ(ExtGo::Gcsip<eng::RigidBody>(on), (std::vector<Ref<eng::RigidBody>>{onBody, rootBody}));
  EXPECT_EQ(ExtGo::Gcip<eng::RigidBody>(off), rootBody);  // off itself is skipped
}

TEST_F(ExtGoComponentsTest, GcaListsTheOwnComponentsTwiceWhileActive) {
  auto panel = SceneObject::Create(u"panel");
  const auto own = panel->AddComponent<eng::Image>();
  Under(panel, u"a")->AddComponent<eng::Image>();
  Under(panel, u"b")->AddComponent<eng::Image>();
  const auto all = ExtGo::Gca<eng::Image>(panel);
  // The panel's own image counts twice and each child's once: 2 + 1 + 1 = 4.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], own);
  EXPECT_EQ(all[1], own);
  panel->SetActive(false);
  // With the panel inactive neither the children nor the second copy are listed, which leaves its
  // own image once.
  EXPECT_EQ(ExtGo::Gca<eng::Image>(panel), (std::vector<Ref<eng::Image>>{own}));
  auto bare = SceneObject::Create(u"bare");
  Under(bare, u"c")->AddComponent<eng::Image>();
  EXPECT_EQ(ExtGo::Gca<eng::Image>(bare).size(), 1u);
}

TEST_F(ExtGoComponentsTest, TagsCompareByText) {
  auto a = SceneObject::Create();
  a->SetTag(u"Dog");
  // The enumerator matches because its name equals the tag text "Dog".
  EXPECT_TRUE(ExtGo::Tag(a, Tag::Dog));
  EXPECT_TRUE(ExtGo::Tag(a, u"Dog"));
  EXPECT_FALSE(ExtGo::Tag(a, Tag::Room));
}

}  // namespace
