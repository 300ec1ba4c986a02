/*
 * Checks how templates are copied into the scene. BuildDoor makes a template whose component
 * points at its own child; the fixture registers it and adds a shifted, scaled parent to copy
 * under. The tests then look at the callbacks a copy gets, at its references, and at its place and
 * scale for five ways of calling Instantiate.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core_fixture.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/finders.hpp"
#include "tests/support/test_support.hpp"

namespace {

using coretest::CoreTest;

// Positions and scales come out of products with the parent's scale and a rotation, so they are
// compared within this tolerance and not exactly.
constexpr float kTol = 1e-4f;

using testsupport::ExpectNear;

class Door : public eng::Behaviour {
 public:
  void OnCreate() override { ++created; }
  // A plain copy of panel would still name the template's child; the map gives the counterpart in
  // the new copy.
  void RemapReferences(const eng::CloneMap& map) override { panel = map.Remap(panel); }
  int created = 0;
  int openings = 3;
  eng::Ref<eng::Transform> panel;
};

// A template "Door" at (1, 2, 3) turned 90 degrees about y, scale 1, with a child "Panel" at local (0, 1, 0).
eng::Ref<eng::SceneObject> BuildDoor() {
  auto root = eng::SceneObject::Create(u"Door");
  root->GetTransform()->SetPosition({1, 2, 3});
  root->GetTransform()->SetEulerAngles({0, 90, 0});
  auto panel = eng::SceneObject::Create(u"Panel");
  panel->GetTransform()->SetParent(root->GetTransform(), false);
  panel->GetTransform()->SetLocalPosition({0, 1, 0});
  panel->SetLayer(7);
  panel->SetTag(u"Room");
  auto door = root->AddComponent<Door>();
  // Differs from the default of 3, so a copy that was merely built anew, without taking over
  // values, would be noticed.
  door->openings = 5;
  door->panel = panel->GetTransform();
  return root;
}

class InstantiateTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    eng::Resources::AddTemplate(u"Main/Door", BuildDoor);
    original = eng::Resources::Load<eng::SceneObject>(u"Main/Door");
    parent = eng::SceneObject::Create(u"Parent");
    // With a scale of 2 and a shift of 10, local and world values differ, so a placement that
    // confuses them cannot pass.
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    parent->GetTransform()->SetPosition({10, 0, 0});
  }
  eng::Ref<eng::SceneObject> original;
  eng::Ref<eng::SceneObject> parent;
};

TEST_F(InstantiateTest, TemplatesLiveOutsideTheSceneAndMissesGiveNothing) {
  ASSERT_FALSE(original.IsNull());
  EXPECT_FALSE(original->InScene());
  EXPECT_EQ(original->GetComponent<Door>()->created, 0) << "templates get no callbacks";
  EXPECT_TRUE(eng::FindObjectsOfType<Door>().empty());
  EXPECT_EQ(eng::FindObjectsOfType<Door>(true).size(), 1u) << "searches including assets see the template";
  // Loading by a component type gives the component on the template's root, with the value set by
  // BuildDoor.
  EXPECT_EQ(eng::Resources::Load<Door>(u"Main/Door")->openings, 5);
  EXPECT_TRUE(eng::Resources::Load<eng::SceneObject>(u"Main/Nothing").IsNull());
  // Asking for a path that has no template is answered with null alone, without a log entry.
  EXPECT_TRUE(logged.empty());
}

TEST_F(InstantiateTest, DeepCopyWithComponentsChildrenAndRemappedReferences) {
  auto copy = eng::Instantiate(original);
  EXPECT_TRUE(copy->InScene());
  EXPECT_EQ(copy->Name(), u"Door");
  auto door = copy->GetComponent<Door>();
  ASSERT_FALSE(door.IsNull());
  EXPECT_EQ(door->openings, 5);
  // The template's count was 0, so 1 means that the creation callback ran once on the copy, before
  // Instantiate returned.
  EXPECT_EQ(door->created, 1);
  auto panel = copy->GetTransform()->Find(u"Panel");
  ASSERT_FALSE(panel.IsNull());
  EXPECT_TRUE(door->panel == panel) << "the copy points at its own child";
  EXPECT_EQ(panel->GetSceneObject()->Layer(), 7);
  EXPECT_TRUE(panel->GetSceneObject()->CompareTag(u"Room"));
  // Changes the copy only, to show that the two components share no state.
  door->openings = 1;
  EXPECT_EQ(original->GetComponent<Door>()->openings, 5);
}

TEST_F(InstantiateTest, ComponentTemplateGivesTheCounterpart) {
  // Given a component, Instantiate copies the object it sits on and returns the matching component
  // of the copy.
  auto door = eng::Instantiate(original->GetComponent<Door>());
  ASSERT_FALSE(door.IsNull());
  EXPECT_FALSE(door == original->GetComponent<Door>());
  EXPECT_TRUE(door->GetSceneObject()->InScene());
}

// One way of calling Instantiate and where the copy must end up. make gets the template and the
// parent's transform; the forms without a parent ignore the second argument.
struct Placement {
  const char* label;
  std::function<eng::Ref<eng::SceneObject>(const eng::Ref<eng::SceneObject>&, const eng::Ref<eng::Transform>&)> make;
  bool parented;
  eng::Vector3 position;  // world
  float yaw;              // world Euler y
  eng::Vector3 localScale;
  // Local scale times the parent's 2 where there is a parent: 1 gives 2, and 0.5 gives 1.
  eng::Vector3 worldScale;
};

class PlacementTest : public InstantiateTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, PlacesTheInstance) {
  const Placement& p = GetParam();
  auto copy = p.make(original, parent->GetTransform());
  auto t = copy->GetTransform();
  // Also covers the unparented forms, which must not end up under the parent.
  EXPECT_EQ(t->Parent() == parent->GetTransform(), p.parented) << p.label;
  ExpectNear(t->Position(), p.position, kTol);
  EXPECT_NEAR(t->EulerAngles().y, p.yaw, 1e-2f) << p.label;
  ExpectNear(t->LocalScale(), p.localScale, kTol);
  ExpectNear(t->LossyScale(), p.worldScale, kTol);
}

// Unlike the template's 90 degrees, so the yaw shows which rotation the copy took.
const eng::Quaternion kYaw45 = eng::Quaternion::Euler(0, 45, 0);

// A parent alone keeps the local values: x is 10 + 2 * 1 = 12, y is 4 and z is 6. Keeping the
// world place instead halves the local scale to cancel the parent's 2. A position given together
// with a parent is a world position, so (4, 5, 6) is expected as it stands, while the local scale
// remains 1 and doubles in the world.
INSTANTIATE_TEST_SUITE_P(
    FivePlacements, PlacementTest,
    ::testing::Values(
        Placement{"template only", [](auto& o, auto&) { return eng::Instantiate(o); }, false, {1, 2, 3}, 90, {1, 1, 1},
                  {1, 1, 1}},
        // local (1, 2, 3) under a parent at (10, 0, 0) scaled 2
        Placement{"with parent", [](auto& o, auto& p) { return eng::Instantiate(o, p); }, true, {12, 4, 6}, 90,
                  {1, 1, 1}, {2, 2, 2}},
        Placement{"with parent keeping world", [](auto& o, auto& p) { return eng::Instantiate(o, p, true); }, true,
                  {1, 2, 3}, 90, {0.5f, 0.5f, 0.5f}, {1, 1, 1}},
        Placement{"position and rotation", [](auto& o, auto&) { return eng::Instantiate(o, {4, 5, 6}, kYaw45); },
                  false, {4, 5, 6}, 45, {1, 1, 1}, {1, 1, 1}},
        Placement{"position, rotation and parent",
                  [](auto& o, auto& p) { return eng::Instantiate(o, {4, 5, 6}, kYaw45, p); }, true, {4, 5, 6}, 45,
                  {1, 1, 1}, {2, 2, 2}}));

// The copy's turn about y does not move an offset along y, so only the parent's scale changes it.
TEST_F(InstantiateTest, ChildOfInstanceFollowsTheScaledParent) {
  auto copy = eng::Instantiate(original, parent->GetTransform());
  auto panel = copy->GetTransform()->Find(u"Panel");
  // Panel local (0, 1, 0) under the copy (scale 2 in the world) lies 2 units above the copy.
  ExpectNear(panel->Position(), copy->GetTransform()->Position() + eng::Vector3(0, 2, 0), kTol);
}

}  // namespace
