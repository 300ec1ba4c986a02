/*
 * Builds shapes either by stepping the harness or by calling UpdShp directly, then judges the mesh
 * by its counts, extents, closedness and volume. Fields are set before the build that should
 * reflect them. The last test covers RotModel, which hands its holder a mesh without vertices.
 */
#include "mesh/primitive_shape.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/mesh_holder.hpp"
#include "tests/mesh/mesh_checks.hpp"

namespace {

using eng::Vector3;

class PrimitiveShapeTest : public ::testing::Test {
 protected:
  // The holder goes on before the shape, so it is already present when the shape is added.
  static eng::Ref<PrimitiveShape> NewShape() {
    auto object = eng::SceneObject::Create(u"Shape");
    object->AddComponent<eng::MeshHolder>();
    return object->AddComponent<PrimitiveShape>();
  }
  eng::Harness harness;
};

// Flat kinds; kinds that enclose a volume whose faces meet edge to edge; the rest enclose a volume with faces
// that meet at T-junctions (the hole boxes) or touch themselves (the default spring reaches past its axis).
enum class Surface { Flat, Closed, Volume };
// Kinds not named here count as Closed, so a new enumerator meets the strictest check,
// watertightness, until it is listed otherwise.
Surface SurfaceOf(PrimitiveShapeTp tp) {
  using Tp = PrimitiveShapeTp;
  if (tp == Tp::Plane || tp == Tp::Circle) return Surface::Flat;
  if (tp == Tp::BoxIn || tp == Tp::BoxHole || tp == Tp::BoxHoles || tp == Tp::Spring) return Surface::Volume;
  return Surface::Closed;
}

TEST_F(PrimitiveShapeTest, ADefaultComponentBuildsAFlatSquareAndAppliesItsRecord) {
  auto shape = NewShape();
  shape->t->p = {1, 2, 3};
  shape->t->s = {2, 2, 2};
  harness.Step();
  ASSERT_TRUE(shape->mesh.Present());
  EXPECT_EQ(shape->GetSceneObject()->GetComponent<eng::MeshHolder>()->SharedMesh(), shape->mesh);
  EXPECT_EQ(shape->mesh->VertexCount(), 4);
  EXPECT_EQ(shape->mesh->Triangles().size(), 6u);
  for (const Vector3& v : shape->mesh->Vertices()) {
    EXPECT_NEAR(v.y, 2, 1e-6f);
    // Corners lie 0.5 from the centre before scaling, so the scale of 2 puts them 1 away from (1,
    // 2, 3).
    EXPECT_NEAR((v - Vector3(1, 2, 3)).magnitude(), 1, 1e-5f);
  }
}

TEST_F(PrimitiveShapeTest, EveryKindBuildsAtItsDefaultsAndTheSolidsAreClosed) {
  for (const PrimitiveShapeTp tp : eng::EnumValues<PrimitiveShapeTp>()) {
    SCOPED_TRACE(eng::ToUtf8(eng::EnumName(tp)));
    auto shape = NewShape();
    shape->type = tp;
    shape->rotModelAc = eng::AnimationCurve::Linear(0, 0.5f, 1, 1);
    shape->UpdShp();
    EXPECT_GT(shape->mesh->Triangles().size(), 0u);
    EXPECT_EQ(shape->mesh->Normals().size(), static_cast<std::size_t>(shape->mesh->VertexCount()));
    const Surface surface = SurfaceOf(tp);
    if (surface == Surface::Closed) {
      EXPECT_TRUE(mesh_checks::IsWatertight(*shape->mesh, 2e-4f));
    }
    if (surface != Surface::Flat) {
      // The sign depends on the winding, so a solid turned inside out comes out negative and fails
      // even when its edges all match.
      EXPECT_GT(mesh_checks::SignedVolume(*shape->mesh), 0);
    }
  }
}

struct CoilCase {
  const char* name;
  PrimitiveShapeTp type;
  int segments;
  float turns, space;
  float rise;     // space / segments * ceil(turns * segments)
  float section;  // height of the cross-section: the band 1, the tube twice its radius 0.1
};

TEST_F(PrimitiveShapeTest, ASpringRisesBySpacingsRoundedUpToWholeSegments) {
  const CoilCase cases[] = {
      {"whole segments", PrimitiveShapeTp::Spring, 20, 2.5f, 1, 50.0f / 20, 1},
      {"2.52 turns of 20 take 51 segments", PrimitiveShapeTp::Spring, 20, 2.52f, 1, 51.0f / 20, 1},
      {"0.3 turns of 8 take 3 segments", PrimitiveShapeTp::Spring, 8, 0.3f, 2, 2.0f * 3 / 8, 1},
      {"round, 1.01 turns of 20 take 21 segments", PrimitiveShapeTp::SpringRound, 20, 1.01f, 1, 21.0f / 20, 0.2f},
      {"round, 2.3 turns of 6 take 14 segments", PrimitiveShapeTp::SpringRound, 6, 2.3f, 0.5f, 0.5f * 14 / 6, 0.2f},
  };
  for (const CoilCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto shape = NewShape();
    shape->type = c.type;
    // Both sets of spring fields get the same numbers, so one table serves the band and the tube.
    shape->springSegments = shape->springRoundSegments = c.segments;
    shape->springN = shape->springRoundN = c.turns;
    shape->springSpace = shape->springRoundSpace = c.space;
    shape->UpdShp();
    // The tolerance is far below what rounding up adds: 2.52 turns unrounded would rise 2.52
    // rather than 51 / 20 = 2.55.
    EXPECT_NEAR(shape->mesh->GetBounds().size().y, c.rise + c.section, 1e-4f);
  }
}

TEST_F(PrimitiveShapeTest, PerFrameModeRebuildsEachFrameFromScratch) {
  auto live = NewShape(), once = NewShape();
  live->isExecuteInEditMode = true;
  for (const auto& s : {live, once}) {
    s->type = PrimitiveShapeTp::Box;
    s->t->p = {0, 1, 0};
  }
  harness.Step();
  const std::vector<Vector3> first = live->mesh->Vertices();
  harness.Step();
  EXPECT_EQ(live->mesh->Vertices(), first) << "the record is applied once per build, never cumulatively";
  // Both boxes are resized, but only the per-frame one rebuilds on the next step. Centred on (0,
  // 1, 0), it then spans y from 0 to 2, while the other keeps 0.5 to 1.5.
  live->boxSize = once->boxSize = {2, 2, 2};
  harness.Step();
  mesh_checks::ExpectExtents(*live->mesh, {-1, 0, -1}, {1, 2, 1});
  mesh_checks::ExpectExtents(*once->mesh, {-0.5f, 0.5f, -0.5f}, {0.5f, 1.5f, 0.5f});
}

TEST_F(PrimitiveShapeTest, RotModelOnlyGivesItsObjectAMesh) {
  auto object = eng::SceneObject::Create(u"Model");
  auto holder = object->AddComponent<eng::MeshHolder>();
  auto model = object->AddComponent<RotModel>();
  model->UpdateMesh();
  const auto mesh = holder->SharedMesh();
  ASSERT_TRUE(mesh.Present());
  EXPECT_EQ(mesh->VertexCount(), 0);
  // A second call must keep the mesh already in the holder, not replace it with another.
  model->UpdateMesh();
  EXPECT_EQ(holder->SharedMesh(), mesh);
}

}  // namespace
