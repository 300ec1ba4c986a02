/*
 * Pins the exact index lists that the mesh helpers write, since the order of a triangle's corners
 * decides which way it faces. The emitters append to a list the caller owns, so most tests start
 * from an empty list and compare the whole result. Later tests build on earlier ones: the strip
 * test states its expected quads through the quad emitter that the first test pins. The last three
 * tests cover the helpers that move, scale or snap points and renumber triangles to the caller's
 * points.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "mesh/ext_msh.hpp"
#include "mesh/msh.hpp"
#include "mesh/outline/shp2d.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using Velmor::Msh;
using Ints = std::vector<int>;
namespace ExtMsh = Velmor::ExtMsh;

// One corner order, checked through up to three forms of the same emitter that must agree.
struct QuadCase {
  const char* name;
  std::function<Ints()> newList;                // the Msh form
  std::function<Ints&(Ints&)> appendTo;         // the ExtMsh form
  // An empty function marks a case without a 2D form; the loop tests for that before calling it.
  std::function<std::vector<Vector2>()> uvList;  // the 2D form, where there is one
  Ints expected;
};

// Texture corners named after the indices 0..3.
const Vector2 u0{0, 0}, u1{1, 0}, u2{2, 0}, u3{3, 0};

TEST(ExtMshTest, QuadEmittersWriteTheirCornerOrders) {
  const std::vector<QuadCase> cases{
      {"Fc", [] { return Msh::Fc(0, 1, 2, 3); }, [](Ints& l) -> Ints& { return ExtMsh::Fc(l, 0, 1, 2, 3); },
       [] { return Msh::Fc(u0, u1, u2, u3); }, {0, 1, 2, 0, 2, 3}},
      {"Fc2", [] { return Msh::Fc2(0, 1, 2, 3); }, [](Ints& l) -> Ints& { return ExtMsh::Fc2(l, 0, 1, 2, 3); },
       [] { return Msh::Fc2(u0, u1, u2, u3); }, {0, 1, 3, 3, 1, 2}},
      {"FcI", [] { return Msh::FcI(0, 1, 2, 3); }, [](Ints& l) -> Ints& { return ExtMsh::FcI(l, 0, 1, 2, 3); },
       [] { return Msh::FcI(u0, u1, u2, u3); }, {3, 2, 0, 0, 2, 1}},
      {"Fc2I", [] { return Msh::Fc2I(0, 1, 2, 3); }, [](Ints& l) -> Ints& { return ExtMsh::Fc2I(l, 0, 1, 2, 3); },
       nullptr, {3, 2, 1, 3, 1, 0}},
      {"Fc cw", [] { return Msh::Fc(true, 0, 1, 2, 3); },
       [](Ints& l) -> Ints& { return ExtMsh::Fc(l, true, 0, 1, 2, 3); }, [] { return Msh::Fc(true, u0, u1, u2, u3); },
       {0, 1, 2, 0, 2, 3}},
      {"Fc ccw", [] { return Msh::Fc(false, 0, 1, 2, 3); },
       [](Ints& l) -> Ints& { return ExtMsh::Fc(l, false, 0, 1, 2, 3); },
       [] { return Msh::Fc(false, u0, u1, u2, u3); }, {3, 2, 0, 0, 2, 1}},
      {"Fc2 cw", [] { return Msh::Fc2(true, 0, 1, 2, 3); },
       [](Ints& l) -> Ints& { return ExtMsh::Fc2(l, true, 0, 1, 2, 3); }, nullptr, {0, 1, 3, 3, 1, 2}},
      {"Fc2 ccw", [] { return Msh::Fc2(false, 0, 1, 2, 3); },
       [](Ints& l) -> Ints& { return ExtMsh::Fc2(l, false, 0, 1, 2, 3); }, nullptr, {3, 2, 1, 3, 1, 0}},
  };
  for (const QuadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.newList(), c.expected);
    // The 7 already in the list must survive, which proves that the emitter appends and does not
    // overwrite.
    Ints list{7};
    Ints& out = c.appendTo(list);
    // The emitter must return the very list it was given, because calls are chained through that
    // reference.
    EXPECT_EQ(&out, &list);
    Ints withHead{7};
    withHead.insert(withHead.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(list, withHead);
    if (c.uvList) {
      std::vector<Vector2> expectedUv;
      // Corner i has x = i, so the indices 0, 1, 3 turn into the points (0, 0), (1, 0), (3, 0).
      for (const int i : c.expected) expectedUv.emplace_back(static_cast<float>(i), 0.0f);
      EXPECT_EQ(c.uvList(), expectedUv);
    }
  }
}

TEST(ExtMshTest, TriangleEmittersPickTheWinding) {
  Ints list;
  // The innermost call runs first: 1, 2, 3 as given, then 1, 3, 2 from the inverted form, then 4,
  // 6, 5 because false swaps the last two corners.
  ExtMsh::FcT(ExtMsh::FcTI(ExtMsh::FcT(list, 1, 2, 3), 1, 2, 3), false, 4, 5, 6);
  ExtMsh::FcT(list, true, 7, 8, 9);
  EXPECT_EQ(list, (Ints{1, 2, 3, 1, 3, 2, 4, 6, 5, 7, 8, 9}));
}

TEST(ExtMshTest, FanOverAPolygon) {
  Ints list;
  // Four corners from index 10 give 4 - 2 = 2 triangles, all sharing corner 10; true puts the
  // later corner second.
  ExtMsh::TsFill(list, 4, 10, 1, true);
  EXPECT_EQ(list, (Ints{10, 12, 11, 10, 13, 12}));
  Ints strided;
  // A stride of 2 takes the corners 0, 2 and 4, and false keeps them in rising order.
  ExtMsh::TsFill(strided, 3, 0, 2, false);
  EXPECT_EQ(strided, (Ints{0, 2, 4}));
  Ints none;
  // Two corners enclose nothing, so the list stays untouched.
  ExtMsh::TsFill(none, 2, 0, 1, true);
  EXPECT_TRUE(none.empty());
}

TEST(ExtMshTest, ApexRowToBaseRow) {
  Ints loop;
  // Triangle i joins apex 20 + i to the base corners i and i + 1. In a loop the last base corner
  // wraps from 3 back to 0, giving 22, 0, 2.
  ExtMsh::TsOne(loop, 3, 20, 1, 0, 1, true, true);
  EXPECT_EQ(loop, (Ints{20, 1, 0, 21, 2, 1, 22, 0, 2}));
  Ints open;
  // Without the wrap the last triangle reads base index 3, so an open base row needs one vertex
  // more than there are triangles.
  ExtMsh::TsOne(open, 3, 20, 1, 0, 1, false, false);
  EXPECT_EQ(open, (Ints{20, 0, 1, 21, 1, 2, 22, 2, 3}));
}

TEST(ExtMshTest, StripBetweenTwoRows) {
  const auto quads = [](std::initializer_list<std::array<int, 4>> corners) {
    Ints out;
    for (const auto& q : corners) ExtMsh::Fc(out, true, q[0], q[1], q[2], q[3]);
    return out;
  };
  Ints ring;
  // The last argument 0 closes the ring: column 2 joins back to 0 and 3. With 1, as in the strip
  // below, it runs on to 3 and 6, so both rows need a fourth vertex.
  ExtMsh::TsLoop(ring, 3, 0, 1, 3, 1, true, 1, 0);
  EXPECT_EQ(ring, quads({{0, 3, 4, 1}, {1, 4, 5, 2}, {2, 5, 3, 0}}));
  Ints strip;
  ExtMsh::TsLoop(strip, 3, 0, 1, 3, 1, true, 1, 1);
  EXPECT_EQ(strip, quads({{0, 3, 4, 1}, {1, 4, 5, 2}, {2, 5, 6, 3}}));
  Ints everySecond;
  // A step of 2 visits columns 0 and 2 only, yet each quad still spans a single column.
  ExtMsh::TsLoop(everySecond, 4, 0, 1, 4, 1, true, 2, 0);
  EXPECT_EQ(everySecond, quads({{0, 4, 5, 1}, {2, 6, 7, 3}}));
  Ints ccw;
  ExtMsh::TsLoop(ccw, 1, 0, 1, 1, 1, false, 1, 1);
  EXPECT_EQ(ccw, Msh::Fc(false, 0, 1, 2, 1));
}

TEST(ExtMshTest, TsLoopRefusesAStepBelowOneInsteadOfLoopingForever) {
  for (const int d : {0, -1}) {
    Ints list;
    // A step of 0 would never advance the column. The check comes before the first write, so the
    // list is still empty after the throw.
    EXPECT_THROW(ExtMsh::TsLoop(list, 4, 0, 1, 4, 1, true, d, 0), eng::ArgumentError) << d;
    EXPECT_TRUE(list.empty());
  }
}

TEST(ExtMshTest, ListTransformsReturnNewLists) {
  const std::vector<Vector3> points{{3, 0, 4}, {0, 2, 0}};
  // Each point is scaled to length 10: (3, 0, 4) has length 5 and doubles.
  EXPECT_EQ(ExtMsh::NorR(points, 10), (std::vector<Vector3>{{6, 0, 8}, {0, 10, 0}}));
  EXPECT_EQ(ExtMsh::Scl(points, {1, 2, -1}), (std::vector<Vector3>{{3, 0, -4}, {0, 4, 0}}));
  EXPECT_EQ(ExtMsh::Pos(points, {1, 1, 1}), (std::vector<Vector3>{{4, 1, 5}, {1, 3, 1}}));
  const std::vector<Vector2> flat{{1, 2}};
  EXPECT_EQ(ExtMsh::Scl(flat, {3, -1}), (std::vector<Vector2>{{3, -2}}));
  EXPECT_EQ(ExtMsh::Pos(flat, {1, 1}), (std::vector<Vector2>{{2, 3}}));
  EXPECT_EQ(points[0], Vector3(3, 0, 4));
}

TEST(ExtMshTest, VerticesSnapToTheFirstNearInputPoint) {
  const std::vector<Vector3> pnts{{0, 7, 0}, {0.0005f, 8, 0.0005f}, {1, 9, 1}};
  const std::vector<Vector3> vs{{0.0002f, 0, 0.0002f}, {5, 5, 5}, {1, 0, 1.0009f}};
  // With true only x and z are compared and the whole input point is taken, so the first vertex
  // gains y = 7. It is near the first two points and takes the earlier one. The vertex (5, 5, 5)
  // has no match and stays.
  EXPECT_EQ(ExtMsh::PntsVs2NewVs(pnts, vs, true), (std::vector<Vector3>{{0, 7, 0}, {5, 5, 5}, {1, 9, 1}}));
  // Compared in x and y, nothing is near but nothing fails.
  EXPECT_EQ(ExtMsh::PntsVs2NewVs(pnts, vs, false), vs);
}

TEST(ExtMshTest, TrianglesRenumberedToInputPoints) {
  // The earlier of two points near a vertex wins.
  const std::vector<Vector3> a{{9, 0, 9}, {0, 0, 0}, {0.0004f, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  const std::vector<Vector3> vs{{0, 0, 1}, {0, 0, 0}, {1, 0, 0}};
  const Ints ts{0, 1, 2};
  // Vertex 0 lies on point 4, vertex 1 on point 1 and vertex 2 on point 3; the offset 100 makes
  // them 104, 101, 103. The false below swaps the last two.
  EXPECT_EQ(ExtMsh::PntsVsTs2NewTs(a, vs, ts, true, true, 100), (Ints{104, 101, 103}));
  EXPECT_EQ(ExtMsh::PntsVsTs2NewTs(a, vs, ts, true, false, 100), (Ints{104, 103, 101}));

  // Through a triangulation of 2D points: every triangle's corners are input indices.
  const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const auto shape = Velmor::Geometry::Shp2D::Crt(square);
  const Ints renumbered = ExtMsh::PntsVsTs2NewTs(square, shape, true, 5);
  // A square splits into two triangles, hence six indices, each between 5 and 5 + 3.
  ASSERT_EQ(renumbered.size(), 6u);
  for (const int i : renumbered) {
    EXPECT_GE(i, 5);
    EXPECT_LE(i, 8);
  }
  EXPECT_EQ(renumbered, shape.Ts(true, 5));
}

}  // namespace
