/*
 * Builds cards, dominoes, match boxes, matches, pencils and saw blades, then checks the finished
 * meshes by shape and by texture. Shape is judged from extents, signed volume, closed outward
 * surfaces and element counts. Texture is judged by turning atlas columns and rows into
 * coordinates and comparing them with vertices picked out by position or by their place in the
 * vertex list. Builders must also refuse zero arc counts and unknown deck styles with an
 * exception.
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
using mesh_checks::ExpectClosedOutward;
using mesh_checks::ExpectExtents;
using mesh_checks::SignedVolume;
using Velmor::CardBackTp;
using Velmor::CardLetter;
using Velmor::CardTp;
using Velmor::Msh;
using Velmor::UnoCardLetter;

Msh::MeshRef NewMesh() { return eng::MakeRef<eng::Mesh>(); }

// Thin along z, so the sign of a vertex's z is enough to tell face from back.
const Vector3 cardSz{0.6f, 0.9f, 0.01f};

// The lowest texture coordinate among the vertices of the face (side < 0, at -z) or the back (side > 0);
// the sides sit at (0, 0).
Vector2 LowestUv(const eng::Mesh& mesh, int side) {
  // Starts above any atlas coordinate, so the first matching vertex replaces it. The minimum is
  // taken per component, which finds the cell's lower corner even when rounding leaves no vertex
  // exactly there.
  Vector2 lo(10, 10);
  for (int i = 0; i < mesh.VertexCount(); ++i) {
    const Vector2 uv = mesh.Uv()[static_cast<std::size_t>(i)];
    if (uv == Vector2(0, 0) || (mesh.Vertices()[static_cast<std::size_t>(i)].z < 0) != (side < 0)) continue;
    lo = Vector2::Min(lo, uv);
  }
  return lo;
}

// Columns and rows count from the texture origin in steps of 1/26 and 1/18. Cell(12, 10) is about
// (0.4615, 0.5556).
Vector2 Cell(float col, float row) { return Vector2::Scale(Msh::CardUvSz, {col, row}); }

void ExpectCell(Vector2 actual, Vector2 cell) {
  EXPECT_NEAR(actual.x, cell.x, 1e-6f);
  EXPECT_NEAR(actual.y, cell.y, 1e-6f);
}

TEST(MshModelsTest, TheAtlasesHaveTheirCellSizes) {
  EXPECT_FLOAT_EQ(Msh::CardUvSz.x, 0.03846154f);
  EXPECT_FLOAT_EQ(Msh::CardUvSz.y, 0.055555556f);
  // The type picks the left or right half of the width: (1 + 0.4) / 2 = 0.7. Rows are eighteenths
  // of the height: 9 / 18 = 0.5.
  EXPECT_EQ(Msh::MatchUv(0.4f, 9, 1), Vector2(0.7f, 0.5f));
  EXPECT_EQ(Msh::MatchUv(0, 18, 0), Vector2(0, 1));
}

TEST(MshModelsTest, CardsTakeTheirFaceAndBackCellsByName) {
  // Both expected cells are given as column and row, not as texture coordinates; Cell converts
  // them in the loop.
  struct Case {
    CardTp type;
    CardLetter letter;
    CardBackTp back;
    Vector2 face, backCell;
  };
  const Case cases[] = {
      {CardTp::English, CardLetter::SK, CardBackTp::Blank, {12, 10}, {17, 2}},
      {CardTp::English_Black, CardLetter::DA, CardBackTp::Face_JR, {0, 17}, {13, 0}},
      {CardTp::Face, CardLetter::HQ, CardBackTp::O_Blue, {24, 15}, {24, 5}},
      {CardTp::Letter, CardLetter::JB, CardBackTp::Blue_Pattern, {16, 0}, {13, 2}},
      {CardTp::Old, CardLetter::C9, CardBackTp::Blank, {8, 4}, {17, 2}},
      {CardTp::Russian, CardLetter::JR, CardBackTp::Blank, {17, 1}, {17, 2}},
      {CardTp::Uno, CardLetter::JB, CardBackTp::Blank, {20, 0}, {17, 2}},
      {CardTp::Russian_A, CardLetter::DA, CardBackTp::Blank, {8, 1}, {17, 2}},
      {CardTp::Old_A, CardLetter::CA, CardBackTp::Blank, {9, 1}, {17, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(eng::ToUtf8(eng::EnumName(c.type) + u" " + eng::EnumName(c.letter)));
    auto mesh = NewMesh();
    Msh::Card(mesh, 4, 0.05f, cardSz, c.type, c.letter, c.back);
    // Side -1 reads the face and side 1 the back, so one mesh verifies both cells.
    ExpectCell(LowestUv(*mesh, -1), Cell(c.face.x, c.face.y));
    ExpectCell(LowestUv(*mesh, 1), Cell(c.backCell.x, c.backCell.y));
  }
}

TEST(MshModelsTest, UnoCardsTakeTheirCellsAndTheUnoBack) {
  struct Case {
    UnoCardLetter letter;
    Vector2 face;
  };
  for (const Case& c :
       {Case{UnoCardLetter::G7, {20, 7}}, Case{UnoCardLetter::WD4, {20, 0}}, Case{UnoCardLetter::W, {19, 0}},
        Case{UnoCardLetter::RD2, {25, 9}}, Case{UnoCardLetter::YR, {24, 8}}, Case{UnoCardLetter::BS, {23, 6}}}) {
    SCOPED_TRACE(eng::ToUtf8(eng::EnumName(c.letter)));
    auto mesh = NewMesh();
    Msh::UnoCard(mesh, 3, 0.05f, cardSz, c.letter);
    ExpectCell(LowestUv(*mesh, -1), Cell(c.face.x, c.face.y));
    // The back cell is the same for each letter; only the face cell varies.
    ExpectCell(LowestUv(*mesh, 1), Cell(21, 0));
  }
}

TEST(MshModelsTest, ACardIsAClosedRoundedSlabEvenWithSharpCorners) {
  for (const float corR : {0.05f, 0.0f}) {
    SCOPED_TRACE(corR);
    auto mesh = NewMesh();
    // A corner of corN steps has corN + 1 points, so the outline has 4 * 5 = 20.
    const int corN = 4, count = 4 * (corN + 1);
    // The number of outline points stays at 20 for radius 0, where the points of a corner
    // coincide. The triangle count is therefore the same in both passes: 40 for the sides and 18
    // for each fan, 76 in all.
    Msh::Card(mesh, corN, corR, cardSz, {0, 0}, {0, 0});
    // Sides, then the face and back fans; every corner its own vertex.
    EXPECT_EQ(mesh->Triangles().size(), 3u * (2 * count + 2 * (count - 2)));
    EXPECT_EQ(static_cast<std::size_t>(mesh->VertexCount()), mesh->Triangles().size());
    ExpectExtents(*mesh, cardSz * -0.5f, cardSz * 0.5f);
    ExpectClosedOutward(*mesh);
    // Only the sharp card has the plain box volume, 0.6 * 0.9 * 0.01 = 0.0054; rounding removes
    // some of it.
    if (corR == 0) {
      EXPECT_NEAR(SignedVolume(*mesh), cardSz.x * cardSz.y * cardSz.z, 1e-7);
    }
  }
}

TEST(MshModelsTest, DominoPipsFollowTheirValuesModSeven) {
  // Lit pips carry the cell corner (1/3, 0.48 + 0.01) once each on a smooth tile.
  const auto litPips = [](const eng::Mesh& mesh, bool upper) {
    int count = 0;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
      const Vector2 uv = mesh.Uv()[static_cast<std::size_t>(i)];
      const bool isUpper = mesh.Vertices()[static_cast<std::size_t>(i)].y > 0;
      // The coordinates are compared with a tolerance because they come from float arithmetic, and
      // the sign of y assigns the pip to a half.
      if (std::abs(uv.x - 1 / 3.0f) < 1e-6f && std::abs(uv.y - 0.49f) < 1e-6f && isUpper == upper) ++count;
    }
    return count;
  };
  struct Case {
    eng::Vector2Int n;
    int lower, upper;
  };
  // The first value belongs to the lower half and the second to the upper. Negative values wrap
  // upwards, so -1 shows 6 pips, where a plain C++ remainder would give -1.
  for (const Case& c : {Case{{6, 0}, 6, 0}, Case{{7, 9}, 0, 2}, Case{{3, 5}, 3, 5}, Case{{-1, -7}, 6, 0}}) {
    SCOPED_TRACE(testing::Message() << c.n.x << ", " << c.n.y);
    auto mesh = NewMesh();
    // The last argument must stay true: a flat tile repeats a vertex for every triangle that meets
    // it, and the pips would be counted more than once.
    Msh::Domino(mesh, 3, 3, 0.05f, {1, 2, 0.3f}, {0.1f, 0.1f, 0.1f}, c.n, 0, true);
    EXPECT_EQ(litPips(*mesh, false), c.lower);
    EXPECT_EQ(litPips(*mesh, true), c.upper);
  }
}

TEST(MshModelsTest, ADominoIsAClosedRoundedTile) {
  auto sharp = NewMesh();
  // Radius 0 still needs arc counts of at least 1, because a count of 0 is refused.
  Msh::Domino(sharp, 1, 1, 0, {1, 2, 0.3f}, {0.1f, 0.1f, 0.1f}, {1, 2}, 1, false);
  ExpectExtents(*sharp, {-0.5f, -1, -0.15f}, {0.5f, 1, 0.15f});
  EXPECT_NEAR(SignedVolume(*sharp), 1 * 2 * 0.3, 1e-5);
  // Type 1 takes the atlas's upper half.
  for (const Vector2& uv : sharp->Uv()) EXPECT_GE(uv.y, 0.51f - 1e-6f);
  auto round = NewMesh();
  Msh::Domino(round, 4, 4, 0.05f, {1, 2, 0.3f}, {0.1f, 0.1f, 0.1f}, {1, 2}, 0, false);
  ExpectExtents(*round, {-0.5f, -1, -0.15f}, {0.5f, 1, 0.15f});
  EXPECT_LT(SignedVolume(*round), 1 * 2 * 0.3);
  // Quarter rounds of radius 0.05 along all twelve edges, 13.2 long in total, would remove about
  // 0.2146 * 0.0025 * 13.2 = 0.007, so 0.01 leaves room for coarse arcs.
  EXPECT_GT(SignedVolume(*round), 1 * 2 * 0.3 - 0.01);
}

TEST(MshModelsTest, TheMatchBoxSleeveAndDrawerAreClosedWithTheirLabels) {
  auto sleeve = NewMesh(), drawer = NewMesh();
  const float x = 2, y = 1, z = 3, w = 0.1f;
  Msh::MatchBox(sleeve, drawer, {x, y, z, w}, 1);
  // The opening runs the full length along x, so only y and z lose two walls: 6 - 2 * 0.8 * 2.8 =
  // 1.52.
  EXPECT_NEAR(SignedVolume(*sleeve), x * y * z - x * (y - 2 * w) * (z - 2 * w), 1e-4);
  // The size of the sleeve's opening. The drawer is one w smaller than it in y and z, which leaves
  // clearance, and its volume is 2 * 0.7 * 2.7 - 1.6 * 0.6 * 2.5 = 1.38.
  const Vector3 s(x, y - 2 * w, z - 2 * w);
  EXPECT_NEAR(SignedVolume(*drawer), s.x * (s.y - w) * (s.z - w) - (s.x - 4 * w) * (s.y - 2 * w) * (s.z - 3 * w), 1e-4);
  ExpectClosedOutward(*sleeve);
  ExpectClosedOutward(*drawer);
  // The top label (rows 11 to 18) is the first quad; the inside is one colour.
  EXPECT_EQ(sleeve->Uv()[0], Msh::MatchUv(0, 11, 1));
  // Vertices 0 and 2 are opposite corners of the quad, so the two checks span the whole label.
  EXPECT_EQ(sleeve->Uv()[2], Msh::MatchUv(1, 18, 1));
  EXPECT_EQ(sleeve->Uv().back(), Msh::MatchUv(0.25f, 1.5f, 1));
  EXPECT_EQ(drawer->Uv()[0], Msh::MatchUv(0.75f, 1.5f, 1));
}

TEST(MshModelsTest, TheMatchBoxLabelsSidesAndCavityTakeTheirAtlasRows) {
  const float x = 2, y = 1, z = 3, w = 0.1f;
  const auto at = [](float a, float b) { return std::abs(a - b) < 1e-6f; };
  for (const int type : {0, 1}) {
    SCOPED_TRACE(type);
    auto sleeve = NewMesh(), drawer = NewMesh();
    Msh::MatchBox(sleeve, drawer, {x, y, z, w}, type);
    const auto& v = sleeve->Vertices();
    const auto t = sleeve->Triangles();
    int bottom = 0, sides = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
      // True when all three corners of the current triangle lie in one plane. Whole triangles are
      // classified because a single box corner belongs to several faces at once and could not tell
      // which label applies.
      const auto in = [&](float Vector3::*axis, float value) {
        return at(v[t[i]].*axis, value) && at(v[t[i + 1]].*axis, value) && at(v[t[i + 2]].*axis, value);
      };
      const bool isBottom = in(&Vector3::y, -y / 2), isTop = in(&Vector3::y, y / 2);
      const bool isSide = in(&Vector3::z, -z / 2) || in(&Vector3::z, z / 2);
      bottom += isBottom, sides += isSide;
      for (std::size_t k = i; k < i + 3; ++k) {
        const Vector3 p = v[t[k]];
        // Each label runs across the full width from -x to +x, so the sign of x alone decides u.
        const float u = p.x < 0 ? 0 : 1;
        // Bottom label rows 9 (-z) to 2 (+z), top label 11 to 18, the long sides 9 (-y) to 11 (+y).
        const Vector2 expected = isBottom ? Msh::MatchUv(u, p.z < 0 ? 9 : 2, type)
                                 : isTop  ? Msh::MatchUv(u, p.z < 0 ? 11 : 18, type)
                                 : isSide ? Msh::MatchUv(u, p.y < 0 ? 9 : 11, type)
                                          : Msh::MatchUv(0.25f, 1.5f, type);
        EXPECT_EQ(sleeve->Uv()[t[k]], expected) << "sleeve corner (" << p.x << ", " << p.y << ", " << p.z << ")";
      }
    }
    // One quad for the bottom and one for each long side. Without these counts, a missing face
    // would pass unnoticed in the loop above.
    EXPECT_EQ(bottom, 2);
    EXPECT_EQ(sides, 4);

    // The drawer's outside is one colour, its cavity (inside the outer walls) another.
    const float outerX = x / 2;
    int cavity = 0;
    for (int k = 0; k < drawer->VertexCount(); ++k) {
      const Vector3 p = drawer->Vertices()[static_cast<std::size_t>(k)];
      // Testing x is enough: the outer end walls stand at 1, while the cavity's walls are 2 * w
      // further in, at 0.8.
      const bool isCavity = !at(std::abs(p.x), outerX);
      cavity += isCavity;
      EXPECT_EQ(drawer->Uv()[static_cast<std::size_t>(k)], Msh::MatchUv(isCavity ? 0.25f : 0.75f, 1.5f, type))
          << "drawer corner (" << p.x << ", " << p.y << ", " << p.z << ")";
    }
    // Guards against a drawer without a cavity, for which the loop would have checked only the
    // outside colour.
    EXPECT_GT(cavity, 0);
  }
}

TEST(MshModelsTest, AnUnlitMatchHasItsBandsAtTheStartAndTheNzpPlacesIt) {
  auto mesh = NewMesh();
  Msh::MatchStick(mesh, 0.5f, 0, {4, 0.2f, 0.4f, 0.3f}, Nzp::Z, 1);
  // The stick comes first with 18 triangles, the head follows with 20; no vertices are shared. The
  // 54 in the loop below is the stick's part.
  EXPECT_EQ(mesh->VertexCount(), 9 * 6 + 20 * 3);
  std::vector<float> us;
  for (int i = 0; i < 54; ++i) us.push_back(mesh->Uv()[static_cast<std::size_t>(i)].x);
  std::sort(us.begin(), us.end());
  // Removes only neighbouring equal values, hence the sort before it. What remains is the set of
  // distinct band positions.
  us.erase(std::unique(us.begin(), us.end()), us.end());
  ASSERT_EQ(us.size(), 2u);
  // In the right half of the atlas, band 0 lies at (1 + 0) / 2 = 0.5 and band 0.4 at (1 + 0.4) / 2
  // = 0.7.
  EXPECT_FLOAT_EQ(us[0], 0.5f);
  EXPECT_FLOAT_EQ(us[1], 0.7f);
  EXPECT_EQ(mesh->Uv().back(), Msh::MatchUv(0.9f, 0.5f, 1));
  struct Case {
    Nzp nzp;
    float lo, hi;
  };
  for (const Case& c : {Case{Nzp::N, -4, 0}, Case{Nzp::Z, -2, 2}, Case{Nzp::P, 0, 4}}) {
    auto placed = NewMesh();
    Msh::MatchStick(placed, 0.5f, 0.3f, {4, 0.2f, 0.4f, 0.3f}, c.nzp, 0);
    // The flat end of the stick, and the head's icosahedron reaching 0.85 of its half length.
    EXPECT_NEAR(placed->GetBounds().min().x, c.lo, 1e-5f);
    // The head ends short of the nominal length by 0.4 * 0.0746746, about 0.03, so a centred match
    // of length 4 reaches from -2 to about 1.97.
    EXPECT_NEAR(placed->GetBounds().max().x, c.hi - 0.4f * (0.5f - 0.4253254f), 1e-5f);
  }
  // A flame past the head lights it.
  auto burnt = NewMesh();
  // The head is 0.4 long here, so 0.6 passes it while the 0.3 used above does not. The head's band
  // then moves from 0.9 to 0.6.
  Msh::MatchStick(burnt, 0.5f, 0.6f, {4, 0.2f, 0.4f, 0.3f}, Nzp::Z, 0);
  EXPECT_EQ(burnt->Uv().back(), Msh::MatchUv(0.6f, 0.5f, 0));
}

// An unburnt match has both stick ends at band position 0 and both sides of the boundary at 0.4, whatever its
// burnt share; a burnt one of share 0 or 1 has no band left undefined either.
TEST(MshModelsTest, AMatchOfAnyShareHasFiniteBandsAndAnUnburntOneStartsAtZero) {
  struct Case {
    float a, f;
    bool unburnt;
  };
  for (const Case& c : {Case{0, 0, true}, Case{1, 0, true}, Case{0.5f, 0, true}, Case{0, 0.3f, false},
                        Case{1, 0.3f, false}}) {
    SCOPED_TRACE(testing::Message() << "a " << c.a << " f " << c.f);
    auto mesh = NewMesh();
    Msh::MatchStick(mesh, c.a, c.f, {4, 0.2f, 0.4f, 0.3f}, Nzp::Z, 0);
    ASSERT_EQ(mesh->VertexCount(), 9 * 6 + 20 * 3);
    // A share of 0 or 1 leaves one part of the stick with no length, so a division by that length
    // would show up here as NaN or infinity.
    for (const auto& uv : mesh->Uv()) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
    // Burnt matches are checked for finite coordinates only; the two exact positions hold for
    // unburnt ones.
    if (!c.unburnt) continue;
    std::vector<float> us;
    for (int i = 0; i < 54; ++i) us.push_back(mesh->Uv()[static_cast<std::size_t>(i)].x);
    std::sort(us.begin(), us.end());
    us.erase(std::unique(us.begin(), us.end()), us.end());
    ASSERT_EQ(us.size(), 2u);
    EXPECT_FLOAT_EQ(us[0], Msh::MatchUv(0, 0.5f, 0).x);
    EXPECT_FLOAT_EQ(us[1], Msh::MatchUv(0.4f, 0.5f, 0).x);
  }
}

TEST(MshModelsTest, PencilsAreClosedLathesWithBandsPerRing) {
  for (const bool isEraser : {false, true}) {
    SCOPED_TRACE(isEraser);
    auto mesh = NewMesh();
    Msh::Pencil(mesh, 6, 10, 1.5f, 0.5f, 0.4f, false, isEraser, 4, 0.1f, 1, 0.05f, 0.6f);
    ExpectClosedOutward(*mesh);
    for (const Vector2& uv : mesh->Uv()) {
      EXPECT_EQ(uv.x, 0.5f);
      // Bands sit at v = 0.1, 0.3, 0.5 and so on, so this must come out as a whole number.
      const float band = (uv.y - 0.1f) / 0.2f;
      EXPECT_NEAR(band, std::round(band), 1e-5f);
    }
    // An eraser widens the pencil by 0.05. With six sides, corners lie on the x axis but not on
    // the z axis, so z reaches only sin 60 degrees of the radius: about 0.390 with the eraser and
    // 0.346 without.
    const float widest = isEraser ? 0.45f : 0.4f, across = widest * std::sin(60 * 3.14159265f / 180);
    ExpectExtents(*mesh, {-widest, 0, -across}, {widest, 10, across}, 1e-5f);
  }
}

TEST(MshModelsTest, ASawBladeIsAClosedRingOfTeeth) {
  auto mesh = NewMesh();
  Msh::SawBlade(mesh, 12, 0.1f, 1, 1.1f, 1.05f, 0.2f, 0.2f, 0.5f, 0.8f);
  // Each tooth takes 20 triangles, so twelve teeth give 240.
  EXPECT_EQ(mesh->Triangles().size(), 3u * 20 * 12);
  ExpectClosedOutward(*mesh);
}

TEST(MshModelsTest, ArcCountsOfZeroAndUnknownDeckStylesAreRefused) {
  // Each entry zeroes a single arc count and keeps its other arguments usable, so the exception
  // can be traced to that count. The domino has two counts, tested apart, and the pencil is built
  // with its eraser.
  const std::vector<std::function<void(Msh::MeshRef&)>> builds{
      [](Msh::MeshRef& m) {
        Msh::Card(m, 0, 0.05f, cardSz, {0, 0}, {0, 0});
      },
      [](Msh::MeshRef& m) {
        Msh::Domino(m, 0, 2, 0.05f, {1, 2, 0.3f}, {0.1f, 0.1f, 0.1f}, {1, 1}, 0, false);
      },
      [](Msh::MeshRef& m) {
        Msh::Domino(m, 2, 0, 0.05f, {1, 2, 0.3f}, {0.1f, 0.1f, 0.1f}, {1, 1}, 0, false);
      },
      [](Msh::MeshRef& m) { Msh::Pencil(m, 6, 10, 1.5f, 0.5f, 0.4f, false, true, 0, 0.1f, 1, 0.05f, 0.6f); },
  };
  for (std::size_t i = 0; i < builds.size(); ++i) {
    auto mesh = NewMesh();
    EXPECT_THROW(builds[i](mesh), eng::ArgumentError) << "case " << i;
  }
  auto mesh = NewMesh();
  // The cast compiles for any integer, so refusing the style has to happen inside Card at run
  // time.
  EXPECT_THROW(Msh::Card(mesh, 4, 0.05f, cardSz, static_cast<CardTp>(9), CardLetter::SK, CardBackTp::Blank),
               eng::ArgumentOutOfRange);
}

}  // namespace
