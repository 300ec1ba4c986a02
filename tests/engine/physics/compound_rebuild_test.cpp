/*
 * Checks when a rigid body's compound shape is built again, by counting calls to the collider's
 * shape builder. Throw puts a convex hull two levels below a moving body. Each test steps some
 * frames, notes the count, then either just lets the body move and turn or applies one change, and
 * compares the counts. Motion of the whole body must cost no build, while a change inside the
 * compound must cost exactly one, however many frames follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/mesh_collider.hpp"
#include "physics_fixture.hpp"

namespace physicstest {
namespace {

using eng::Vector3;

// A mesh collider counting the shapes built for it.
class CountedHull : public eng::MeshCollider {
 public:
  int Builds() const noexcept { return builds_; }

 protected:
  // Overrides the virtual builder only to count the call. The real shape still comes from the base
  // class, so the simulation runs as with a plain MeshCollider.
  eng::ColliderShape BuildShape(Vector3 scale) const override {
    ++builds_;
    return MeshCollider::BuildShape(scale);
  }

 private:
  // Mutable because BuildShape is const.
  mutable int builds_ = 0;
};

// The corners of a block of that size, as a bottom and a top face.
void SetBlock(CountedHull& hull, Vector3 size) {
  // Half extents, so the block is centred on the pivot: size {2, 1, 0.2} gives corners at 1, 0.5
  // and 0.1 either side.
  const Vector3 h = size * 0.5f;
  // Corners 0 to 3 are the bottom and 4 to 7 the top, with two triangles each. The sides have no
  // triangles, but the convex hull of the eight corners is still the full block.
  hull.SetMesh({{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}},
               {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
}

// A wall thrown off far below the origin, tumbling as it falls: its convex hull sits on a child of a holder
// under the body's object, each placed off its parent's pivot.
struct ThrownWall {
  eng::Ref<eng::RigidBody> body;
  eng::Ref<eng::Transform> holder;
  eng::Ref<eng::Transform> piece;
  eng::Ref<CountedHull> hull;
};

ThrownWall Throw() {
  ThrownWall wall;
  auto object = PhysicsTest::Object({40, -900, 25});
  wall.holder = PhysicsTest::Object({})->GetTransform();
  wall.holder->SetParent(object->GetTransform(), false);
  wall.holder->SetLocalPosition({0.4f, 0.2f, 0});
  wall.holder->SetLocalRotation(eng::Quaternion::Euler({0, 20, 0}));
  auto piece = PhysicsTest::Object({});
  wall.piece = piece->GetTransform();
  wall.piece->SetParent(wall.holder, false);
  wall.piece->SetLocalPosition({0.3f, 1.1f, -0.2f});
  wall.piece->SetLocalRotation(eng::Quaternion::Euler({0, 0, 15}));
  wall.hull = piece->AddComponent<CountedHull>();
  SetBlock(*wall.hull, {2, 1, 0.2f});
  wall.hull->SetConvex(true);
  wall.body = object->AddComponent<eng::RigidBody>();
  wall.body->SetVelocity({3, -40, 2});
  wall.body->SetAngularVelocity({2, 1, 3});
  return wall;
}

TEST_F(PhysicsTest, ATumblingBodyFarBelowKeepsItsChildsShape) {
  ThrownWall wall = Throw();
  Frames(1);
  // Read after the first frame, so that building the shape at the start does not count against the
  // later frames.
  const int built = wall.hull->Builds();
  const eng::Quaternion turned = wall.body->GetTransform()->Rotation();
  Frames(60);
  wall.body->GetTransform()->SetPosition(PositionOf(wall.body) - Vector3(0, 300, 0));  // moved by hand
  Frames(60);
  // About two seconds in all: 900 + 300 moved by hand + 80 from the starting speed + roughly 20
  // from gravity puts it near -1300.
  EXPECT_LT(PositionOf(wall.body).y, -1250.0f);
  // A quaternion and its negative are the same rotation, hence the absolute value. Below 0.99
  // means a turn of more than about 16 degrees.
  EXPECT_LT(std::abs(eng::Quaternion::Dot(turned, wall.body->GetTransform()->Rotation())), 0.99f);
  EXPECT_EQ(wall.hull->Builds(), built);
}

struct ColliderChange {
  std::string name;
  std::function<void(ThrownWall&)> apply;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const ColliderChange& change, std::ostream* out) { *out << change.name; }

class ColliderChangeTest : public PhysicsTest, public ::testing::WithParamInterface<ColliderChange> {};

TEST_P(ColliderChangeTest, RebuildsTheShapeOnce) {
  ThrownWall wall = Throw();
  Frames(30);
  const int built = wall.hull->Builds();
  GetParam().apply(wall);
  Frames(30);
  // Thirty frames follow the change, so a shape rebuilt on every frame would fail here as surely
  // as one not rebuilt at all.
  EXPECT_EQ(wall.hull->Builds(), built + 1);
}

// The changes reach the hull from different levels: the piece itself, the holder above it, the
// body's own scale, the mesh data, and a new parent under the same body.
INSTANTIATE_TEST_SUITE_P(
    Changes, ColliderChangeTest,
    ::testing::Values(
        ColliderChange{"PiecePosition", [](ThrownWall& w) { w.piece->SetLocalPosition({0.3f, 1.4f, -0.2f}); }},
        ColliderChange{"PieceRotation",
                       [](ThrownWall& w) { w.piece->SetLocalRotation(eng::Quaternion::Euler({0, 0, 40})); }},
        ColliderChange{"PieceScale", [](ThrownWall& w) { w.piece->SetLocalScale({1, 2, 1}); }},
        ColliderChange{"HolderPosition", [](ThrownWall& w) { w.holder->SetLocalPosition({0.4f, 0.5f, 0}); }},
        ColliderChange{"BodyScale", [](ThrownWall& w) { w.body->GetTransform()->SetLocalScale({1, 1, 3}); }},
        ColliderChange{"Mesh", [](ThrownWall& w) { SetBlock(*w.hull, {2, 1.5f, 0.2f}); }},
        ColliderChange{"ReparentedInsideTheBody",
                       [](ThrownWall& w) { w.piece->SetParent(w.body->GetTransform(), false); }}),
    [](const ::testing::TestParamInfo<ColliderChange>& info) { return info.param.name; });

}  // namespace
}  // namespace physicstest
