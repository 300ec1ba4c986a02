#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/collision_2d.hpp"
#include "toolkit/scene/ext_com_col.hpp"

namespace {

using namespace Velmor;
using eng::Ref;
using eng::SceneObject;
using eng::Vector3;

void ExpectV3(Vector3 actual, Vector3 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

class ExtGoPhysicsTest : public ::testing::Test {
 protected:
  eng::Harness harness;
};

TEST_F(ExtGoPhysicsTest, BoxBuilderAttachesOnceUnderGetAddAndSetsItUp) {
  auto a = SceneObject::Create();
  const auto box = ExtGo::Bc(a, Vector3(1, 2, 1), V3::O, false, nullptr, GcTp::GetAdd);
  EXPECT_EQ(ExtGo::Gcs<eng::BoxCollider>(a).size(), 1u);
  EXPECT_FALSE(box->IsTrigger());
  EXPECT_TRUE(box->Material().IsNull());
  ExpectV3(box->Centre(), V3::O);
  ExpectV3(box->Size(), Vector3(1, 2, 1));

  auto mat = eng::MakeRef<eng::PhysicMaterial>(u"ice");
  EXPECT_EQ(ExtGo::Bc(a, Vector3(3, 3, 3), Vector3(0, 1, 0), true, mat, GcTp::GetAdd), box);
  EXPECT_EQ(ExtGo::Gcs<eng::BoxCollider>(a).size(), 1u);
  EXPECT_TRUE(ExtGo::ColIsT(a));
  EXPECT_EQ(ExtGo::ColMat(a), mat);
  ExpectV3(ExtGo::BcCen(a), Vector3(0, 1, 0));
  ExpectV3(ExtGo::BcSz(a), Vector3(3, 3, 3));
}

TEST_F(ExtGoPhysicsTest, BuildersUnderTheDefaultPolicyFailWithoutTheirCollider) {
  auto a = SceneObject::Create();
  EXPECT_THROW(ExtGo::Bc(a, V3::I), eng::NullReference);
  EXPECT_THROW(ExtGo::Sc(a, 1.0f), eng::NullReference);
  EXPECT_THROW(ExtGo::Cc(a, 1.0f), eng::NullReference);
  EXPECT_TRUE(ExtGo::Gcs<eng::Collider>(a).empty());
}

TEST_F(ExtGoPhysicsTest, SphereAndCapsuleBuildersTakeTheirDefaults) {
  auto a = SceneObject::Create();
  const auto capsule = ExtGo::Cc(a, 0.5f, 1.0f, 1, V3::O, false, nullptr, GcTp::Add);
  EXPECT_FLOAT_EQ(capsule->Radius(), 0.5f);
  ExtGo::Cc(a, 0.5f);  // the one just added, with the defaults
  EXPECT_FLOAT_EQ(ExtGo::CcH(a), 1.0f);
  EXPECT_EQ(ExtGo::CcDir(a), 1);
  ExtGo::CcDir(a, 3);  // passed on unchanged
  EXPECT_EQ(capsule->Direction(), 3);

  const auto sphere = ExtGo::Sc(a, 2.0f, Vector3(0, 0, 1), true, nullptr, GcTp::GetAdd);
  EXPECT_FLOAT_EQ(ExtGo::ScR(a), 2.0f);
  ExpectV3(ExtGo::ScCen(a), Vector3(0, 0, 1));
  EXPECT_TRUE(sphere->IsTrigger());
}

TEST_F(ExtGoPhysicsTest, MeshAndWheelValues) {
  auto a = SceneObject::Create();
  a->AddComponent<eng::MeshCollider>();
  EXPECT_TRUE(ExtGo::McMesh(a).IsNull());
  auto msh = eng::MakeRef<eng::Mesh>();
  msh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  msh->SetTriangles({0, 1, 2});
  ExtGo::McMesh(a, msh);
  ExtGo::McCon(a, true);
  EXPECT_TRUE(ExtGo::Mc(a)->Convex());
  const auto read = ExtGo::McMesh(a);
  ASSERT_FALSE(read.IsNull());
  EXPECT_EQ(read->Triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(read->VertexCount(), 3);
  ExtGo::McMesh(a, nullptr);
  EXPECT_TRUE(ExtGo::Mc(a)->Vertices().empty());

  auto w = SceneObject::Create();
  w->AddComponent<eng::WheelCollider>();
  ExtGo::WcM(w, 7.0f);
  ExtGo::WcR(w, 0.3f);
  ExtGo::WcCen(w, Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(ExtGo::WcM(w), 7.0f);
  EXPECT_FLOAT_EQ(ExtGo::WcR(w), 0.3f);
  ExpectV3(ExtGo::WcCen(w), Vector3(1, 0, 0));
}

TEST_F(ExtGoPhysicsTest, ConstraintFlagsCombineIntoBits) {
  auto a = SceneObject::Create();
  const auto rb = a->AddComponent<eng::RigidBody>();
  struct Case {
    bool flags[6];
    int bits;
  };
  for (const Case& c : {Case{{false, false, false, true, false, true}, 80}, Case{{true, true, true}, 14},
                        Case{{}, 0}, Case{{true, true, true, true, true, true}, 126}}) {
    ExtRb::Con(rb, c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4], c.flags[5]);
    EXPECT_EQ(rb->Constraints(), c.bits);
  }
  ExtGo::RbConFrzPos(a);
  EXPECT_EQ(rb->Constraints(), 14);
  ExtGo::RbConFrzRot(a);
  EXPECT_EQ(rb->Constraints(), 112);
  ExtGo::RbConFrzAll(a);
  EXPECT_EQ(rb->Constraints(), 126);
  ExtGo::RbCon(a, false, true);
  EXPECT_EQ(rb->Constraints(), 4);
  ExtGo::RbCon0(a);
  EXPECT_EQ(rb->Constraints(), 0);
}

TEST_F(ExtGoPhysicsTest, FlagsAndCodes) {
  auto a = SceneObject::Create();
  const auto rb = a->AddComponent<eng::RigidBody>();
  ExtGo::RbNoG(a);
  EXPECT_FALSE(rb->UseGravity());
  ExtGo::RbG(a);
  EXPECT_TRUE(rb->UseGravity());
  ExtGo::RbK(a);
  EXPECT_TRUE(rb->IsKinematic());
  ExtGo::RbNoK(a);
  EXPECT_FALSE(rb->IsKinematic());
  ExtGo::RbIntExt(a);
  EXPECT_EQ(rb->Interpolation(), 2);
  ExtGo::RbInt(a, 5);  // passed on unchanged
  EXPECT_EQ(rb->Interpolation(), 5);
  ExtGo::RbColDetConS(a);
  EXPECT_EQ(rb->CollisionDetectionMode(), 3);
  ExtGo::RbColDetConD(a);
  EXPECT_EQ(rb->CollisionDetectionMode(), 2);
}

TEST_F(ExtGoPhysicsTest, VelocityComponentsAreReplacedInPlace) {
  auto a = SceneObject::Create();
  const auto rb = a->AddComponent<eng::RigidBody>();
  ExtRb::V(rb, 3, -2, 1);
  ExtRb::Vy(rb, 0);
  ExpectV3(rb->Velocity(), Vector3(3, 0, 1));
  ExtGo::RbVxz(a, 7, 8);
  ExpectV3(rb->Velocity(), Vector3(7, 0, 8));
  ExtGo::RbV0(a);
  ExpectV3(rb->Velocity(), V3::O);

  ExtRb::Av(rb, Vector3(5, 6, 7));
  ExtRb::Avxz(rb, 1, 2);
  ExpectV3(rb->AngularVelocity(), Vector3(1, 6, 2));
  ExtGo::RbAvy(a, 9);
  ExpectV3(rb->AngularVelocity(), Vector3(1, 9, 2));
  ExtGo::RbAv0(a);
  ExpectV3(rb->AngularVelocity(), V3::O);
}

TEST_F(ExtGoPhysicsTest, RigidBodyFormsWithoutABodyFailWithANullError) {
  auto a = SceneObject::Create();
  EXPECT_THROW(ExtGo::RbNoG(a), eng::NullReference);
  EXPECT_THROW(ExtRb::V0(Ref<eng::RigidBody>()), eng::NullReference);
}

}  // namespace
