/*
 * Builds swept solids with the Msh road, tube and spiral functions and checks each result by its
 * counts, chosen vertices, texture coordinates, extents and volume. Most tests start from an empty
 * mesh, run one builder on it and pass it to ExpectClosedOutward. Several checks index straight
 * into the vertex array, so they depend on the builders' layout: body rows first, then the start
 * cap, then the end cap. The last test feeds arguments that give no shape and expects an
 * ArgumentError with nothing written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "mesh/msh.hpp"
#include "tests/mesh/mesh_checks.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using eng::Vector4;
using mesh_checks::ExpectClosedOutward;
using mesh_checks::SignedVolume;
using Velmor::Msh;
using Rings = std::vector<std::vector<Vector3>>;

Msh::MeshRef NewMesh() { return eng::MakeRef<eng::Mesh>(); }

// Four corners of a 2 by 1 outline, area 2. The closing side from the last point back to the first
// is implied, so the section has four sides and no repeated point.
const std::vector<Vector2> square{{-1, 0}, {-1, 1}, {1, 1}, {1, 0}};

// The square section placed at z = 0, 1, 2.
Rings SquareRings() {
  Rings rings;
  for (const float z : {0.0f, 1.0f, 2.0f}) {
    std::vector<Vector3> ring;
    for (const Vector2& p : square) ring.emplace_back(p.x, p.y, z);
    rings.push_back(ring);
  }
  return rings;
}

// Each rectangle is (low u, low v, high u, high v). Together they cut u into 2/3 for the body and
// 1/6 for each cap, without overlap.
const Vector4 body{0, 0, 0.6666667f, 1}, sta{0.6666667f, 0, 0.8333333f, 1}, end{0.8333333f, 0, 1, 1};

TEST(MshRoadsTest, ASquareOverThreeRingsHasHardSidesAndFlatCaps) {
  auto mesh = NewMesh();
  Msh::Road(mesh, SquareRings(), square, false, true, true, 1, body, sta, end);
  // Three rings of 8 body vertices make 24, and each cap adds its own 4 so that it can have a flat
  // normal and its own texture.
  EXPECT_EQ(mesh->VertexCount(), 24 + 8);
  // Two spans of four sides at two triangles each give 16, plus two triangles per cap.
  EXPECT_EQ(mesh->Triangles().size(), (16u + 2 + 2) * 3);
  // Every ring point twice in the body, so neighbouring sides share no vertex.
  const auto& vs = mesh->Vertices();
  // (j + 1) / 2 % 4 runs 0, 1, 1, 2, 2, 3, 3, 0: each pair of vertices is one side, and the last
  // pair closes the outline at corner 0.
  for (int j = 0; j < 8; ++j)
    EXPECT_EQ(vs[static_cast<std::size_t>(j)], Vector3(square[static_cast<std::size_t>((j + 1) / 2 % 4)].x,
                                                       square[static_cast<std::size_t>((j + 1) / 2 % 4)].y, 0));
  // u runs 0, 1/4, 1/4, ..., 3/4, 3/4, 1 across the body; the caps fill their rectangles.
  EXPECT_NEAR(mesh->Uv()[1].x, 0.6666667f / 4, 1e-6f);
  EXPECT_NEAR(mesh->Uv()[7].x, 0.6666667f, 1e-6f);
  // Vertex 24 is the first of the start cap and 28 the first of the end cap.
  EXPECT_EQ(mesh->Uv()[24], Vector2(sta.x, 0));
  EXPECT_EQ(mesh->Uv()[28], Vector2(end.x, 0));
  ExpectClosedOutward(*mesh);
  EXPECT_NEAR(SignedVolume(*mesh), 2 * 1 * 2, 1e-5);
}

TEST(MshRoadsTest, ALoopRepeatsItsFirstRingAndHasNoCaps) {
  auto mesh = NewMesh();
  Msh::Road(mesh, SquareRings(), square, true, true, true, 1, body, sta, end);
  // Three rings and the copy of the first make four rows of 8. They bound three spans of 8
  // triangles, the last of which closes the loop.
  EXPECT_EQ(mesh->VertexCount(), 4 * 8);
  EXPECT_EQ(mesh->Triangles().size(), 3u * 8 * 3);
  const auto& vs = mesh->Vertices();
  EXPECT_TRUE(std::equal(vs.begin(), vs.begin() + 8, vs.begin() + 24));
  // The copied row shares its positions with row 0 but carries v = 1, which a shared row could not
  // do: the texture would run backwards over the closing span.
  EXPECT_EQ(mesh->Uv()[24].y, 1);
}

TEST(MshRoadsTest, APathRoadIsClosedAndOutward) {
  auto mesh = NewMesh();
  // The path turns by 45 degrees at its middle point, so the section there has to be fitted
  // between two directions.
  const std::vector<Vector3> path{{0, 0, 0}, {0, 0, 2}, {2, 0, 4}};
  Msh::Road(mesh, path, square, false, Velmor::RoadCrtDirTp::PrvNxtAvg, false, 1, {}, {}, {});
  ExpectClosedOutward(*mesh);
}

TEST(MshRoadsTest, SpiralsOfEitherHandAreClosedOutwardAndSwapTheirCapTexture) {
  for (const bool isRh : {true, false}) {
    SCOPED_TRACE(isRh);
    auto mesh = NewMesh();
    // The rectangles are left empty here, yet the cap checks below compare with sta and end: empty
    // ones must give that same layout.
    Msh::Spiral(mesh, square, 20, 2, 3, 3, 4, isRh, true, 1, {}, {}, {});
    // 20 segments need 21 copies of the section, 8 vertices each, and the caps add 4 each: 176.
    EXPECT_EQ(mesh->VertexCount(), 21 * 8 + 8);
    ExpectClosedOutward(*mesh);
    // The start cap's first point (-1, 0) lies at the section's low u unless the hand swaps it.
    const Vector2 first = mesh->Uv()[21 * 8];
    EXPECT_NEAR(first.x, isRh ? sta.z : sta.x, 1e-6f);
    const Vector2 last = mesh->Uv()[21 * 8 + 4];
    EXPECT_NEAR(last.x, isRh ? end.x : end.z, 1e-6f);
  }
}

TEST(MshRoadsTest, ATubeWritesOneZeroWidthQuadPerRowAndClosesWithHemispheres) {
  auto mesh = NewMesh();
  // 8 circle segments: 9 points with the closing copy; 4 path points; caps of 3 latitude rows.
  const std::vector<Vector3> path{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
  Msh::RoadRound(mesh, 0, false, path, false, 8, 3, 0.5f, Velmor::RoadCrtDirTp::Nxt, true, 1, {}, {}, {});
  EXPECT_EQ(mesh->VertexCount(), 9 * 4 + 2 * 9 * 4);
  // Each row has 9 quads because the closing copy is also joined to the first point. That is 3 * 9
  // for the body and 3 * 9 for each cap, 81 quads or 162 triangles.
  EXPECT_EQ(mesh->Triangles().size(), (3u * 9 + 2 * 3 * 9) * 2 * 3);
  ExpectClosedOutward(*mesh);
  // The hemispheres reach tubeR beyond the path ends.
  mesh_checks::ExpectExtents(*mesh, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 3.5f}, 1e-4f);
}

TEST(MshRoadsTest, RoundSpiralsOfEitherWindingAreClosedAndTheirCapsTurnOnlyAboutTheVertical) {
  for (const bool isCw : {true, false}) {
    for (const float staAng : {0.0f, 180.0f}) {
      SCOPED_TRACE(testing::Message() << "isCw " << isCw << " staAng " << staAng);
      auto mesh = NewMesh();
      const int seg = 20, ring = 12, tubeRing = 4;
      Msh::SpiralRound(mesh, staAng, isCw, seg, ring, tubeRing, 1, 2, 2, 0.25f, 6, true, true, 1, {}, {}, {});
      ExpectClosedOutward(*mesh);
      // The start cap's pole (its last latitude row) lies at the height of the helix's start.
      const std::size_t rowVs = static_cast<std::size_t>(ring + 1);
      // The body takes 21 rows of 13 vertices, and the cap's rows 0 to 3 another 52, so its last
      // row starts at 273 + 52 = 325. A cap tilted along the climb would move this vertex off
      // height 0.
      const std::size_t pole = rowVs * static_cast<std::size_t>(seg + 1) + rowVs * tubeRing;
      EXPECT_NEAR(mesh->Vertices()[pole].y, 0, 1e-4f);
    }
  }
}

TEST(MshRoadsTest, CountsThatWouldDivideByZeroAreRefused) {
  // Each entry spoils one argument and keeps the others usable, so a failure points at a single
  // check.
  const std::vector<std::function<void(Msh::MeshRef&)>> builds{
      [](Msh::MeshRef& m) { Msh::Spiral(m, square, 0, 1, 1, 1, 1, true, false, 1, {}, {}, {}); },
      [](Msh::MeshRef& m) { Msh::SpiralRound(m, 0, false, 0, 8, 4, 1, 1, 1, 0.1f, 1, true, false, 1, {}, {}, {}); },
      [](Msh::MeshRef& m) { Msh::SpiralRound(m, 0, false, 8, 0, 4, 1, 1, 1, 0.1f, 1, true, false, 1, {}, {}, {}); },
      [](Msh::MeshRef& m) { Msh::SpiralRound(m, 0, false, 8, 8, 0, 1, 1, 1, 0.1f, 1, true, false, 1, {}, {}, {}); },
      [](Msh::MeshRef& m) {
        const std::vector<Vector3> one{{0, 0, 0}};
        Msh::RoadRound(m, 0, false, one, false, 8, 4, 0.1f, Velmor::RoadCrtDirTp::Nxt, false, 1, {}, {}, {});
      },
      [](Msh::MeshRef& m) { Msh::Road(m, Rings{SquareRings()[0]}, square, false, true, false, 1, body, sta, end); },
      // A tilingY of 0 would divide the caps' v.
      [](Msh::MeshRef& m) { Msh::Spiral(m, square, 8, 1, 1, 1, 1, true, false, 0, {}, {}, {}); },
      [](Msh::MeshRef& m) { Msh::SpiralRound(m, 0, false, 8, 8, 4, 1, 1, 1, 0.1f, 1, true, false, 0, {}, {}, {}); },
  };
  for (std::size_t i = 0; i < builds.size(); ++i) {
    auto mesh = NewMesh();
    EXPECT_THROW(builds[i](mesh), eng::ArgumentError) << "case " << i;
    // The mesh must still be empty after the throw, so arguments have to be checked before any
    // vertices are stored.
    EXPECT_EQ(mesh->VertexCount(), 0) << "case " << i;
  }
}

}  // namespace
