/*
 * Feeds hand-made and random outlines to Shp2D and checks the vertices, indices and mesh that come
 * out. Small builders make outlines in the XZ plane, and ExpectCovers judges a fill by its
 * winding, summed area and height, so most tests need not fix which triangles are cut. Other tests
 * pin the order of the stored vertices, the outlines that empty the whole result, and the way back
 * to the caller's numbering through Ts. One test rebuilds the result step by step with ShpData and
 * Triangulator and demands identical output.
 */
#include "mesh/outline/shp2d.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mesh/outline/polygon.hpp"
#include "mesh/outline/shp_data.hpp"
#include "mesh/outline/triangulator.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using Velmor::Geometry::Polygon;
using Velmor::Geometry::Shp2D;
using Velmor::Geometry::ShpData;
using Velmor::Geometry::Triangulator;
using Outline = std::vector<Vector3>;

// An axis-aligned square in the XZ plane, counter-clockwise (x right, z up) unless cw.
Outline Square(float cx, float cz, float half, bool cw = false) {
  Outline s{{cx - half, 0, cz - half}, {cx + half, 0, cz - half}, {cx + half, 0, cz + half}, {cx - half, 0, cz + half}};
  // Reversing keeps the same four corners but makes the last one first, which the tests on stored
  // order rely on.
  if (cw) std::reverse(s.begin(), s.end());
  return s;
}

// Shoelace sum in double. The absolute value makes the result the same for either winding, so
// callers can subtract holes without caring how they run.
float OutlineArea(const Outline& o) {
  double sum = 0.0;
  for (std::size_t i = 0; i < o.size(); ++i) {
    const Vector3 p = o[i], q = o[(i + 1) % o.size()];
    sum += static_cast<double>(p.x) * q.z - static_cast<double>(q.x) * p.z;
  }
  return static_cast<float>(std::fabs(sum) / 2.0);
}

// Checks that the triangles cover the expected area with one winding (clockwise in x-z, as the
// counter-clockwise hull is clipped) and that every vertex lies at the shape's height.
void ExpectCovers(const Shp2D& shape, float area) {
  // A fatal check, because the loop below reads three indices at a time.
  ASSERT_EQ(shape.ts.size() % 3, 0u);
  double sum = 0.0;
  for (std::size_t t = 0; t < shape.ts.size(); t += 3) {
    // Indices are checked before they are used to read vs. A negative one becomes huge in the cast
    // and fails too.
    for (int k = 0; k < 3; ++k) ASSERT_LT(static_cast<std::size_t>(shape.ts[t + k]), shape.vs.size());
    const Vector3 a = shape.vs[shape.ts[t]], b = shape.vs[shape.ts[t + 1]], c = shape.vs[shape.ts[t + 2]];
    const double cross = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.z) - a.z) -
                         (static_cast<double>(b.z) - a.z) * (static_cast<double>(c.x) - a.x);
    // Zero is allowed, so a triangle with its corners on one line passes and adds nothing to the
    // sum.
    EXPECT_LE(cross, 0.0) << "triangle " << t / 3 << " is wound the other way";
    sum -= cross / 2.0;
  }
  // With one winding, areas cannot cancel each other, so a lone overlap or gap shows up here. The
  // tolerance is relative above an area of 1 and a flat 1e-4 below it, which also serves the cases
  // that expect nothing.
  EXPECT_NEAR(sum, area, 1e-4 * std::max(1.0f, area));
  for (const Vector3& v : shape.vs) EXPECT_EQ(v.y, shape.height);
}

// The expected counts and area are totals over all solids of the case, after outlines have been
// dropped.
struct ShapeCase {
  std::string name;
  std::vector<Outline> outlines;
  std::size_t vertices, triangles;
  float area;
};

// Gives six points for four corners: 0, 1, 2, 2, 3, 0 in terms of the square's own corners.
Outline WithDuplicates() {
  Outline s = Square(0, 0, 2);
  s.insert(s.begin() + 2, s[2]);  // a zero cut: the corner twice
  s.push_back(s[0]);              // closed by repeating the first point
  return s;
}

std::vector<ShapeCase> ShapeCases() {
  // The edges (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1), so the outline crosses itself.
  const Outline figureEight{{0, 0, 0}, {2, 0, 2}, {2, 0, 0}, {0, 0, 2}};
  const Outline line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  // A solid with n points, holes included, and h holes takes n + 2h - 2 triangles, as each hole is
  // joined by a bridge that is walked twice. One square hole gives 8 + 2 - 2 = 8; two give 12 + 4
  // - 2 = 14. Three nested squares are a solid with a hole plus an island, 8 + 2 = 10.
  return {
      {"counter-clockwise square", {Square(0, 0, 2)}, 4, 2, 16},
      {"clockwise square", {Square(0, 0, 2, true)}, 4, 2, 16},
      {"one hole", {Square(0, 0, 2), Square(0, 0, 1)}, 8, 8, 12},
      {"hole listed first, clockwise", {Square(0, 0, 1, true), Square(0, 0, 2)}, 8, 8, 12},
      {"two holes", {Square(0, 0, 3), Square(-1.5f, 0, 1), Square(1.5f, 0, 1)}, 12, 14, 36 - 8},
      {"three nested squares", {Square(0, 0, 3), Square(0, 0, 2), Square(0, 0, 1)}, 12, 10, 36 - 16 + 4},
      {"two disjoint squares", {Square(0, 0, 1), Square(5, 0, 1)}, 8, 4, 8},
      {"crossing holes: the first dropped", {Square(0, 0, 4), Square(-0.5f, 0, 1), Square(0.5f, 0, 1.5f)}, 8, 8, 64 - 9},
      {"figure eight", {figureEight}, 0, 0, 0},
      {"figure eight beside a square", {figureEight, Square(5, 0, 1)}, 4, 2, 4},
      {"two points", {{{0, 0, 0}, {1, 0, 1}}}, 0, 0, 0},
      {"repeated points", {WithDuplicates()}, 4, 2, 16},
      {"a straight line beside a square", {line, Square(5, 0, 1)}, 0, 0, 0},
      {"nothing", {}, 0, 0, 0},
  };
}

TEST(Shp2D, FillsOutlinesWithHoles) {
  for (const ShapeCase& k : ShapeCases()) {
    SCOPED_TRACE(k.name);
    const Shp2D shape = Shp2D::Crt(k.outlines);
    EXPECT_EQ(shape.vs.size(), k.vertices);
    // ts holds three indices per triangle, while the table counts triangles.
    EXPECT_EQ(shape.ts.size(), k.triangles * 3);
    ExpectCovers(shape, k.area);
  }
}

TEST(Shp2D, AnOutlineWithoutAnEarEmptiesTheWholeResult) {
  // Points on one line cross nothing and enclose nothing: no ear.
  const Outline line{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
  // The order along the line turns back on itself, so the edges overlap instead of running one
  // way.
  const Outline backAndForth{{-1, 0, 0.5f}, {1, 0, 0.5f}, {0, 0, 0.5f}, {0.5f, 0, 0.5f}};
  const struct {
    const char* name;
    std::vector<Outline> good;
    Outline earless;
    std::size_t at;  // where the earless outline is listed
  } cases[] = {
      {"a solid beside a square", {Square(5, 0, 1)}, line, 1},
      {"a hole of a square", {Square(0, 0, 3)}, line, 1},
      {"a hole listed before its square", {Square(0, 0, 3)}, backAndForth, 0},
      {"a solid inside a square's hole", {Square(0, 0, 3), Square(0, 0, 2)}, backAndForth, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The good outlines must fill by themselves, or an empty result below would prove nothing
    // about the earless one.
    ASSERT_FALSE(Shp2D::Crt(c.good).ts.empty());
    std::vector<Outline> outlines = c.good;
    outlines.insert(outlines.begin() + static_cast<std::ptrdiff_t>(c.at), c.earless);
    const Shp2D shape = Shp2D::Crt(outlines);
    EXPECT_TRUE(shape.vs.empty());
    EXPECT_TRUE(shape.ts.empty());
  }
}

TEST(Shp2D, ASolidWhoseHolesLeaveNoEarEmptiesTheWholeResult) {
  // A hole equal to its square leaves nothing to clip, whichever side the good square is listed on.
  const Outline good = Square(5, 0, 1);
  ASSERT_FALSE(Shp2D::Crt(good).ts.empty());
  // The second list gives the hole the opposite winding as well, so the result may depend neither
  // on list order nor on direction.
  for (const auto& outlines : {std::vector<Outline>{Square(0, 0, 1), Square(0, 0, 1), good},
                               std::vector<Outline>{good, Square(0, 0, 1), Square(0, 0, 1, true)}}) {
    const Shp2D shape = Shp2D::Crt(outlines);
    EXPECT_TRUE(shape.vs.empty());
    EXPECT_TRUE(shape.ts.empty());
  }
}

TEST(Shp2D, StoresTheHullCounterClockwiseThenTheHoles) {
  const Outline outer = Square(0, 0, 2, true), hole = Square(0, 0, 1);
  const Shp2D shape = Shp2D::Crt(std::vector<Outline>{outer, hole});
  ASSERT_EQ(shape.vs.size(), 8u);
  // The outer square is passed clockwise, so storing it counter-clockwise reads it backwards:
  // vs[0] is outer[3].
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(Vector3::ExactlyEqual(shape.vs[i], outer[3 - i])) << i;
  // The hole is passed counter-clockwise and also comes out reversed, so holes are stored
  // clockwise, opposite to the hull.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(Vector3::ExactlyEqual(shape.vs[4 + i], hole[3 - i])) << i;
}

TEST(Shp2D, PutsAnInnerIslandAfterTheFirstSolid) {
  const Shp2D shape = Shp2D::Crt(std::vector<Outline>{Square(0, 0, 3), Square(0, 0, 2), Square(0, 0, 1)});
  ASSERT_EQ(shape.ts.size(), 30u);
  // The first 24 indices are the 8 triangles of the outer square and its hole, whose points are 0
  // to 7. The last 6 are the island's 2 triangles on points 8 to 11.
  for (std::size_t t = 0; t < 24; ++t) EXPECT_LT(shape.ts[t], 8);
  for (std::size_t t = 24; t < 30; ++t) EXPECT_GE(shape.ts[t], 8);
  // Only the innermost square has corners this close to the middle; those of the other two lie at
  // 2 and 3.
  for (std::size_t i = 8; i < 12; ++i) EXPECT_LE(std::fabs(shape.vs[i].x), 1.0f);
}

TEST(Shp2D, KeepsTheLaterOfTwoCrossingHoles) {
  const Outline kept = Square(0.5f, 0, 1.5f);
  const Shp2D shape = Shp2D::Crt(std::vector<Outline>{Square(0, 0, 4), Square(-0.5f, 0, 1), kept});
  ASSERT_EQ(shape.vs.size(), 8u);
  // Looks for each corner among the hole's points, after the four of the hull, without fixing
  // where the hole starts or how it winds.
  for (const Vector3& p : kept) {
    EXPECT_NE(std::find_if(shape.vs.begin() + 4, shape.vs.end(), [&](const Vector3& v) { return Vector3::ExactlyEqual(v, p); }),
              shape.vs.end());
  }
}

TEST(Shp2D, CutsHolesOutOfAManyPointedStar) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> radius(0.6f, 1.0f);
  std::vector<Outline> outlines(1);
  const int n = 500;
  for (int i = 0; i < n; ++i) {
    // The angle grows steadily and the radius stays between 6 and 10, so the star cannot cross
    // itself, however jagged it is.
    const float a = 6.2831853f * static_cast<float>(i) / n;
    const float r = 10.0f * radius(rng);
    outlines[0].push_back({std::cos(a) * r, 0, std::sin(a) * r});
  }
  float area = OutlineArea(outlines[0]);
  for (const float x : {-3.0f, 0.0f, 3.0f}) {
    // The farthest hole corner is (4, 2.5), about 4.7 from the middle, so the holes stay clear of
    // the star's edge. The hole on the right is wound the other way.
    outlines.push_back(Square(x, x / 2, 1.0f, x > 0));
    area -= 4.0f;
  }
  const Shp2D shape = Shp2D::Crt(outlines);
  // 500 + 12 points and 3 holes give 512 + 6 - 2 = 516 triangles.
  EXPECT_EQ(shape.ts.size(), static_cast<std::size_t>(n + 12 + 2 * 3 - 2) * 3);
  ExpectCovers(shape, area);
}

TEST(Shp2D, CutsOutHolesOnAnAlignedGridWithAPartLastRow) {
  // Rays from the bridge points run exactly through other holes' corners and earlier bridges.
  for (const int holes : {10, 20, 32, 50, 128}) {
    SCOPED_TRACE(holes);
    // The smallest square grid that has room for the holes: 10 holes need a side of 4 and fill
    // rows of 4, 4 and 2.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(holes))));
    const float cell = 1.0f / static_cast<float>(side);
    std::vector<Outline> outlines{{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}};
    float area = 1.0f;
    for (int h = 0; h < holes; ++h) {
      // A hole takes the middle half of its cell. With side 4, hole 5 sits in column 1, row 1 and
      // runs from 0.3125 to 0.4375 both ways.
      const float x0 = static_cast<float>(h % side) * cell + cell * 0.25f, z0 = static_cast<float>(h / side) * cell + cell * 0.25f;
      const float x1 = x0 + cell * 0.5f, z1 = z0 + cell * 0.5f;
      outlines.push_back({{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
      // Measured from the rounded corners, so the expected area follows the floats that are passed
      // in.
      area -= OutlineArea(outlines.back());
    }
    const Shp2D shape = Shp2D::Crt(outlines);
    EXPECT_EQ(shape.vs.size(), static_cast<std::size_t>(4 + 4 * holes));
    EXPECT_EQ(shape.ts.size(), static_cast<std::size_t>(4 + 4 * holes + 2 * holes - 2) * 3);
    ExpectCovers(shape, area);
  }
}

// Process done step by step with ShpData's own tests: every ordered pair through IsParentOf, the
// holes of each solid through ValidateHoles. Gives the number of solids filled and of holes cut.
std::pair<int, int> ProcessByEveryPair(const std::vector<Outline>& outlines, std::vector<Vector3>& vs,
                                       std::vector<int>& ts) {
  int solids = 0, cut = 0;
  std::vector<ShpData> shapes;
  shapes.reserve(outlines.size());
  for (const Outline& outline : outlines) shapes.emplace_back(outline);
  std::vector<ShpData*> valid;
  for (ShpData& shape : shapes) {
    // The pointers are taken once shapes has stopped growing, so they stay good for the rest of
    // the function.
    if (shape.IsValidShape()) valid.push_back(&shape);
  }
  // Both orders of a pair are tried because being a parent runs one way. The lists must be
  // complete before the next loop, which compares their lengths.
  for (ShpData* parent : valid) {
    for (ShpData* child : valid) {
      if (parent != child && parent->IsParentOf(*child)) child->parents.push_back(parent);
    }
  }
  // The number of parents is the nesting depth: even is a solid, odd a hole. In three nested
  // squares the depths are 0, 1 and 2, so the middle one is a hole and the innermost a solid
  // again.
  const auto depth = [](const ShpData* a, const ShpData* b) { return a->parents.size() < b->parents.size(); };
  for (ShpData* shape : valid) {
    // A hole goes to the first of its deepest parents.
    if (shape->parents.size() % 2 == 0) continue;
    (*std::max_element(shape->parents.begin(), shape->parents.end(), depth))->holes.push_back(shape);
  }
  for (ShpData* solid : valid) {
    if (solid->parents.size() % 2 == 1) continue;
    // Must run before the spans are collected, as they are built from the holes it leaves.
    solid->ValidateHoles();
    std::vector<std::span<const Vector2>> holes;
    for (const ShpData* hole : solid->holes) holes.emplace_back(hole->polygon->points());
    const Polygon polygon(solid->polygon->points(), holes);
    const std::optional<std::vector<int>> tris =
        holes.empty() ? std::optional<std::vector<int>>(solid->triangles) : Triangulator(polygon).Triangulate();
    if (!tris) continue;
    ++solids, cut += static_cast<int>(holes.size());
    // Taken before the points are appended: the triangulator numbers each polygon from 0, so its
    // indices shift by the vertices already stored.
    const int offset = static_cast<int>(vs.size());
    for (const Vector2& p : polygon.points()) vs.emplace_back(p.x, 0.0f, p.y);
    for (const int index : *tris) ts.push_back(index + offset);
  }
  return {solids, cut};
}

TEST(Shp2D, FindsTheParentsThatEveryPairOfOutlinesGives) {
  // Stars and squares, nested, side by side, overlapping and touching, near and far from the origin.
  std::mt19937 rng(29);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const auto star = [&](float cx, float cz, float r, int n, bool cw) {
    Outline s;
    for (int i = 0; i < n; ++i) {
      // Clockwise stars count the angle down from a full turn instead of up from zero.
      const float a = 6.2831853f * static_cast<float>(cw ? n - i : i) / static_cast<float>(n);
      const float k = r * (0.6f + 0.4f * unit(rng));
      s.push_back({cx + std::cos(a) * k, 0, cz + std::sin(a) * k});
    }
    return s;
  };
  int holes = 0, islands = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Far from the origin floats get coarser: near 40000 they are 1/256 apart, so the stars'
    // points are rounded much more there.
    const float ox = round % 3 == 0 ? 0.0f : (round % 3 == 1 ? 3000.0f : -40000.0f);
    std::vector<Outline> outlines;
    const int count = 1 + round % 7;
    for (int k = 0; k < count; ++k) {
      // Centres lie within 4 of the middle while radii reach 5.5, so outlines often nest or
      // overlap.
      const float cx = ox + 8.0f * unit(rng) - 4.0f, cz = 8.0f * unit(rng) - 4.0f, r = 0.5f + 5.0f * unit(rng);
      if (unit(rng) < 0.5f) {
        outlines.push_back(star(cx, cz, r, 5 + static_cast<int>(40 * unit(rng)), unit(rng) < 0.5f));
      } else {
        // On a half-unit grid, so that squares share corners and edges.
        const auto snap = [](float f) { return std::round(f * 2.0f) / 2.0f; };
        // Centre and half size are both multiples of 0.5, and so are the corners, exactly, even at
        // the far offsets. For example 1.3 snaps to 1.5.
        outlines.push_back(Square(snap(cx), snap(cz), std::max(0.5f, snap(r)), unit(rng) < 0.5f));
      }
    }
    std::vector<Vector3> vs;
    std::vector<int> ts;
    const auto [solids, cut] = ProcessByEveryPair(outlines, vs, ts);
    // Counts rounds that filled more than one solid, not the solids themselves.
    islands += solids > 1 ? 1 : 0;
    holes += cut;
    const Shp2D shape = Shp2D::Crt(outlines);
    // Equal indices demand the same solids in the same order with the same triangles, which is
    // stricter than an equal area.
    EXPECT_EQ(shape.ts, ts);
    ASSERT_EQ(shape.vs.size(), vs.size());
    for (std::size_t i = 0; i < vs.size(); ++i) EXPECT_TRUE(Vector3::ExactlyEqual(shape.vs[i], vs[i])) << i;
  }
  // Holes were cut and more than one solid filled.
  EXPECT_GT(holes, 10);
  EXPECT_GT(islands, 10);
}

TEST(Shp2D, GivesTheSameResultWhenProcessedAgain) {
  Shp2D shape(std::vector<Outline>{Square(0, 0, 2), Square(0, 0, 1)});
  shape.height = 1.5f;
  shape.Process();
  // Copies, since the second Process rewrites the members. Results appended to the old ones
  // instead of replacing them would show up as longer lists.
  const auto vs = shape.vs;
  const auto ts = shape.ts;
  shape.Process();
  EXPECT_EQ(shape.ts, ts);
  ASSERT_EQ(shape.vs.size(), vs.size());
  for (std::size_t i = 0; i < vs.size(); ++i) EXPECT_TRUE(Vector3::ExactlyEqual(shape.vs[i], vs[i]));
  ExpectCovers(shape, 12);
}

TEST(Shp2D, GetMeshProcessesAgainAndFacesEveryVertexUp) {
  Shp2D shape = Shp2D::Crt(std::vector<Outline>{Square(0, 0, 2)});
  shape.points.push_back(Square(0, 0, 1));  // a hole added after the first processing
  shape.height = 1.5f;
  const eng::Ref<eng::Mesh> mesh = shape.GetMesh();
  // Four more vertices than the lone square show that the hole added to points was picked up,
  // without a call to Process here.
  ASSERT_EQ(shape.vs.size(), 8u);
  ASSERT_EQ(shape.ts.size(), 8u * 3);
  ExpectCovers(shape, 12);
  EXPECT_EQ(mesh->Vertices(), shape.vs);
  EXPECT_EQ(mesh->Triangles(), shape.ts);
  ASSERT_EQ(mesh->Normals().size(), 8u);
  for (const Vector3& n : mesh->Normals()) EXPECT_TRUE(Vector3::ExactlyEqual(n, Vector3(0, 1, 0)));
  // Nothing left to fill: an empty mesh.
  shape.points = {{{0, 0, 0}, {1, 0, 1}}};
  // Two points enclose nothing, and the vertices of the earlier fill must not linger in the new
  // mesh.
  EXPECT_EQ(shape.GetMesh()->VertexCount(), 0);
}

TEST(Shp2D, TsRenumbersToTheCallersPoints) {
  // Clockwise in the plane, so the hull is reversed inside; Ts still points at the caller's list.
  const std::vector<Vector2> points{{0, 0}, {0, 2}, {2, 2}, {2, 0}};
  const Shp2D shape = Shp2D::Crt(points);
  // The second argument is added to each index, as when the points follow 10 others in a larger
  // list.
  const std::vector<int> cw = shape.Ts(true, 10);
  const std::vector<int> ccw = shape.Ts(false, 10);
  ASSERT_EQ(cw.size(), 6u);
  ASSERT_EQ(ccw.size(), 6u);
  for (std::size_t t = 0; t < 6; t += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Vector3 v = shape.vs[shape.ts[t + k]];
      // Taking the 10 off gives the place in the caller's list, which must hold the same point as
      // the vertex that ts names.
      const Vector2 p = points[cw[t + k] - 10];
      EXPECT_TRUE(p.x == v.x && p.y == v.z);
    }
    // The other winding keeps each triangle's first corner and swaps the remaining two.
    EXPECT_EQ(ccw[t], cw[t]);
    EXPECT_EQ(ccw[t + 1], cw[t + 2]);
    EXPECT_EQ(ccw[t + 2], cw[t + 1]);
  }
}

TEST(Shp2D, TsPointsAtTheFirstOfRepeatedPoints) {
  const Outline outline = WithDuplicates();  // point 2 repeated as 3, point 0 repeated as 5
  const std::vector<int> ts = Shp2D::Crt(outline).Ts(true, 0);
  ASSERT_EQ(ts.size(), 6u);
  std::vector<int> sorted = ts;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // Two triangles share two corners, so six indices name four different points. The fourth corner
  // is 4 because the repeat at 3 pushed it back.
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 4}));
}

}  // namespace
