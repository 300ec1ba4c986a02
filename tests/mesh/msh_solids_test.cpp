/*
 * Checks the closed solids that Msh builds: regular polyhedra and the spheres subdivided from
 * them, sectors, stars, stairs and twisted prisms. Expected sizes come from elementary geometry
 * worked out in the tests, not from stored output, and are compared with the signed volume,
 * extents and triangle counts of the mesh. ExpectClosedOutward complements them, since a matching
 * volume alone does not show that a surface has no gaps. Counts that leave no shape must throw,
 * whereas an unknown solid type is ignored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "mesh/msh.hpp"
#include "tests/mesh/mesh_checks.hpp"

namespace {

using eng::Vector3;
using mesh_checks::ExpectClosedOutward;
using mesh_checks::SignedVolume;
using Velmor::Msh;
using Velmor::SphereTp;

Msh::MeshRef NewMesh() { return eng::MakeRef<eng::Mesh>(); }

constexpr double pi = 3.14159265358979;

struct SolidCase {
  SphereTp type;
  std::size_t plainTriangles;  // fans of 4 and 5 for the cube and the dodecahedron
  std::size_t corners;         // vertices of the smooth plain solid, face centres included
};

// The cube's 6 faces fan into 4 triangles each and the dodecahedron's 12 into 5, which adds one
// centre vertex per face. The other solids already have triangular faces and need no centres.
const SolidCase solids[] = {{SphereTp::Tetrahedron, 4, 4},
                            {SphereTp::Hexahedron, 24, 8 + 6},
                            {SphereTp::Octahedron, 8, 6},
                            {SphereTp::Dodecahedron, 60, 20 + 12},
                            {SphereTp::Icosahedron, 20, 12}};

TEST(MshSolidsTest, PlainSolidsAreClosedAndSubdivisionQuadruplesOntoTheSphere) {
  for (const SolidCase& c : solids) {
    SCOPED_TRACE(eng::ToUtf8(eng::EnumName(c.type)));
    // Subdivision counts 0 and 1 both mean the undivided solid.
    for (const int sub : {0, 1}) {
      auto mesh = NewMesh();
      Msh::Sphere(mesh, c.type, sub, 2, true);
      EXPECT_EQ(mesh->Triangles().size(), 3 * c.plainTriangles);
      EXPECT_EQ(static_cast<std::size_t>(mesh->VertexCount()), c.corners);
      ExpectClosedOutward(*mesh);
    }
    auto mesh = NewMesh();
    Msh::Sphere(mesh, c.type, 2, 2, false);
    // Count 2 splits every triangle into 2 * 2 parts, for example 24 into 96 for the cube.
    EXPECT_EQ(mesh->Triangles().size(), 3 * 4 * c.plainTriangles);
    // Once subdivided, the vertices all lie at the radius, former face centres included.
    for (const Vector3& v : mesh->Vertices()) EXPECT_NEAR(v.magnitude(), 2, 1e-5f);
    ExpectClosedOutward(*mesh);
  }
}

TEST(MshSolidsTest, FaceCentresOfTheCubeStayOnItsFaces) {
  auto mesh = NewMesh();
  // A radius of sqrt(3) puts the corners at (±1, ±1, ±1). Centres pushed out to the sphere would
  // reach 1.73 and fail both the extents and the volume of 8.
  Msh::Sphere(mesh, SphereTp::Hexahedron, 1, 1.7320508f, true);
  mesh_checks::ExpectExtents(*mesh, {-1, -1, -1}, {1, 1, 1});
  EXPECT_NEAR(SignedVolume(*mesh), 8, 1e-4);
}

TEST(MshSolidsTest, TheOctahedronsEquatorLiesOnTheDiagonals) {
  auto mesh = NewMesh();
  Msh::Sphere(mesh, SphereTp::Octahedron, 0, 1, true);
  const auto& vs = mesh->Vertices();
  int onEquator = 0;
  for (const Vector3& v : vs) {
    // Skips the vertices off the equator, which are the two poles.
    if (std::abs(v.y) > 1e-6f) continue;
    ++onEquator;
    EXPECT_NEAR(std::abs(v.x), 0.7071068f, 1e-6f);
    EXPECT_NEAR(std::abs(v.z), 0.7071068f, 1e-6f);
  }
  // Without this count the test would pass even if no vertex lay on the equator.
  EXPECT_EQ(onEquator, 4);
}

TEST(MshSolidsTest, ATypeOutsideTheEnumerationLeavesTheMeshAsItWas) {
  auto mesh = NewMesh();
  // A filled mesh is needed first: on an empty one, a call that cleared it would go unnoticed. The
  // 12 vertices are the icosahedron's.
  Msh::Sphere(mesh, SphereTp::Icosahedron, 0, 1, true);
  Msh::Sphere(mesh, static_cast<SphereTp>(7), 0, 1, true);
  EXPECT_EQ(mesh->VertexCount(), 12);
}

TEST(MshSolidsTest, SectorsReachTheAxisAndSegmentsStopAtTheChord) {
  const int seg = 20;
  const double r = 0.5, h = 1, ang = 90 * pi / 180;
  // The arc's polygon: seg triangles from the axis; the segment drops the triangle under the chord.
  const double pie = 0.5 * r * r * std::sin(ang / seg) * seg, segment = pie - 0.5 * r * r * std::sin(ang);
  for (const bool isSector : {true, false}) {
    SCOPED_TRACE(isSector);
    auto mesh = NewMesh();
    Msh::SectorSegment(mesh, 0.5f, 1, 30, 90, seg, 0, 0, 0.1f, 0.1f, isSector, false, {}, {}, {});
    ExpectClosedOutward(*mesh);
    // With 20 segments of 4.5 degrees the sector's area is about 0.19615 and the segment's
    // 0.07115. A true quarter circle has 0.19635, so the tolerance is tight enough to tell the
    // polygon from the arc. The start angle of 30 does not affect the volume.
    EXPECT_NEAR(SignedVolume(*mesh), (isSector ? pie : segment) * h, 1e-5);
  }
}

TEST(MshSolidsTest, StarsAreClosedPrismsWithPointedCaps) {
  // A 5-point star of radii 0.5 and 0.3: 10 triangles from the centre.
  const double area = 10 * 0.5 * 0.5 * 0.3 * std::sin(36 * pi / 180);
  auto star = NewMesh();
  Msh::Star(star, 5, 0.5f, 0.3f, 0.5f, 0.3f, 1, 0.3f, 0.6f, {}, {}, {});
  ExpectClosedOutward(*star);
  // The straight part is 1 high, and each pointed cap is a pyramid of a third of area times
  // height: 0.44084 * (1 + 0.3) is about 0.5731.
  EXPECT_NEAR(SignedVolume(*star), area * 1 + area * (0.3 + 0.6) / 3, 1e-5);
  // The body spans y from -0.5 to 0.5, so the 0.3 point ends at 0.8 on top and the 0.6 one at -1.1
  // below. In plan one tip lies on +x, and the others give 0.5 * cos 144 and 0.5 * sin 72.
  mesh_checks::ExpectExtents(*star, {-0.4045085f, -1.1f, -0.4755283f}, {0.5f, 0.8f, 0.4755283f});
  auto star2 = NewMesh();
  Msh::Star2(star2, 5, 0.5f, 0.3f, 0.2f, 0.2f, {}, {}, {});
  ExpectClosedOutward(*star2);
  // Star2 has no straight part, only two pyramids of height 0.2 on a common outline.
  EXPECT_NEAR(SignedVolume(*star2), area * 0.4 / 3, 1e-5);
}

TEST(MshSolidsTest, StairsAreClosedWithNStepsDescendingTowardPlusZ) {
  struct Case {
    Vector3 sz;
    int n;
  };
  for (const Case& c : {Case{{2, 5, 5}, 1}, Case{{2, 5, 5}, 10}, Case{{1, 2, 3}, 3}}) {
    SCOPED_TRACE(c.n);
    auto mesh = NewMesh();
    Msh::Stair(mesh, c.sz, c.n);
    // Per step a tread, a riser and two triangles each side; then the front and the bottom.
    EXPECT_EQ(mesh->Triangles().size(), 3u * (8 * static_cast<std::size_t>(c.n) + 4));
    ExpectClosedOutward(*mesh);
    // Step i stands dy (n - i) tall over a depth dz.
    const double n = c.n;
    // The heights n, n - 1, ..., 1 add up to n (n + 1) / 2 blocks. For size (1, 2, 3) and 3 steps
    // that is 1 * 2/3 * 1 * 6 = 4, against 6 for the full box.
    EXPECT_NEAR(SignedVolume(*mesh), c.sz.x * (c.sz.y / n) * (c.sz.z / n) * n * (n + 1) / 2, 1e-4);
    mesh_checks::ExpectExtents(*mesh, {-c.sz.x / 2, 0, 0}, {c.sz.x / 2, c.sz.y, c.sz.z});
  }
}

TEST(MshSolidsTest, AnUnturnedTwistIsAStraightPrismAndATurnedOneStaysClosed) {
  auto straight = NewMesh();
  Msh::Twist(straight, 6, 4, 1, 1, 2, 0, false, {}, {}, {});
  ExpectClosedOutward(*straight);
  EXPECT_NEAR(SignedVolume(*straight), 6 * 0.5 * std::sin(60 * pi / 180) * 2, 1e-4);
  // Holds for the caps as well, so they can have no centre vertex on the axis.
  for (const Vector3& v : straight->Vertices()) EXPECT_NEAR(std::hypot(v.x, v.z), 1, 1e-5f);
  auto turned = NewMesh();
  // Only closure and facing are checked for the turned shape; no volume is compared.
  Msh::Twist(turned, 20, 20, 0.5f, 0.3f, 2, 10, true, {}, {}, {});
  ExpectClosedOutward(*turned);
}

TEST(MshSolidsTest, CountsThatLeaveNoShapeAreRefused) {
  const std::vector<std::function<void(Msh::MeshRef&)>> builds{
      [](Msh::MeshRef& m) { Msh::Twist(m, 6, 0, 1, 1, 1, 0, false, {}, {}, {}); },
      [](Msh::MeshRef& m) { Msh::Twist(m, 0, 4, 1, 1, 1, 0, false, {}, {}, {}); },
      [](Msh::MeshRef& m) {
        Msh::Stair(m, {1, 1, 1}, 0);
      },
      [](Msh::MeshRef& m) { Msh::SectorSegment(m, 1, 1, 0, 90, 0, 0, 0, 0, 0, true, false, {}, {}, {}); },
  };
  for (std::size_t i = 0; i < builds.size(); ++i) {
    auto mesh = NewMesh();
    EXPECT_THROW(builds[i](mesh), eng::ArgumentError) << "case " << i;
  }
}

}  // namespace
