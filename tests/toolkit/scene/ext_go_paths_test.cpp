/*
 * Walks a small fixed tree with the path helpers: down by child indices, digit text or names, up
 * by levels or by name, and sideways through the parent. The same paths are then used to fetch
 * objects and components, to switch activity, to destroy ranges of children and to reorder or move
 * them. Expected indices follow from the order in which the fixture creates the objects. Several
 * tests change the tree step by step, so their later lines depend on the earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/scene/ext_go.hpp"

namespace {

using namespace Velmor;
using eng::Ref;
using eng::SceneObject;
using eng::Transform;

// root
//   Body
//     Arm
//       Hand
//   Legs
//     Foot
//   Tail (inactive)
class ExtGoPathsTest : public ::testing::Test {
 protected:
  static Ref<SceneObject> Under(const Ref<SceneObject>& parent, const char16_t* name) {
    auto child = SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform());
    return child;
  }
  static Ref<Transform> T(const Ref<SceneObject>& object) { return object->GetTransform(); }

  // Declared first so that it exists before the objects below are created, and outlives them.
  eng::Harness harness;
  // Members are initialised in the order of declaration, and each parent must come before its
  // children. That order also gives root the child indices Body 0, Legs 1 and Tail 2.
  Ref<SceneObject> root = SceneObject::Create(u"root");
  Ref<SceneObject> body = Under(root, u"Body");
  Ref<SceneObject> arm = Under(body, u"Arm");
  Ref<SceneObject> hand = Under(arm, u"Hand");
  Ref<SceneObject> legs = Under(root, u"Legs");
  Ref<SceneObject> foot = Under(legs, u"Foot");
  Ref<SceneObject> tail = [this] {
    auto t = Under(root, u"Tail");
    t->SetActive(false);
    return t;
  }();
};

TEST_F(ExtGoPathsTest, ChildByIndicesAndDigitText) {
  // With no index, or with empty text, the path has no steps and ends at the starting object.
  EXPECT_EQ(ExtGo::Child(root), T(root));
  EXPECT_EQ(ExtGo::Child(root, u""), T(root));
  // Child 1 of root is Legs, and child 0 of Legs is Foot.
  EXPECT_EQ(ExtGo::Child(root, 1, 0), T(foot));
  EXPECT_EQ(ExtGo::Child(root, 0, 0, 0), T(hand));
  // Any run of characters other than digits separates two indices, so "1//0" and "1 / 0" still
  // mean 1, then 0.
  for (const char16_t* path : {u"1x0", u"1/0", u"1 0", u"1.0", u"1-0", u"1//0", u"1 / 0"})
    EXPECT_EQ(ExtGo::Child(root, path), T(foot)) << eng::ToUtf8(path);
  EXPECT_THROW(ExtGo::Child(root, 5), eng::ArgumentOutOfRange);
  EXPECT_THROW(ExtGo::Child(root, u"1/7"), eng::ArgumentOutOfRange);
  // The number doesn't fit an int, so reading it fails before any child is looked up.
  EXPECT_THROW(ExtGo::Child(root, u"99999999999"), eng::Overflow);
}

// A separator at either end leaves an empty piece: the path fails before any step, whatever follows.
TEST_F(ExtGoPathsTest, DigitTextWithASeparatorAtAnEndFails) {
  for (const char16_t* path : {u"/1/0", u"1/0/", u" 1 0", u"1 0 ", u"/", u"-1", u"/7", u"abc"}) {
    EXPECT_THROW(ExtGo::Child(root, path), eng::FormatError) << eng::ToUtf8(path);
    EXPECT_THROW(ExtGo::ChildShow(root, path), eng::FormatError) << eng::ToUtf8(path);
  }
  EXPECT_THROW(ExtGo::ParChild(foot, 0, u"0/"), eng::FormatError);
}

TEST_F(ExtGoPathsTest, ChildByNames) {
  EXPECT_EQ(ExtGo::ChildName(root), T(root));
  // Each argument is one step, and a step may itself be a path with slashes.
  EXPECT_EQ(ExtGo::ChildName(root, u"Body/Arm", u"Hand"), T(hand));
  EXPECT_EQ(ExtGo::ChildName(root, u"Tail"), T(tail));  // inactive objects are found
  // A miss on the last name gives null. A miss on an earlier name throws, as below, because the
  // next step has no object to start from.
  EXPECT_TRUE(ExtGo::ChildName(root, u"Body", u"Leg").IsNull());
  EXPECT_THROW(ExtGo::ChildName(root, u"Nope", u"Arm"), eng::NullReference);
}

TEST_F(ExtGoPathsTest, AncestorsByLevelsAndByName) {
  EXPECT_EQ(ExtGo::Par(hand), T(arm));
  EXPECT_EQ(ExtGo::Par(hand, 1), T(body));
  // Level 0 is the parent and each further level goes one up; a negative level counts as 0.
  EXPECT_EQ(ExtGo::Par(hand, -3), T(arm));
  EXPECT_EQ(ExtGo::Par(hand, 2), T(root));
  // From Hand the levels are Arm, Body and Root, so level 3 steps just past the top and gives
  // null. Going on from there throws, as Par(root, 1) shows.
  EXPECT_TRUE(ExtGo::Par(hand, 3).IsNull());
  EXPECT_TRUE(ExtGo::Par(root).IsNull());
  EXPECT_THROW(ExtGo::Par(root, 1), eng::NullReference);
  // The search by name begins with the object itself, and it is case-sensitive.
  EXPECT_EQ(ExtGo::ParName(hand, u"Hand"), T(hand));
  EXPECT_EQ(ExtGo::ParName(hand, u"Body"), T(body));
  EXPECT_TRUE(ExtGo::ParName(hand, u"body").IsNull());
}

TEST_F(ExtGoPathsTest, AncestorsChildAndSiblings) {
  // Level 1 above Hand is Body, whose child 0 is Arm.
  EXPECT_EQ(ExtGo::ParChild(hand, 1, 0), T(arm));
  // Level 1 above Foot is root, and 0/0/0 leads down through Body and Arm to Hand.
  EXPECT_EQ(ExtGo::ParChild(foot, 1, u"0/0/0"), T(hand));
  EXPECT_EQ(ExtGo::ParChild(foot), T(legs));
  EXPECT_EQ(ExtGo::ParChildName(hand, u"root", u"Legs", u"Foot"), T(foot));
  // The index counts the parent's children, the object itself included, and is 0 when left out.
  // Root has three children, so index 3 below is out of range.
  EXPECT_EQ(ExtGo::Sib(legs), T(body));
  EXPECT_EQ(ExtGo::Sib(legs, 2), T(tail));
  EXPECT_EQ(ExtGo::SibName(legs, u"Tail"), T(tail));
  EXPECT_THROW(ExtGo::Sib(legs, 3), eng::ArgumentOutOfRange);
  EXPECT_THROW(ExtGo::Sib(root), eng::NullReference);
  EXPECT_THROW(ExtGo::SibName(root, u"x"), eng::NullReference);
}

TEST_F(ExtGoPathsTest, ObjectComponentAndActivationForms) {
  const auto footBody = foot->AddComponent<eng::RigidBody>();
  EXPECT_EQ(ExtGo::ChildGo(root, 1, 0), foot);
  EXPECT_EQ(ExtGo::ChildGo(root, u"1/0"), foot);
  EXPECT_EQ(ExtGo::Child<eng::RigidBody>(root, 1, 0), footBody);
  EXPECT_EQ(ExtGo::Child<eng::RigidBody>(root, u"1 0"), footBody);
  // No index means root itself, which has no rigid body.
  EXPECT_TRUE(ExtGo::Child<eng::RigidBody>(root).IsNull());
  EXPECT_EQ(ExtGo::SibName<eng::RigidBody>(body, u"Legs/Foot"), footBody);
  EXPECT_EQ(ExtGo::ParGo(foot, 1), root);
  // The object form throws on a missing name, where ChildName gives a null transform.
  EXPECT_THROW(ExtGo::ChildNameGo(root, u"Nope"), eng::NullReference);

  ExtGo::ChildHide(root, 0);
  EXPECT_FALSE(body->ActiveSelf());
  ExtGo::ChildShow(root, u"2");
  EXPECT_TRUE(tail->ActiveSelf());
  // The flag comes before the indices, so 1, 0 still reads as the path to Foot.
  ExtGo::ChildActive(root, false, 1, 0);
  EXPECT_FALSE(foot->ActiveSelf());
  ExtGo::ChildNameActive(root, true, u"Legs/Foot");
  EXPECT_TRUE(foot->ActiveSelf());
  ExtGo::ParChildNameHide(hand, u"root", u"Legs");
  EXPECT_FALSE(legs->ActiveSelf());
  ExtGo::SibShow(tail, 1);
  EXPECT_TRUE(legs->ActiveSelf());
  ExtGo::ParNameHide(hand, u"Arm");
  EXPECT_FALSE(arm->ActiveSelf());
  // Level 0 is Arm and the empty text adds no step, so Arm itself is switched back on.
  ExtGo::ParChildActive(hand, true, 0, u"");
  EXPECT_TRUE(arm->ActiveSelf());
}

TEST_F(ExtGoPathsTest, ChildListsAndFinding) {
  // Inactive children count too: Tail is the third.
  EXPECT_EQ(ExtGo::Tcc(root), 3);
  EXPECT_EQ(ExtGo::Childs(root), (std::vector<Ref<Transform>>{T(body), T(legs), T(tail)}));
  EXPECT_EQ(ExtGo::ChildGos(root), (std::vector<Ref<SceneObject>>{body, legs, tail}));
  const auto b0 = body->AddComponent<eng::RigidBody>();
  const auto b2 = tail->AddComponent<eng::RigidBody>();
  // Legs has no rigid body and is left out, so the list has no null entry for it.
  EXPECT_EQ(ExtGo::Childs<eng::RigidBody>(root), (std::vector<Ref<eng::RigidBody>>{b0, b2}));
  EXPECT_EQ(ExtGo::Fnd(root, u"Body/Arm"), T(arm));
  EXPECT_EQ(ExtGo::FndGo(root, u"Legs"), legs);
  EXPECT_EQ(ExtGo::Fnd<eng::RigidBody>(root, u"Tail"), b2);
  // Each piece of the path matches direct children only, and Arm is a grandchild.
  EXPECT_TRUE(ExtGo::Fnd(root, u"Arm").IsNull());
  EXPECT_THROW(ExtGo::FndGo(root, u"Arm"), eng::NullReference);
}

TEST_F(ExtGoPathsTest, DestroyingChildComponentsKeepsTheChildren) {
  const auto b0 = body->AddComponent<eng::RigidBody>();
  const auto b2 = tail->AddComponent<eng::RigidBody>();
  // Starting at 1 spares the body on the first child. Only the component goes, and Tail stays.
  ExtGo::DstChilds<eng::RigidBody>(root, 1);
  harness.Step();
  EXPECT_TRUE(b0.Present());
  EXPECT_FALSE(b2.Present());
  EXPECT_TRUE(tail.Present());
}

TEST_F(ExtGoPathsTest, DestroyingChildrenByRange) {
  // The end index is exclusive: 1 to 2 destroys Legs alone.
  ExtGo::DstChilds(root, 1, 2);
  harness.Step();
  EXPECT_TRUE(body.Present());
  EXPECT_FALSE(legs.Present());
  EXPECT_TRUE(tail.Present());
  ExtGo::DstChilds(root);
  harness.Step();
  EXPECT_FALSE(body.Present());
  EXPECT_FALSE(tail.Present());
  EXPECT_EQ(ExtGo::Tcc(root), 0);
}

TEST_F(ExtGoPathsTest, DestroyingChildrenOutsideTheListFailsAtThatIndex) {
  EXPECT_THROW(ExtGo::DstChilds(root, -1), eng::ArgumentOutOfRange);
  // Index 2 is Tail and is destroyed, then index 3 fails.
  EXPECT_THROW(ExtGo::DstChilds(root, 2, 5), eng::ArgumentOutOfRange);
  harness.Step();
  EXPECT_TRUE(body.Present());
  EXPECT_FALSE(tail.Present());  // destroyed before the failing index
}

TEST_F(ExtGoPathsTest, SiblingOrderAndReparenting) {
  EXPECT_EQ(ExtGo::SibIdx(legs), 1);
  ExtGo::SibLast(body);
  EXPECT_EQ(ExtGo::ChildGos(root), (std::vector<Ref<SceneObject>>{legs, tail, body}));
  // The order goes from Legs, Tail, Body to Tail, Legs, Body, and moving Legs to index 2 gives
  // Tail, Body, Legs.
  ExtGo::SibFist(tail);
  ExtGo::SibIdx(legs, 2);
  EXPECT_EQ(ExtGo::ChildGos(root), (std::vector<Ref<SceneObject>>{tail, body, legs}));

  T(root)->SetPosition({0, 10, 0});
  T(foot)->SetLocalPosition({1, 0, 0});
  ExtGo::Par(foot, T(body));
  EXPECT_EQ(T(foot)->Parent(), T(body));
  // Body sits at root's position, so (1, 0, 0) below it is (1, 10, 0) in the world.
  EXPECT_EQ(T(foot)->Position(), eng::Vector3(1, 10, 0));
  ExtGo::Par(foot, nullptr, false);  // keeps the local values
  EXPECT_TRUE(T(foot)->Parent().IsNull());
  EXPECT_EQ(T(foot)->Position(), eng::Vector3(1, 0, 0));
  ExtGo::Par(foot, T(root), false);
  EXPECT_EQ(T(foot)->Position(), eng::Vector3(1, 10, 0));
  // Without the flag the world position is kept, so Foot stays at (1, 10, 0) although it loses
  // root's offset of 10.
  ExtGo::Par(foot, nullptr);
  EXPECT_EQ(T(foot)->Position(), eng::Vector3(1, 10, 0));
}

}  // namespace
