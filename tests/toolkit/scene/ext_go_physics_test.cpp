/*
 * Tests the collider and rigid body helpers by setting values through the object or the body and
 * reading them back from the engine component. Builders either find or attach their collider
 * according to the policy and then write all its settings. Reading a collider's material through
 * ColMat gives that collider its own instance, so the order of reads matters in the material
 * tests. Tables of cases run the many short rigid body forms from a known starting state, so that
 * a form writing the wrong value, or a second one, shows up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/collision_2d.hpp"
#include "toolkit/scene/ext_com_col.hpp"

namespace {

using namespace Velmor;
using eng::Ref;
using eng::SceneObject;
using eng::Vector3;

// Compares each component separately, so a failure names the one that differs. The comparison
// allows the few units of rounding that EXPECT_FLOAT_EQ accepts.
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
  // The object has no collider yet, so GetAdd attaches one. The call at the end of this test finds
  // the same box and overwrites its size, centre, trigger flag and material.
  const auto box = ExtGo::Bc(a, Vector3(1, 2, 1), V3::O, false, nullptr, GcTp::GetAdd);
  EXPECT_EQ(ExtGo::Gcs<eng::BoxCollider>(a).size(), 1u);
  EXPECT_FALSE(box->IsTrigger());
  EXPECT_TRUE(box->Material().IsNull());
  ExpectV3(box->Centre(), V3::O);
  ExpectV3(box->Size(), Vector3(1, 2, 1));

  auto mat = eng::MakeRef<eng::PhysicMaterial>(u"ice");
  mat->friction = 0.1f;
  EXPECT_EQ(ExtGo::Bc(a, Vector3(3, 3, 3), Vector3(0, 1, 0), true, mat, GcTp::GetAdd), box);
  EXPECT_EQ(ExtGo::Gcs<eng::BoxCollider>(a).size(), 1u);
  EXPECT_TRUE(ExtGo::ColIsT(a));
  // Has to come before the ColMat read below: that read puts the collider's own instance in place
  // of the material that was set.
  EXPECT_EQ(box->Material(), mat);
  EXPECT_FLOAT_EQ(ExtGo::ColMat(a)->friction, 0.1f) << "the collider's own instance of the material set";
  ExpectV3(ExtGo::BcCen(a), Vector3(0, 1, 0));
  ExpectV3(ExtGo::BcSz(a), Vector3(3, 3, 3));
}

// Colliders that share a material (set on each, or copied with a template) each read their own instance.
TEST_F(ExtGoPhysicsTest, ColliderMaterialIsTheCollidersOwn) {
  auto shared = eng::MakeRef<eng::PhysicMaterial>(u"ice");
  shared->friction = 0.1f;
  auto a = SceneObject::Create();
  auto b = SceneObject::Create();
  ExtGo::Sc(a, 1.0f, V3::O, false, shared, GcTp::Add);
  ExtGo::Sc(b, 1.0f, V3::O, false, nullptr, GcTp::Add);
  // With a second argument ColMat sets the material, with the object alone it reads it.
  ExtGo::ColMat(b, shared);
  // Copied before any ColMat read of a, so at this point no collider has an instance of its own
  // yet.
  const auto copy = eng::Instantiate(a);

  // The first read makes the collider's own instance, and later reads return that same one.
  const auto own = ExtGo::ColMat(a);
  ASSERT_FALSE(own.IsNull());
  EXPECT_FALSE(own == shared);
  EXPECT_EQ(ExtGo::ColMat(a), own) << "read again: the same instance";
  EXPECT_FLOAT_EQ(own->friction, 0.1f);
  // Changing a's instance must leave the shared material, b and the copy at 0.1, which shows that
  // none of them uses it.
  own->friction = 0.9f;
  EXPECT_FLOAT_EQ(shared->friction, 0.1f);
  EXPECT_FLOAT_EQ(ExtGo::ColMat(b)->friction, 0.1f);
  EXPECT_FLOAT_EQ(ExtGo::ColMat(copy)->friction, 0.1f);
  EXPECT_FALSE(ExtGo::ColMat(b) == ExtGo::ColMat(copy));
  EXPECT_EQ(ExtGo::Col(a)->Material(), own) << "the instance is what the collider uses";

  auto plain = SceneObject::Create();
  ExtGo::Sc(plain, 1.0f, V3::O, false, nullptr, GcTp::Add);
  EXPECT_TRUE(ExtGo::ColMat(plain).IsNull()) << "no material, none to copy";
  // The instance belongs to a's collider, so plain's collider has to make another one when it is
  // read.
  ExtGo::ColMat(plain, own);
  EXPECT_FALSE(ExtGo::ColMat(plain) == own) << "a's material, set on another collider, is not that one's own";
}

TEST_F(ExtGoPhysicsTest, BuildersUnderTheDefaultPolicyFailWithoutTheirCollider) {
  auto a = SceneObject::Create();
  // The default policy only looks for a collider. With none on the object there is nothing to set
  // up, and the last check shows that nothing was attached before the failure.
  EXPECT_THROW(ExtGo::Bc(a, V3::I), eng::NullReference);
  EXPECT_THROW(ExtGo::Sc(a, 1.0f), eng::NullReference);
  EXPECT_THROW(ExtGo::Cc(a, 1.0f), eng::NullReference);
  EXPECT_TRUE(ExtGo::Gcs<eng::Collider>(a).empty());
}

TEST_F(ExtGoPhysicsTest, SphereAndCapsuleBuildersTakeTheirDefaults) {
  auto a = SceneObject::Create();
  // The arguments run radius, height, direction, centre, trigger, material, policy.
  const auto capsule = ExtGo::Cc(a, 0.5f, 1.0f, 1, V3::O, false, nullptr, GcTp::Add);
  EXPECT_FLOAT_EQ(capsule->Radius(), 0.5f);
  // Leaves out the height and the direction, which come out as 1 and 1 below.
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
  // A new mesh collider has no mesh, and reading it gives null instead of an error.
  EXPECT_TRUE(ExtGo::McMesh(a).IsNull());
  auto msh = eng::MakeRef<eng::Mesh>();
  msh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  msh->SetTriangles({0, 1, 2});
  ExtGo::McMesh(a, msh);
  ExtGo::McCon(a, true);
  EXPECT_TRUE(ExtGo::Mc(a)->Convex());
  // The collider takes over the triangle indices of the mesh it was given.
  EXPECT_EQ(ExtGo::Mc(a)->Triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ExtGo::McMesh(a), msh) << "the mesh that was set";
  EXPECT_EQ(ExtGo::McMesh(a), msh) << "not a new copy on each read";
  // Setting null also empties the collider's vertices.
  ExtGo::McMesh(a, nullptr);
  EXPECT_TRUE(ExtGo::Mc(a)->Vertices().empty());
  EXPECT_TRUE(ExtGo::McMesh(a).IsNull());
  // The collider now has geometry but no mesh object to hand back, so McMesh stays null.
  ExtGo::Mc(a)->SetMesh(msh->Vertices(), msh->Triangles());
  EXPECT_TRUE(ExtGo::McMesh(a).IsNull()) << "arrays without a mesh";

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
  // The first three flags stand for the bits 2, 4 and 8, the last three for 16, 32 and 64. Flags 4
  // and 6 give 16 + 64 = 80, the first three give 14 and all six 126. Flags left out of the braces
  // are false.
  for (const Case& c : {Case{{false, false, false, true, false, true}, 80}, Case{{true, true, true}, 14},
                        Case{{}, 0}, Case{{true, true, true, true, true, true}, 126}}) {
    ExtRb::Con(rb, c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4], c.flags[5]);
    EXPECT_EQ(rb->Constraints(), c.bits);
  }
  // Each call replaces the whole set: freezing the rotation after the position leaves 16 + 32 + 64
  // = 112 and not 126.
  ExtGo::RbConFrzPos(a);
  EXPECT_EQ(rb->Constraints(), 14);
  ExtGo::RbConFrzRot(a);
  EXPECT_EQ(rb->Constraints(), 112);
  ExtGo::RbConFrzAll(a);
  EXPECT_EQ(rb->Constraints(), 126);
  // Only the second flag is set, which is bit 4. The flags left out are false and clear what the
  // call before had set.
  ExtGo::RbCon(a, false, true);
  EXPECT_EQ(rb->Constraints(), 4);
  ExtGo::RbCon0(a);
  EXPECT_EQ(rb->Constraints(), 0);
}

TEST_F(ExtGoPhysicsTest, FlagsAndCodes) {
  auto a = SceneObject::Create();
  const auto rb = a->AddComponent<eng::RigidBody>();
  // Each switch is followed by its opposite, so both directions are seen to change the flag.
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

TEST_F(ExtGoPhysicsTest, InterpolationAndCollisionDetectionCodes) {
  auto a = SceneObject::Create();
  const auto rb = a->AddComponent<eng::RigidBody>();
  using Interpolation = eng::RigidBodyInterpolation;
  using Detection = eng::CollisionDetection;
  struct Case {
    const char* name;
    std::function<void()> set;
    // The code expected in each setting, with -1 for the setting that the form must leave alone.
    int interpolation, detection;
  };
  const std::vector<Case> cases{
      {"Int0", [&] { ExtRb::Int0(rb); }, 0, -1},
      {"IntInt", [&] { ExtRb::IntInt(rb); }, 1, -1},
      {"IntExt", [&] { ExtRb::IntExt(rb); }, 2, -1},
      {"Int code", [&] { ExtRb::Int(rb, 1); }, 1, -1},
      {"Int value", [&] { ExtRb::Int(rb, Interpolation::Extrapolate); }, 2, -1},
      {"RbInt value", [&] { ExtGo::RbInt(a, Interpolation::Interpolate); }, 1, -1},
      {"RbInt0", [&] { ExtGo::RbInt0(a); }, 0, -1},
      {"RbIntInt", [&] { ExtGo::RbIntInt(a); }, 1, -1},
      {"ColDetDis", [&] { ExtRb::ColDetDis(rb); }, -1, 0},
      {"ColDetCon", [&] { ExtRb::ColDetCon(rb); }, -1, 1},
      {"ColDetConD", [&] { ExtRb::ColDetConD(rb); }, -1, 2},
      {"ColDetConS", [&] { ExtRb::ColDetConS(rb); }, -1, 3},
      {"ColDet code", [&] { ExtRb::ColDet(rb, 2); }, -1, 2},
      {"ColDet value", [&] { ExtRb::ColDet(rb, Detection::ContinuousSpeculative); }, -1, 3},
      {"RbColDet value", [&] { ExtGo::RbColDet(a, Detection::Continuous); }, -1, 1},
      {"RbColDetDis", [&] { ExtGo::RbColDetDis(a); }, -1, 0},
      {"RbColDetCon", [&] { ExtGo::RbColDetCon(a); }, -1, 1},
  };
  for (const Case& c : cases) {
    // Neither setting keeps a valid code from the case before. A form that writes nothing, or
    // writes the other setting as well, then fails the comparison with -1.
    rb->SetInterpolation(-1);
    rb->SetCollisionDetectionMode(-1);
    c.set();
    EXPECT_EQ(rb->Interpolation(), c.interpolation) << c.name;
    EXPECT_EQ(rb->CollisionDetectionMode(), c.detection) << c.name;
  }
}

TEST_F(ExtGoPhysicsTest, VelocityComponentsAreReplacedInPlace) {
  auto a = SceneObject::Create();
  const auto rb = a->AddComponent<eng::RigidBody>();
  ExtRb::V(rb, 3, -2, 1);
  // Only y changes: (3, -2, 1) becomes (3, 0, 1). The calls that follow build on this value, so
  // their order matters.
  ExtRb::Vy(rb, 0);
  ExpectV3(rb->Velocity(), Vector3(3, 0, 1));
  ExtGo::RbVxz(a, 7, 8);
  ExpectV3(rb->Velocity(), Vector3(7, 0, 8));
  ExtGo::RbV0(a);
  ExpectV3(rb->Velocity(), V3::O);

  ExtRb::Av(rb, Vector3(5, 6, 7));
  // Replaces x and z and keeps the 6 in y.
  ExtRb::Avxz(rb, 1, 2);
  ExpectV3(rb->AngularVelocity(), Vector3(1, 6, 2));
  ExtGo::RbAvy(a, 9);
  ExpectV3(rb->AngularVelocity(), Vector3(1, 9, 2));
  ExtGo::RbAv0(a);
  ExpectV3(rb->AngularVelocity(), V3::O);
}

// Every velocity form, on the body and through its object, from a body moving at (3, -2, 1) and turning at
// (5, 6, 7): what it leaves in the velocity it writes, the other one untouched.
TEST_F(ExtGoPhysicsTest, VelocityFormsReplaceTheirComponents) {
  auto a = SceneObject::Create();
  const auto rb = a->AddComponent<eng::RigidBody>();
  // No component of either start value is zero, so a form that sets one to 0 is seen to change it.
  // The two vectors also share no value, so a mix-up between them shows.
  const Vector3 v0(3, -2, 1);
  const Vector3 av0(5, 6, 7);
  const Vector3 w(4, 5, 6);
  struct Case {
    const char* name;
    // The same operation called with the body itself and with the object that carries it; both
    // must leave the same result.
    std::function<void()> onBody, onObject;
    // Selects which of the two velocities should take the expected value; the other must keep its
    // start value.
    bool angular;
    Vector3 expected;
  };
  const std::vector<Case> cases{
      {"V0", [&] { ExtRb::V0(rb); }, [&] { ExtGo::RbV0(a); }, false, {0, 0, 0}},
      {"V vector", [&] { ExtRb::V(rb, w); }, [&] { ExtGo::RbV(a, w); }, false, {4, 5, 6}},
      {"V xyz", [&] { ExtRb::V(rb, 7, 8, 9); }, [&] { ExtGo::RbV(a, 7, 8, 9); }, false, {7, 8, 9}},
      {"Vx", [&] { ExtRb::Vx(rb, 0); }, [&] { ExtGo::RbVx(a, 0); }, false, {0, -2, 1}},
      {"Vy", [&] { ExtRb::Vy(rb, 0); }, [&] { ExtGo::RbVy(a, 0); }, false, {3, 0, 1}},
      {"Vz", [&] { ExtRb::Vz(rb, 0); }, [&] { ExtGo::RbVz(a, 0); }, false, {3, -2, 0}},
      {"Vxy", [&] { ExtRb::Vxy(rb, 8, 9); }, [&] { ExtGo::RbVxy(a, 8, 9); }, false, {8, 9, 1}},
      {"Vxz", [&] { ExtRb::Vxz(rb, 8, 9); }, [&] { ExtGo::RbVxz(a, 8, 9); }, false, {8, -2, 9}},
      {"Vyz", [&] { ExtRb::Vyz(rb, 8, 9); }, [&] { ExtGo::RbVyz(a, 8, 9); }, false, {3, 8, 9}},
      {"Av0", [&] { ExtRb::Av0(rb); }, [&] { ExtGo::RbAv0(a); }, true, {0, 0, 0}},
      {"Av vector", [&] { ExtRb::Av(rb, w); }, [&] { ExtGo::RbAv(a, w); }, true, {4, 5, 6}},
      {"Av xyz", [&] { ExtRb::Av(rb, 1, 2, 3); }, [&] { ExtGo::RbAv(a, 1, 2, 3); }, true, {1, 2, 3}},
      {"Avx", [&] { ExtRb::Avx(rb, 0); }, [&] { ExtGo::RbAvx(a, 0); }, true, {0, 6, 7}},
      {"Avy", [&] { ExtRb::Avy(rb, 0); }, [&] { ExtGo::RbAvy(a, 0); }, true, {5, 0, 7}},
      {"Avz", [&] { ExtRb::Avz(rb, 0); }, [&] { ExtGo::RbAvz(a, 0); }, true, {5, 6, 0}},
      {"Avxy", [&] { ExtRb::Avxy(rb, 1, 2); }, [&] { ExtGo::RbAvxy(a, 1, 2); }, true, {1, 2, 7}},
      {"Avxz", [&] { ExtRb::Avxz(rb, 1, 2); }, [&] { ExtGo::RbAvxz(a, 1, 2); }, true, {1, 6, 2}},
      {"Avyz", [&] { ExtRb::Avyz(rb, 1, 2); }, [&] { ExtGo::RbAvyz(a, 1, 2); }, true, {5, 1, 2}},
  };
  for (const Case& c : cases) {
    // Goes over pointers to the two functions, which avoids copying them and lets the trace below
    // tell by address which form is running.
    for (const auto* set : {&c.onBody, &c.onObject}) {
      SCOPED_TRACE(std::string(c.name) + (set == &c.onBody ? " on the body" : " through the object"));
      // Both velocities are reset before every form, so no result depends on the form before it.
      rb->SetVelocity(v0);
      rb->SetAngularVelocity(av0);
      (*set)();
      // For Vx set to 0 this expects (0, -2, 1) here and (5, 6, 7) for the angular velocity.
      ExpectV3(rb->Velocity(), c.angular ? v0 : c.expected);
      ExpectV3(rb->AngularVelocity(), c.angular ? c.expected : av0);
    }
  }
}

TEST_F(ExtGoPhysicsTest, RigidBodyFormsWithoutABodyFailWithANullError) {
  auto a = SceneObject::Create();
  // An object without a rigid body and a null body reference fail with the same error.
  EXPECT_THROW(ExtGo::RbNoG(a), eng::NullReference);
  EXPECT_THROW(ExtRb::V0(Ref<eng::RigidBody>()), eng::NullReference);
}

}  // namespace
