#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "mesh/msh.hpp"
#include "tests/mesh/mesh_checks.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using eng::Vector4;
using mesh_checks::ExpectExtents;
using mesh_checks::SignedVolume;
using Velmor::FillTp;
using Velmor::Msh;
using Velmor::UvTp;
using Rings = std::vector<std::vector<Vector3>>;

// A square ring at height y, half-size s, in the corner order of the box builders.
std::vector<Vector3> Square(float y, float s) { return {{-s, y, s}, {-s, y, -s}, {s, y, -s}, {s, y, s}}; }

struct Sweep {
  Rings rings;
  FillTp sta = FillTp::None, end = FillTp::None;
  std::vector<int> segNs, ringNs;
  std::vector<std::vector<Vector4>> rs;
  bool isVerNor = true;

  Msh::MeshRef Build() const {
    auto mesh = eng::MakeRef<eng::Mesh>();
    Msh::SegRing(mesh, rings, rs, segNs, ringNs, u"", u"", UvTp::Fc, UvTp::Fc, {0, rings.front()[0].y, 0},
                 {0, rings.back()[0].y, 0}, sta, end, {}, {}, {}, isVerNor, true, 0, true);
    return mesh;
  }
};

struct CapCase {
  const char* name;
  FillTp sta, end;
  int vertices, triangles;
};

TEST(MshSweepTest, CapKindsAddTheirVerticesAndTriangles) {
  // Two square rings: C = 5 (with the seam copy), R = 2; the body is 10 vertices and 8 triangles.
  const CapCase cases[] = {
      {"open", FillTp::None, FillTp::None, 10, 8},
      // Fill: the 4 corners (the seam copy is dropped), 2 triangles.
      {"fill both", FillTp::Fill, FillTp::Fill, 18, 12},
      // One: 5 ring copies and 4 centre copies, 4 triangles.
      {"one at the end", FillTp::None, FillTp::One, 19, 12},
      {"fill and one", FillTp::Fill, FillTp::One, 23, 14},
  };
  for (const CapCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sweep sweep{{Square(0, 1), Square(2, 1)}, c.sta, c.end};
    const auto mesh = sweep.Build();
    EXPECT_EQ(mesh->VertexCount(), c.vertices);
    EXPECT_EQ(mesh->Triangles().size(), static_cast<std::size_t>(c.triangles) * 3);
  }
}

TEST(MshSweepTest, ClosedCapsFaceOutward) {
  for (const FillTp end : {FillTp::Fill, FillTp::One}) {
    Sweep sweep{{Square(0, 1), Square(2, 1)}, FillTp::Fill, end};
    const auto mesh = sweep.Build();
    // A 2 x 2 x 2 prism, or a prism whose top fans to its own centre (flat too).
    EXPECT_NEAR(SignedVolume(*mesh), 8.0, 1e-4);
  }
}

TEST(MshSweepTest, SingleRingGivesOnlyCaps) {
  Sweep sweep{{Square(0, 1)}, FillTp::None, FillTp::Fill};
  const auto mesh = sweep.Build();
  EXPECT_EQ(mesh->VertexCount(), 4);
  EXPECT_EQ(mesh->Triangles().size(), 6u);
  for (const Vector3& n : mesh->Normals()) EXPECT_NEAR(n.y, 1.0f, 1e-5f);
}

TEST(MshSweepTest, BothEndsConnectCloseTheColumns) {
  Sweep sweep{{Square(0, 1), Square(0, 2), Square(1, 2)}, FillTp::Connect, FillTp::Connect};
  const auto mesh = sweep.Build();
  // R = 3 rows and the copy of the first; every row joins the next: 4 x 5 vertices, 3 x 4 quads.
  EXPECT_EQ(mesh->VertexCount(), 20);
  EXPECT_EQ(mesh->Triangles().size(), 3u * 4 * 6);
}

TEST(MshSweepTest, SubdivisionCountsSetTheGrid) {
  // Corner k rounded with segNs[k] subdivisions gives segNs[k] + 1 points; ring rounding the same along.
  Sweep sweep{{Square(0, 1), Square(1, 1), Square(2, 1)}};
  sweep.segNs = {2, 0, 3};
  sweep.ringNs = {0, 4};
  sweep.rs.assign(3, std::vector<Vector4>(4, Vector4(0.2f, 0.2f, 0.2f, 0.2f)));
  const auto mesh = sweep.Build();
  const int C = 3 + 1 + 4 + 1 + 1, R = 1 + 5 + 1;
  EXPECT_EQ(mesh->VertexCount(), C * R);
  EXPECT_EQ(mesh->Triangles().size(), static_cast<std::size_t>((C - 1) * (R - 1) * 6));
  ExpectExtents(*mesh, {-1, 0, -1}, {1, 2, 1});
}

TEST(MshSweepTest, SubdivisionsWithoutCutsGiveCoincidentPoints) {
  Sweep sweep{{Square(0, 1), Square(1, 1)}};
  sweep.segNs = {3};
  const auto mesh = sweep.Build();
  const auto& v = mesh->Vertices();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(v[k], v[0]);
  EXPECT_EQ(mesh->VertexCount(), (4 + 3 + 1) * 2);
}

TEST(MshSweepTest, FlatSweepSplitsEveryCorner) {
  Sweep sweep{{Square(0, 1), Square(2, 1)}, FillTp::Fill, FillTp::Fill};
  sweep.isVerNor = false;
  const auto mesh = sweep.Build();
  EXPECT_EQ(mesh->VertexCount(), 12 * 3);
}

TEST(MshSweepTest, TextureRectanglesPlaceBodyAndCaps) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  const Vector4 body(0.1f, 0.2f, 0.5f, 0.6f), sta(0.6f, 0, 0.8f, 1), end(0.8f, 0, 1, 0.5f);
  Msh::SegRing(mesh, Msh::Rings{Square(0, 1), Square(2, 1)}, {}, {}, {}, u"", u"", UvTp::Fc, UvTp::Fc, {0, 0, 0},
               {0, 2, 0}, FillTp::Fill, FillTp::Fill, body, sta, end, true, true, 0, true);
  const auto& uv = mesh->Uv();
  const auto& v = mesh->Vertices();
  // Body: 10 vertices, u by corner (0, 0.25, ..., 1), v by row.
  EXPECT_EQ(uv[0], Vector2(0.1f, 0.2f));
  EXPECT_EQ(uv[2], Vector2(0.3f, 0.2f));
  EXPECT_EQ(uv[9], Vector2(0.5f, 0.6f));
  // Caps: x and z over the ring's bounds mapped onto the rectangle.
  for (int k = 10; k < 14; ++k) {
    EXPECT_NEAR(uv[k].x, 0.6f + (v[k].x + 1) / 2 * 0.2f, 1e-5f);
    EXPECT_NEAR(uv[k].y, (v[k].z + 1) / 2, 1e-5f);
  }
  for (int k = 14; k < 18; ++k) EXPECT_NEAR(uv[k].y, (v[k].z + 1) / 4, 1e-5f);
}

TEST(MshSweepTest, CapTextureTurnsWithUvAng) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  Msh::SegRing(mesh, Msh::Rings{Square(0, 1)}, {}, {}, {}, u"", u"", UvTp::Fc, UvTp::Fc, {0, 0, 0}, {0, 0, 0},
               FillTp::None, FillTp::Fill, {}, {}, {0, 0, 1, 1}, true, true, 90, true);
  // Turned a quarter about y, the corner (-1, 1) lands on (1, 1): u from -z, v from x.
  for (int k = 0; k < mesh->VertexCount(); ++k) {
    const Vector3 p = mesh->Vertices()[k];
    EXPECT_NEAR(mesh->Uv()[k].x, (p.z + 1) / 2, 1e-5f);
    EXPECT_NEAR(mesh->Uv()[k].y, (1 - p.x) / 2, 1e-5f);
  }
}

TEST(MshSweepTest, NoRingsOrAnEmptyRingAreRefused) {
  for (const Rings& rings : {Rings{}, Rings{{}}, Rings{{}, {}}}) {
    SCOPED_TRACE(rings.size());
    auto mesh = eng::MakeRef<eng::Mesh>();
    EXPECT_THROW(Msh::SegRing(mesh, rings, {}, {}, {}, u"", u"", UvTp::Fc, UvTp::Fc, {0, 0, 0}, {0, 1, 0},
                              FillTp::Fill, FillTp::Fill, {}, {}, {}, true, true, 0, true),
                 eng::ArgumentError);
    EXPECT_EQ(mesh->VertexCount(), 0);
  }
}

TEST(MshSweepTest, RingsOfAnotherCountThanTheFirstAreRefused) {
  const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  const std::vector<Vector3> one{Vector3(0, 1, 0)};
  const std::vector<Vector3> five{{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0.5f, 1, 1.5f}, {0, 1, 1}};
  const struct {
    const char* name;
    Rings rings;
  } cases[] = {
      {"one point after four", {square, one}},
      {"five after four", {square, five}},
      {"empty after four", {square, {}}},
      {"one point third", {square, Square(1, 1), one}},
      {"five third", {square, Square(1, 1), five}},
      {"one point in the middle", {square, one, Square(2, 1)}},
      {"five in the middle", {square, five, Square(2, 1)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = eng::MakeRef<eng::Mesh>();
    EXPECT_THROW(Msh::SegRing(mesh, c.rings, {}, {}, {}, u"", u"", UvTp::Fc, UvTp::Fc, {0, 0, 0}, {0, 1, 0},
                              FillTp::None, FillTp::None, {}, {}, {}, true, true, 0, true),
                 eng::ArgumentError);
    EXPECT_EQ(mesh->VertexCount(), 0);
  }
}

TEST(MshSweepTest, StaEndPPointsFarOffAlongTheBisector) {
  const Vector3 b(1, 0, 1);
  const Vector3 q = Msh::StaEndP({1, 0, -1}, b, {-1, 0, 1}, {0, 2, 0});
  // q' = (0.5, 0, 0.5), half way to p horizontally, so lifted half way to p's height.
  const Vector3 expected = b + Vector3(-0.5f, 1, -0.5f).normalized() * 1000;
  EXPECT_NEAR(q.x, expected.x, 1e-2f);
  EXPECT_NEAR(q.y, expected.y, 1e-2f);
  EXPECT_NEAR(q.z, expected.z, 1e-2f);
  // Beyond p horizontally: held at p's height.
  const Vector3 flat = Msh::StaEndP({1, 0, -1}, b, {-1, 0, 1}, {0.9f, 3, 0.9f});
  EXPECT_NEAR((flat - b).normalized().y, Vector3(-0.5f, 3, -0.5f).normalized().y, 1e-4f);
}

TEST(MshSweepTest, OwnEndNeighboursRoundTheEndRingsInward) {
  // Without useStaEnd the end rings still round toward the cap: the cut stays on the ring's side.
  auto mesh = eng::MakeRef<eng::Mesh>();
  const std::vector<std::vector<Vector4>> rs(2, std::vector<Vector4>(4, Vector4(0, 0.3f, 0, 0.3f)));
  Msh::SegRing(mesh, Msh::Rings{Square(0, 1), Square(2, 1)}, rs, {}, std::vector<int>{2, 2}, u"", u"", UvTp::Dis,
               UvTp::Dis, {0, 0, 0}, {0, 2, 0}, FillTp::Fill, FillTp::Fill, {}, {}, {}, true, true, 0, false);
  ExpectExtents(*mesh, {-1, 0, -1}, {1, 2, 1});
  EXPECT_GT(SignedVolume(*mesh), 7.0);
  EXPECT_LT(SignedVolume(*mesh), 8.0);
}

}  // namespace
