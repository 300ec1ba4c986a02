/*
 * Measures how Upd shapes and tints a wall. The wall object carries the scale and its child Body
 * the mesh holder and renderer, while the curves, cell counts and power come from the shared Ls.
 * Upd builds the mesh when there is none, so the tests call it with t = 0 to get the rest shape
 * and compare later shapes with that. Moves are in mesh units, hence the divisions by the wall's z
 * scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/animation_curve.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "game/level_builder.hpp"
#include "game/toolkit_host.hpp"
#include "mesh/wall.hpp"

namespace {

// Rises from 0 to 1 at the middle and falls back to 0, so the product of two such curves is 1 at
// the wall's centre and 0 along its edges.
eng::AnimationCurve Bump() { return eng::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}); }

class WallTest : public ::testing::Test {
 protected:
  WallTest() {
    InstallToolkitHost();  // the wall's tuning comes from the level builder, as the content installs it
    ls = eng::SceneObject::Create(u"Ls")->AddComponent<Ls>();
    ls->wallHorAc = Bump();
    ls->wallVerAc = Bump();
    wall = MakeWall({4.5f, 4, 0.5f});
  }
  static eng::Ref<Wall> MakeWall(eng::Vector3 scale) {
    auto object = eng::SceneObject::Create(u"Wall");
    object->GetTransform()->SetLocalScale(scale);
    auto body = eng::SceneObject::Create(u"Body");
    body->GetTransform()->SetParent(object->GetTransform(), false);
    body->AddComponent<eng::MeshHolder>();
    body->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(eng::Primitives::DefaultMaterial());
    return object->AddComponent<Wall>();
  }
  // The largest move along z of any vertex from the rest shape.
  static float MostBulge(const eng::Ref<Wall>& w, const std::vector<eng::Vector3>& rest) {
    float most = 0;
    // The maximum starts at 0, so only moves toward +z count; a wall bulging the other way reads
    // as 0.
    for (std::size_t i = 0; i < rest.size(); ++i) most = std::max(most, w->mesh->Vertices()[i].z - rest[i].z);
    return most;
  }
  static eng::Color Tint(const eng::Ref<Wall>& w) {
    return w->cGo->GetComponent<eng::MeshRenderer>()->GetMaterial()->GetColor();
  }
  eng::Harness harness;
  eng::Ref<Ls> ls;
  eng::Ref<Wall> wall;
};

TEST_F(WallTest, TwentyByTwentyByOneHas1050VerticesAnd1760Triangles) {
  wall->Upd(0, eng::Color(0, 0, 0, 0));
  // With 20 x 20 x 1 cells there are 21, 21 and 2 vertices per axis. Faces share no vertices,
  // which gives 2 (441 + 42 + 42) = 1050, and two triangles per cell give 4 (400 + 20 + 20) =
  // 1760.
  EXPECT_EQ(wall->mesh->VertexCount(), 1050);
  EXPECT_EQ(wall->mesh->Triangles().size(), 1760u * 3);
  for (const auto& v : wall->mesh->Vertices()) {
    EXPECT_LE(std::abs(v.x), 0.5f);
    EXPECT_LE(std::abs(v.y), 0.5f);
    EXPECT_LE(std::abs(v.z), 0.5f);
  }
}

TEST_F(WallTest, TheBulgeIsAlwaysTakenFromTheRestShape) {
  wall->Upd(0, eng::Color(0, 0, 0, 0));
  const std::vector<eng::Vector3> rest = wall->mesh->Vertices();
  wall->Upd(0.8f, eng::Color(0, 0, 0, 0));
  const std::vector<eng::Vector3> once = wall->mesh->Vertices();
  wall->Upd(0.8f, eng::Color(0, 0, 0, 0));
  EXPECT_EQ(wall->mesh->Vertices(), once);
  float most = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) most = std::max(most, once[i].z - rest[i].z);
  // Both curves are 1 at the centre, so with a power of 1 the move is 0.8 / 0.5 = 1.6, and the
  // repeated call has added nothing to it.
  EXPECT_NEAR(most, 0.8f / 0.5f, 1e-4f) << "the middle moves by t times the power over the z scale";
  wall->Upd(0, eng::Color(0, 0, 0, 0));
  EXPECT_EQ(wall->mesh->Vertices(), rest);
}

TEST_F(WallTest, HalfTheThicknessDoublesTheBulgeInMeshUnits) {
  auto thin = MakeWall({4.5f, 4, 0.25f});
  wall->Upd(1, eng::Color(0, 0, 0, 0));
  thin->Upd(1, eng::Color(0, 0, 0, 0));
  float thick = 0;
  float half = 0;
  for (const auto& v : wall->mesh->Vertices()) thick = std::max(thick, v.z);
  for (const auto& v : thin->mesh->Vertices()) half = std::max(half, v.z);
  // The front rests at z = 0.5, so subtracting that leaves the move: 1 / 0.5 = 2 for the thick
  // wall and 1 / 0.25 = 4 for the thin one.
  EXPECT_NEAR(half - 0.5f, 2 * (thick - 0.5f), 1e-4f);
}

TEST_F(WallTest, EveryFaceFacesOutOfTheBox) {
  ls->wallN = {3, 2, 4};
  wall->Upd(0, eng::Color(0, 0, 0, 0));
  const auto& v = wall->mesh->Vertices();
  const auto t = wall->mesh->Triangles();
  ASSERT_EQ(t.size(), 4u * (3 * 2 + 3 * 4 + 2 * 4) * 3);
  for (std::size_t i = 0; i < t.size(); i += 3) {
    // The box is centred on the origin, so a + b + c points outward through the triangle's middle.
    const eng::Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
    // Front-facing from outside: the normal of the clockwise corners points away from the centre.
    EXPECT_GT(eng::Vector3::Dot(eng::Vector3::Cross(b - a, c - a), a + b + c), 0) << "triangle " << i / 3;
  }
}

// The curves run in opposite directions so that swapped axes would show: the corner (0.5, -0.5)
// moves by 1 * 1 * 0.5 * 3 / 0.5 = 3, the corner (-0.5, 0.5) by 0. Back and side vertices obey the
// same formula, so the wall keeps its thickness.
TEST_F(WallTest, TheAcrossCurveBulgesAlongXAndTheUpCurveAlongY) {
  ls->wallHorAc = eng::AnimationCurve::Linear(0, 0, 1, 1);
  ls->wallVerAc = eng::AnimationCurve::Linear(0, 1, 1, 0);
  ls->wallPwr = 3;
  wall->Upd(0, eng::Color(0, 0, 0, 0));
  const std::vector<eng::Vector3> rest = wall->mesh->Vertices();
  wall->Upd(0.5f, eng::Color(0, 0, 0, 0));
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const eng::Vector3 r = rest[i], p = wall->mesh->Vertices()[i];
    const float across = r.x + 0.5f, up = r.y + 0.5f;
    EXPECT_NEAR(p.z - r.z, across * (1 - up) * 0.5f * 3 / 0.5f, 1e-5f) << "at (" << r.x << ", " << r.y << ")";
    EXPECT_EQ(p.x, r.x);
    EXPECT_EQ(p.y, r.y);
  }
}

TEST_F(WallTest, TheBulgeFollowsTheWallsOwnThicknessNotItsParents) {
  auto room = eng::SceneObject::Create(u"Room");
  room->GetTransform()->SetLocalScale({1, 1, 4});
  const auto own = wall->GetSceneObject()->GetTransform();
  own->SetParent(room->GetTransform(), false);
  // The world scale is 0.5 * 4 = 2; dividing by it would give a bulge of 0.5 instead of the
  // expected 2.
  ASSERT_NEAR(own->LossyScale().z, 2, 1e-6f);
  wall->Upd(0, eng::Color(0, 0, 0, 0));
  const std::vector<eng::Vector3> rest = wall->mesh->Vertices();
  wall->Upd(1, eng::Color(0, 0, 0, 0));
  EXPECT_NEAR(MostBulge(wall, rest), 1 / 0.5f, 1e-4f);
}

TEST_F(WallTest, ADestroyedMeshIsBuiltAgainFromTheCurrentCellCounts) {
  wall->Upd(0.5f, eng::Color(0, 0, 0, 0));
  eng::Destroy(wall->mesh);
  harness.Step();
  ASSERT_FALSE(wall->mesh.Present());
  ls->wallN = {2, 3, 1};
  wall->Upd(0, eng::Color(0, 0, 0, 0));
  ASSERT_TRUE(wall->mesh.Present());
  // The body's holder must get the new mesh too, or Upd would bend a mesh that the body does not
  // show.
  EXPECT_EQ(wall->cGo->GetComponent<eng::MeshHolder>()->SharedMesh(), wall->mesh);
  // m = (3, 4, 2) vertices per axis: 2 (12 + 6 + 8) vertices and 4 (6 + 2 + 3) triangles.
  EXPECT_EQ(wall->mesh->VertexCount(), 52);
  EXPECT_EQ(wall->mesh->Triangles().size(), 44u * 3);
  const std::vector<eng::Vector3> rest = wall->mesh->Vertices();
  for (const auto& v : rest) EXPECT_LE(std::abs(v.z), 0.5f) << "the new rest shape is flat";
  wall->Upd(1, eng::Color(0, 0, 0, 0));
  // Three cells up leave no vertex at mid height, so the full bulge is not reached and any move
  // will do.
  EXPECT_GT(MostBulge(wall, rest), 0);
}

TEST_F(WallTest, WithIsUpdTheWallShowsItsOwnTEveryFrameAndKeepsItsTint) {
  auto still = MakeWall({4.5f, 4, 0.5f});
  still->Upd(0, eng::Color(0, 0, 1, 1));
  const std::vector<eng::Vector3> flat = still->mesh->Vertices();
  still->t = 0.6f;
  wall->Upd(0, eng::Color(1, 0, 0, 1));
  const std::vector<eng::Vector3> rest = wall->mesh->Vertices();
  // From here the frame itself must apply t, without a call to Upd. The second t is smaller, so
  // the bulge has to shrink from 1.2 to 0.5 rather than add up.
  wall->isUpd = true;
  wall->t = 0.6f;
  harness.Step();
  EXPECT_NEAR(MostBulge(wall, rest), 0.6f / 0.5f, 1e-4f);
  wall->t = 0.25f;
  harness.Step();
  EXPECT_NEAR(MostBulge(wall, rest), 0.25f / 0.5f, 1e-4f);
  EXPECT_EQ(Tint(wall), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(still->mesh->Vertices(), flat) << "without isUpd the frame leaves the wall alone";
}

TEST_F(WallTest, AZeroColourKeepsTheTintOfThisWallOnly) {
  auto other = MakeWall({4.5f, 4, 0.5f});
  other->Upd(0, eng::Color(0, 0, 1, 1));
  wall->Upd(0, eng::Color(1, 0, 0, 1));
  wall->Upd(0.5f, eng::Color(0, 0, 0, 0));
  EXPECT_EQ(Tint(wall), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(Tint(other), eng::Color(0, 0, 1, 1));
  // Zero alpha alone does not mean "keep the tint": this colour has some green and is applied.
  wall->Upd(0.5f, eng::Color(0, 0.5f, 0, 0));
  EXPECT_EQ(Tint(wall), eng::Color(0, 0.5f, 0, 0));
}

}  // namespace
