/*
 * Checks the transform hierarchy: conversion between local and world space, movement, reparenting,
 * child order and lookup by path, and also object layers. Make builds the small trees the tests
 * use. A world value is expected to follow from the local values up the parent chain, so tests
 * change one link and read the result at another. Yaw turns +z towards +x, which gives most of the
 * signs in the expected vectors.
 */
#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"
#include "tests/support/test_support.hpp"

namespace {

using coretest::CoreTest;

// Absolute tolerance for each comparison of positions, directions and scales, since rotations
// leave small rounding errors.
constexpr float kTol = 1e-4f;

using testsupport::ExpectNear;

class TransformTest : public CoreTest {
 protected:
  eng::Ref<eng::Transform> Make(const char16_t* name, const eng::Ref<eng::Transform>& parent = nullptr) {
    auto t = eng::SceneObject::Create(name)->GetTransform();
    // Passing false keeps the child's local values. The default would keep its world pose and give
    // it a local scale that cancels the parent's, and the tests that expect an inherited scale
    // would fail.
    if (!parent.IsNull()) t->SetParent(parent, false);
    return t;
  }
};

TEST_F(TransformTest, WorldAndLocalRoundTripUnderARotatedScaledParent) {
  auto parent = Make(u"p");
  parent->SetPosition({1, 2, 3});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 3, 4});
  auto child = Make(u"c", parent);
  child->SetLocalPosition({1, 0, 0});
  // +x of the parent points to world -z after a 90 degree yaw; scale 2 along it.
  ExpectNear(child->Position(), {1, 2, 1}, kTol);
  // Setting a world position has to solve for the local one; the two conversions below check that
  // the stored value maps there and back.
  child->SetPosition({5, 6, 7});
  ExpectNear(child->Position(), {5, 6, 7}, kTol);
  ExpectNear(parent->TransformPoint(child->LocalPosition()), {5, 6, 7}, kTol);
  ExpectNear(parent->InverseTransformPoint({5, 6, 7}), child->LocalPosition(), kTol);
  const eng::Quaternion world = eng::Quaternion::Euler(10, 20, 30);
  child->SetRotation(world);
  EXPECT_TRUE(child->Rotation() == world);
  // The lossy scale is still the parent's, although the child's axes no longer line up with the
  // parent's.
  ExpectNear(child->LossyScale(), {2, 3, 4}, kTol);
}

TEST_F(TransformTest, MapsDirectionsPointsAndVectors) {
  auto t = Make(u"t");
  t->SetLocalScale({5, 5, 5});
  t->SetPosition({1, 1, 1});
  // A direction ignores scale and keeps length 1, a vector is scaled to 5, and a point takes the
  // position as well.
  EXPECT_NEAR(t->TransformDirection({0, 0, 1}).magnitude(), 1.0f, kTol);
  EXPECT_NEAR(t->TransformVector({0, 0, 1}).magnitude(), 5.0f, kTol);
  ExpectNear(t->TransformPoint({0, 0, 0}), {1, 1, 1}, kTol);
  ExpectNear(t->InverseTransformVector({0, 0, 5}), {0, 0, 1}, kTol);
  t->SetEulerAngles({0, 90, 0});
  ExpectNear(t->Forward(), {1, 0, 0}, kTol);
  ExpectNear(t->Right(), {0, 0, -1}, kTol);
  ExpectNear(t->Up(), {0, 1, 0}, kTol);
  ExpectNear(t->InverseTransformDirection({1, 0, 0}), {0, 0, 1}, kTol);
}

TEST_F(TransformTest, TranslateRotateAndLookAt) {
  auto t = Make(u"t");
  t->SetEulerAngles({0, 90, 0});
  // Own +z points to world +x after the yaw, so the step goes along x. The next one, in world
  // space, goes along z.
  t->Translate({0, 0, 1});
  ExpectNear(t->Position(), {1, 0, 0}, kTol, "own axes");
  t->Translate({0, 0, 1}, eng::Space::World);
  ExpectNear(t->Position(), {1, 0, 1}, kTol, "world axes");
  t->SetPosition({2, 0, 0});
  t->SetRotation(eng::Quaternion::identity);
  // Both the place and the facing turn: (2, 0, 0) swings to (0, 0, -2) and the yaw becomes 90,
  // which the Rotate below takes back.
  t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  ExpectNear(t->Position(), {0, 0, -2}, kTol, "rotate around");
  EXPECT_NEAR(t->EulerAngles().y, 90.0f, 1e-2f);
  t->Rotate({0, -90, 0});
  EXPECT_TRUE(t->Rotation() == eng::Quaternion::identity);
  t->Rotate({1, 0, 0}, 90, eng::Space::World);
  ExpectNear(t->Forward(), {0, -1, 0}, kTol, "rotate about world x");
  t->LookAt(eng::Vector3(0, 0, 5));
  // The object stands at z = -2, so the way to z = 5 is 7 units along +z.
  ExpectNear(t->Forward(), eng::Vector3(0, 0, 7).normalized(), kTol, "look at");
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
  auto parent = Make(u"p");
  parent->SetPosition({10, 0, 0});
  parent->SetLocalScale({2, 2, 2});
  auto a = Make(u"a");
  a->SetPosition({1, 1, 1});
  a->SetParent(parent);
  ExpectNear(a->Position(), {1, 1, 1}, kTol);
  ExpectNear(a->LossyScale(), {1, 1, 1}, kTol);
  // Half the size under a parent of scale 2 leaves the world scale at 1.
  ExpectNear(a->LocalScale(), {0.5f, 0.5f, 0.5f}, kTol);
  auto b = Make(u"b");
  b->SetPosition({1, 1, 1});
  b->SetParent(parent, false);
  ExpectNear(b->LocalPosition(), {1, 1, 1}, kTol);
  // Local values are kept, so the world position is 10 + 2 * 1 = 12 along x and 2 * 1 = 2 along
  // the other axes.
  ExpectNear(b->Position(), {12, 2, 2}, kTol);
  b->SetParent(nullptr);
  ExpectNear(b->Position(), {12, 2, 2}, kTol);
  EXPECT_TRUE(b->Parent().IsNull());
}

TEST_F(TransformTest, ParentUnderOwnSubtreeIsRefused) {
  auto a = Make(u"a");
  auto b = Make(u"b", a);
  EXPECT_THROW(a->SetParent(b), eng::InvalidOperation);
  EXPECT_THROW(a->SetParent(a), eng::InvalidOperation);
  // A refused call leaves the tree as it was.
  EXPECT_TRUE(b->Parent() == a);
}

TEST_F(TransformTest, MovingAnAncestorMovesCachedDescendants) {
  auto root = Make(u"root");
  auto mid = Make(u"mid", root);
  auto leaf = Make(u"leaf", mid);
  leaf->SetLocalPosition({0, 0, 1});
  // Reading the position before the ancestors move gives a cached value the chance to go stale;
  // each later read must show the latest change above it.
  ExpectNear(leaf->Position(), {0, 0, 1}, kTol);
  root->SetPosition({0, 5, 0});
  ExpectNear(leaf->Position(), {0, 5, 1}, kTol);
  mid->SetLocalScale({1, 1, 3});
  ExpectNear(leaf->Position(), {0, 5, 3}, kTol);
  root->SetEulerAngles({0, 90, 0});
  // The local offset of 1, stretched to 3 by the middle scale, now points along +x, while the
  // root's height of 5 remains.
  ExpectNear(leaf->Position(), {3, 5, 0}, kTol);
}

TEST_F(TransformTest, ChildrenOrderSiblingIndexAndRoot) {
  auto p = Make(u"p");
  auto a = Make(u"a", p);
  auto b = Make(u"b", p);
  auto c = Make(u"c", p);
  EXPECT_EQ(p->ChildCount(), 3);
  EXPECT_EQ(c->SiblingIndex(), 2);
  // The order goes from a, b, c to c, a, b, then to c, b, a, and at last to b, c, a.
  c->SetAsFirstSibling();
  EXPECT_TRUE(p->GetChild(0) == c);
  a->SetAsLastSibling();
  EXPECT_TRUE(p->GetChild(2) == a);
  b->SetSiblingIndex(0);
  EXPECT_EQ(b->SiblingIndex(), 0);
  EXPECT_THROW(p->GetChild(3), eng::ArgumentOutOfRange);
  EXPECT_TRUE(b->Root() == p);
}

TEST_F(TransformTest, FindByNameAndPathIncludesInactive) {
  auto body = Make(u"Body");
  auto arm = Make(u"Arm", body);
  auto hand = Make(u"Hand", arm);
  arm->GetSceneObject()->SetActive(false);
  EXPECT_TRUE(body->Find(u"Arm") == arm);
  EXPECT_TRUE(body->Find(u"Arm/Hand") == hand);
  EXPECT_TRUE(body->Find(u"Hand").IsNull()) << "one level per name";
  EXPECT_TRUE(body->Find(u"Arm/Foot").IsNull());
  // The search starts at the transform itself, so the inactive arm still finds its own child.
  EXPECT_TRUE(arm->Find(u"Hand") == hand);
}

TEST_F(TransformTest, LayerRangeAndNames) {
  auto object = eng::SceneObject::Create(u"o");
  object->SetLayer(31);
  EXPECT_EQ(object->Layer(), 31);
  // Valid layers are 0 to 31, and setting one outside that range throws. Asking for the name of
  // layer 40 gives an empty string instead.
  EXPECT_THROW(object->SetLayer(32), eng::ArgumentOutOfRange);
  EXPECT_THROW(object->SetLayer(-1), eng::ArgumentOutOfRange);
  eng::Layers::SetName(7, u"Door");
  EXPECT_EQ(eng::Layers::Name(7), u"Door");
  EXPECT_EQ(eng::Layers::FromName(u"Door"), 7);
  EXPECT_EQ(eng::Layers::FromName(u"Roof"), -1);
  EXPECT_EQ(eng::Layers::FromName(u""), -1) << "unnamed layers are not found by the empty name";
  EXPECT_EQ(eng::Layers::Name(40), u"");
}

}  // namespace
