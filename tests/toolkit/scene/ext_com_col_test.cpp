#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/destroy.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/collision_2d.hpp"
#include "toolkit/scene/ext_com_col.hpp"

namespace {

using namespace Velmor;
using eng::Ref;
using eng::SceneObject;
using eng::Vector3;

// A body with a rigid body on the parent and its box collider on a child, each with a 3D text naming it.
class ExtComColTest : public ::testing::Test {
 protected:
  void SetUp() override {
    body = SceneObject::Create(u"body");
    body->AddComponent<eng::TextMesh>()->SetText(u"body");
    part = SceneObject::Create(u"part");
    part->GetTransform()->SetParent(body->GetTransform());
    part->AddComponent<eng::TextMesh>()->SetText(u"part");
    box = part->AddComponent<eng::BoxCollider>();
  }
  eng::Harness harness;
  Ref<SceneObject> body, part;
  Ref<eng::BoxCollider> box;
};

TEST_F(ExtComColTest, CollisionRecordActsOnTheRigidBodysObjectElseTheCollidersObject) {
  eng::Collision hit;
  hit.collider = box;
  EXPECT_EQ(ExtComCol::GetText(hit), u"part");
  hit.rigidBody = body->AddComponent<eng::RigidBody>();
  EXPECT_EQ(ExtComCol::GetText(hit), u"body");
  ExtComCol::RbVy(hit, 4);
  EXPECT_FLOAT_EQ(hit.rigidBody->Velocity().y, 4.0f);
}

TEST_F(ExtComColTest, Collision2DRecordFollowsTheSameRule) {
  eng::Collision2D hit;
  hit.collider = part->AddComponent<eng::Collider2D>();
  EXPECT_EQ(ExtComCol::GetText(hit), u"part");
  hit.rigidBody = body->AddComponent<eng::RigidBody2D>();
  ExtComCol::SetText(hit, u"hit");
  EXPECT_EQ(ExtGo::GetText(body), u"hit");
  EXPECT_EQ(ExtGo::GetText(part), u"part");
}

TEST_F(ExtComColTest, ComponentFormEqualsTheFormOnItsObject) {
  ExtComCol::Bc(box, Vector3(2, 2, 2));  // the defaults: zero centre, not a trigger, no material, policy Get
  EXPECT_EQ(box->Size(), Vector3(2, 2, 2));
  EXPECT_FALSE(ExtComCol::ColIsT(box));
  EXPECT_EQ(ExtComCol::GetText(box), ExtGo::GetText(part));
  EXPECT_EQ(ExtComCol::GetText(part->GetTransform()), u"part");
}

TEST_F(ExtComColTest, MissingOrDestroyedReceiverFails) {
  EXPECT_THROW(ExtComCol::GetText(Ref<eng::BoxCollider>()), eng::NullReference);
  EXPECT_THROW(ExtComCol::GetText(eng::Collision{}), eng::NullReference);
  eng::Destroy(box);
  harness.Step();
  EXPECT_THROW(ExtComCol::GetText(box), eng::MissingReference);
}

// A trigger and a floor that reach the falling body through what their callbacks receive.
class Catcher : public eng::Behaviour {
 public:
  void OnTriggerEnter(const Ref<eng::Collider>& other) override { triggered = ExtComCol::GetText(other); }
  void OnCollisionEnter(const eng::Collision& collision) override {
    landed = ExtComCol::GetText(collision);
    ExtComCol::SetText(collision, u"landed");
  }
  eng::String triggered, landed;
};

TEST_F(ExtComColTest, CallbacksReachTheObjectThroughWhatTheyReceive) {
  body->AddComponent<eng::RigidBody>();
  body->GetTransform()->SetPosition(Vector3(0, 2, 0));
  auto floor = SceneObject::Create(u"floor");
  ExtGo::Bc(floor, Vector3(10, 1, 10), V3::O, false, nullptr, GcTp::Add);
  const auto floorCatcher = floor->AddComponent<Catcher>();
  auto zone = SceneObject::Create(u"zone");
  ExtGo::Bc(zone, Vector3(10, 0.5f, 10), Vector3(0, 1, 0), true, nullptr, GcTp::Add);
  const auto zoneCatcher = zone->AddComponent<Catcher>();

  ASSERT_TRUE(harness.RunUntil([&] { return !floorCatcher->landed.empty(); }, 180));
  EXPECT_EQ(zoneCatcher->triggered, u"part");  // a trigger receives the collider: its own object
  EXPECT_EQ(floorCatcher->landed, u"body");    // a contact record: the rigid body's object
  EXPECT_EQ(ExtGo::GetText(body), u"landed");
}

}  // namespace

namespace {

TEST_F(ExtComColTest, EveryCatalogueFamilyTakesRecordsAndComponents) {
  body->SetTag(u"Dog");
  body->GetTransform()->SetPosition({1, 2, 3});
  auto rigidBody = body->AddComponent<eng::RigidBody>();
  eng::Collision hit;
  hit.collider = box;
  hit.rigidBody = rigidBody;
  EXPECT_TRUE(ExtGo::Tag(hit, u"Dog"));
  EXPECT_EQ(ExtGo::Tp(hit), Vector3(1, 2, 3));
  EXPECT_TRUE(ExtGo::Gc<eng::RigidBody>(hit) == rigidBody);
  ExtGo::TpY(hit, 5);
  EXPECT_EQ(body->GetTransform()->Position(), Vector3(1, 5, 3));
  // A component stands for its own object: the hit collider's parent is the body.
  EXPECT_TRUE(ExtGo::Gc<eng::RigidBody>(box).IsNull());
  EXPECT_FALSE(ExtGo::Tag(box, u"Dog"));
}

}  // namespace
