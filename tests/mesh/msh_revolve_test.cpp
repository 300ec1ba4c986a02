/*
 * Checks solids made by turning a profile around an axis, along with flat polygons and the general
 * builder Rm beneath their options. A table drives most shapes through the same steps: build
 * smooth, compare counts, extents and, where known, volume, then build flat and compare the vertex
 * count again. Separate tests cover rounded corners, the pyramid's split apex, the texture of a
 * start cap and the refusal of unusable input. Expected volumes use the area of a regular polygon,
 * since the round forms have a finite number of sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "engine/render/animation_curve.hpp"
#include "mesh/msh.hpp"
#include "tests/mesh/mesh_checks.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using mesh_checks::ExpectExtents;
using mesh_checks::SignedVolume;
using Velmor::Msh;
using Velmor::UvTp;

// Area of the regular n-gon of circumradius r.
double Gon(int n, double r) { return n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n); }

// One row of the table. Vertex and triangle counts are for the smooth build; the flat vertex count
// is derived from the triangles.
struct RevolveCase {
  const char* name;
  std::function<void(Msh::MeshRef&, bool)> build;  // given isVerNor
  int vertices, triangles;                         // smooth
  Vector3 lo, hi;
  // Left empty for shapes that get no volume check; their counts and extents are still compared.
  std::optional<double> volume;
};

TEST(MshRevolveTest, BuildersGiveTheirCountsExtentsAndVolumes) {
  // A curve that stays at 1 from time 0 to 1. It keeps the radius of RotModel constant, so that
  // row can expect the same volume as the cylinder.
  const auto linear = eng::AnimationCurve::Linear(0, 1, 1, 1);
  // A ring has one vertex more than it has segments. The cylinder thus has 2 * 7 + 2 * 6 = 26
  // vertices, and 12 side triangles plus two caps of 4 give 20. An 8 by 4 sphere has 5 rows of 9,
  // which is 45, and 2 * 8 * 4 = 64 triangles.
  const RevolveCase cases[] = {
      // Turned a quarter about y. Two rows of 7 and a hexagon cap at each end; the hard top row is
      // left unreferenced and dropped.
      {"Cylinder", [](auto& m, bool s) { Msh::Cylinder(m, 6, 1, 1, 2, s, true); }, 26, 20, {-0.8660254f, -1, -1},
       {0.8660254f, 1, 1}, Gon(6, 1) * 2},
      // Closed along its section: 8 rows of 7, four faces of 6 quads.
      {"Pipe", [](auto& m, bool s) { Msh::Pipe(m, 6, 1, 0.5f, 1, s, true); }, 56, 48, {-0.8660254f, -0.5f, -1},
       {0.8660254f, 0.5f, 1}, Gon(6, 1) - Gon(6, 0.5)},
      {"Cup", [](auto& m, bool s) { Msh::Cup(m, 6, 1, 0.8f, 1, 0.5f, s, true); }, 54, 44, {-0.8660254f, -0.5f, -1},
       {0.8660254f, 0.5f, 1}, Gon(6, 1) - Gon(6, 0.8) * 0.5},
      {"UvSphere", [](auto& m, bool s) { Msh::UvSphere(m, 8, 4, 1, s, true); }, 45, 64, {-1, -1, -1}, {1, 1, 1},
       std::nullopt},
      {"Capsule", [](auto& m, bool s) { Msh::Capsule(m, 8, 4, 0.5f, 2, s, true); }, 90, 144, {-0.5f, -1, -0.5f},
       {0.5f, 1, 0.5f}, std::nullopt},
      // The first and last rows stay apart although they meet.
      {"Torus", [](auto& m, bool s) { Msh::Torus(m, 8, 8, 1, 0.25f, s, true); }, 81, 128, {-1, -0.25f, -1},
       {1, 0.25f, 1}, std::nullopt},
      {"HemiSphere", [](auto& m, bool s) { Msh::HemiSphere(m, 8, 4, 1, s, true); }, 53, 70, {-1, -0.5f, -1},
       {1, 0.5f, 1}, std::nullopt},
      // Base triangle, and one apex copy per side.
      {"Pyramid", [](auto& m, bool s) { Msh::Pyramid(m, 3, 1, 2, s, true); }, 10, 4, {-0.8660254f, -1, -0.5f},
       {0.8660254f, 1, 1}, Gon(3, 1) * 2 / 3},
      {"DiPyramid", [](auto& m, bool s) { Msh::DiPyramid(m, 4, 1, 2, s, true); }, 18, 8, {-1, -1, -1}, {1, 1, 1},
       4.0 / 3},
      {"RotModel", [&](auto& m, bool s) { Msh::RotModel(m, 6, 3, 1, 2, linear, s, true); }, 40, 44,
       {-0.8660254f, -1, -1}, {0.8660254f, 1, 1}, Gon(6, 1) * 2},
      {"CylinderRound", [](auto& m, bool s) { Msh::CylinderRound(m, 8, 2, 1, 0.2f, 2, s, true); }, 70, 92,
       {-1, -1, -1}, {1, 1, 1}, std::nullopt},
      {"PipeRound2", [](auto& m, bool s) { Msh::PipeRound2(m, 8, 2, 1, 0.1f, 1, s, true); }, 180, 192,
       {-1, -0.5f, -1}, {1, 0.5f, 1}, std::nullopt},
      {"ChessPawn", [](auto& m, bool s) { Msh::ChessPawn(m, 8, 0.6f, 2, s, true); }, 260, 326, {-0.6f, -1, -0.6f},
       {0.6f, 1, 0.6f}, std::nullopt},
      {"Balloon", [](auto& m, bool s) { Msh::Balloon(m, 8, 4, 1, 0.3f, 0.1f, 0.7f, 1, 1.5f, s, true); }, 152, 246,
       {-1, 0, -1}, {1, 3.2f, 1}, std::nullopt},
  };
  for (const RevolveCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = eng::MakeRef<eng::Mesh>();
    c.build(mesh, true);
    EXPECT_EQ(mesh->VertexCount(), c.vertices);
    EXPECT_EQ(mesh->Triangles().size(), static_cast<std::size_t>(c.triangles) * 3);
    // The looser tolerance suits the expected values, which are written out as rounded decimals.
    ExpectExtents(*mesh, c.lo, c.hi, 1e-4f);
    if (c.volume) {
      EXPECT_NEAR(SignedVolume(*mesh), *c.volume, 1e-4);
    }

    auto flat = eng::MakeRef<eng::Mesh>();
    c.build(flat, false);
    // Flat shading shares nothing, so each triangle brings three vertices: the cylinder's 20
    // triangles become 60.
    EXPECT_EQ(flat->VertexCount(), c.triangles * 3);
  }
}

TEST(MshRevolveTest, PlaneIsAFlatPolygon) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  Msh::Plane(mesh, 4, 0, 1, 0, UvTp::Fc, UvTp::Fc, 0);
  EXPECT_EQ(mesh->VertexCount(), 4);
  // Four corners make a fan of two triangles.
  EXPECT_EQ(mesh->Triangles().size(), 6u);
  ExpectExtents(*mesh, {-1, 0, -1}, {1, 0, 1});
  for (const Vector3& n : mesh->Normals()) EXPECT_NEAR(n.y, 1, 1e-5f);
  // Rounded corners: 3 points per corner of the square.
  Msh::Plane(mesh, 4, 2, 1, 0.2f, UvTp::Fc, UvTp::Fc, 0);
  EXPECT_EQ(mesh->VertexCount(), 12);
  // Two steps per corner give 12 outline points, and a fan over 12 points has 10 triangles.
  EXPECT_EQ(mesh->Triangles().size(), 30u);
}

TEST(MshRevolveTest, PyramidApexIsOneVertexPerSide) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  Msh::Pyramid(mesh, 3, 1, 2, true, true);
  int apexes = 0;
  // The pyramid is 2 high and centred, so its tip is at y = 1. Exact comparison works because each
  // copy lands on precisely that point. Sides sharing one tip would give a count of 1 instead of
  // 3.
  for (const Vector3& v : mesh->Vertices()) apexes += v == Vector3(0, 1, 0) ? 1 : 0;
  EXPECT_EQ(apexes, 3);
}

TEST(MshRevolveTest, RoundedFormsRoundTheirCorners) {
  // The long forms: rounded edges keep the extents and take volume off the sharp solid.
  auto sharp = eng::MakeRef<eng::Mesh>(), round = eng::MakeRef<eng::Mesh>();
  // The sharp form sets both the corner steps and the corner radius to 0; the round one uses 3
  // steps of radius 0.2 and changes nothing else, so the two volumes can be compared directly.
  Msh::Cylinder(sharp, 16, 0, 0, 1, 1, 0, 2, UvTp::Dis, UvTp::Dis, true, true, 0);
  Msh::Cylinder(round, 16, 0, 3, 1, 1, 0.2f, 2, UvTp::Dis, UvTp::Dis, true, true, 0);
  ExpectExtents(*round, {-1, -1, -1}, {1, 1, 1}, 1e-4f);
  EXPECT_NEAR(SignedVolume(*sharp), Gon(16, 1) * 2, 1e-4);
  EXPECT_LT(SignedVolume(*round), SignedVolume(*sharp));
  // Bounds the loss from above: the sharp prism holds about 6.12, so the rounded one must keep
  // more than about 5.51.
  EXPECT_GT(SignedVolume(*round), SignedVolume(*sharp) * 0.9);
  EXPECT_GT(round->VertexCount(), sharp->VertexCount());

  auto pipe = eng::MakeRef<eng::Mesh>();
  Msh::Pipe(pipe, 16, 0, 2, 1, 0.5f, 0.1f, 1, UvTp::Dis, UvTp::Dis, true, true, 0);
  ExpectExtents(*pipe, {-1, -0.5f, -1}, {1, 0.5f, 1}, 1e-4f);
  // The sharp pipe of height 1 would hold about 3.061 * (1 - 0.25) = 2.296; rounding its edges
  // must bring the volume below that.
  EXPECT_LT(SignedVolume(*pipe), Gon(16, 1) - Gon(16, 0.5));

  auto cup = eng::MakeRef<eng::Mesh>();
  Msh::Cup(cup, 16, 0, 2, 2, 2, 1, 0.7f, 0.1f, 0.1f, 0.1f, 1, 0.6f, UvTp::Dis, UvTp::Dis, true, true, 0);
  ExpectExtents(*cup, {-1, -0.5f, -1}, {1, 0.5f, 1}, 1e-4f);
  // The cavity is 0.6 deep with radius 0.7, so the sharp cup would hold about 3.061 * (1 - 0.49 *
  // 0.6) = 2.161.
  EXPECT_LT(SignedVolume(*cup), Gon(16, 1) - Gon(16, 0.7) * 0.6);
  EXPECT_GT(SignedVolume(*cup), 0.0);
}

TEST(MshRevolveTest, RmKeepsTheDefaultStartRectangleUpsideDown) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  const std::vector<Vector2> profile{{1, 0}, {1, 1}};
  // Only the start is filled. An end cap would add vertices of its own, and the loop below relies
  // on the start cap being last.
  Msh::Rm(mesh, Velmor::Tf(), profile, 4, 0, {}, {}, Velmor::FillTp::Fill, Velmor::FillTp::None, 0, 0, UvTp::Fc,
          UvTp::Fc, true, true, u"", 0, {}, {}, {});
  // The start cap's vertices are the last 4; v falls as z grows.
  const auto& v = mesh->Vertices();
  const auto& uv = mesh->Uv();
  for (int k = mesh->VertexCount() - 4; k < mesh->VertexCount(); ++k) {
    // At z = -1 this expects 1 and at z = 1 it expects 0, the reverse of the usual direction. The
    // u range checked below runs from 2/3 to 5/6.
    EXPECT_NEAR(uv[k].y, 1 - (v[k].z + 1) / 2, 1e-5f);
    EXPECT_GE(uv[k].x, 0.6666667f - 1e-6f);
    EXPECT_LE(uv[k].x, 0.8333333f + 1e-6f);
  }
}

TEST(MshRevolveTest, AnEmptyProfileOrNoSegmentsAreRefused) {
  struct Case {
    std::vector<Vector2> profile;
    int seg;
  };
  // One case has no profile points, the other two have a valid profile with 0 and -1 segments, so
  // each condition is tested alone.
  const Case cases[] = {{{}, 6}, {{{1, 0}, {1, 1}}, 0}, {{{1, 0}, {1, 1}}, -1}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto mesh = eng::MakeRef<eng::Mesh>();
    EXPECT_THROW(Msh::Rm(mesh, Velmor::Tf(), cases[i].profile, cases[i].seg, 0, {}, {}, Velmor::FillTp::Fill,
                         Velmor::FillTp::Fill, 0, 0, UvTp::Fc, UvTp::Fc, true, true, u"", 0, {}, {}, {}),
                 eng::ArgumentError)
        << "case " << i;
    // The refusal must come before anything is uploaded, so the caller's mesh is still empty after
    // the exception.
    EXPECT_EQ(mesh->VertexCount(), 0) << "case " << i;
  }
}

}  // namespace
