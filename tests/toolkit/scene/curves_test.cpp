/*
 * Checks the curve and point generators of Crv against values that can be worked out by hand. The
 * functions build on plain point lists: circles and spirals give profiles, the ring functions
 * sweep a profile around an axis or along a path, PntDatas adds corners and texture positions, and
 * the spacing and spline functions resample a path. Most tests compare the number of points first,
 * because the count shows whether ends are included or shared, and then look at a few telling
 * positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "tests/support/test_support.hpp"
#include "toolkit/scene/curves.hpp"

namespace {

using namespace Velmor;
using eng::Vector2;
using eng::Vector3;

using testsupport::ExpectNear;

constexpr float kTol = 1e-4f;

// One expected entry of a PntDataList: the position, the isFc flag and the texture coordinate
// along the path.
struct Expected {
  Vector3 p;
  bool isFc;
  float uv;
};

void ExpectPoints(const PntDataList& got, const std::vector<Expected>& want) {
  // Guards the indexing below. A failed ASSERT leaves only this helper, so the calling test
  // carries on after it.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(k);
    ExpectNear(got[k].p, want[k].p, kTol);
    EXPECT_EQ(got[k].isFc, want[k].isFc);
    EXPECT_NEAR(got[k].uv, want[k].uv, 1e-5f);
  }
}

TEST(CrvCircles, StarAlternatesRadiiFromAngleZero) {
  // Five tips give ten points, with the outer radius 2 at even indices and the inner radius 1 at
  // odd ones.
  const auto star = Crv::StarPnts(5, 2, 1);
  ASSERT_EQ(star.size(), 10u);
  EXPECT_NEAR(star[0].x, 2.0f, 1e-5f);
  EXPECT_NEAR(star[0].y, 0.0f, 1e-5f);
  for (std::size_t i = 0; i < star.size(); ++i) EXPECT_NEAR(star[i].magnitude(), i % 2 == 0 ? 2.0f : 1.0f, 1e-5f);
  EXPECT_TRUE(Crv::StarPnts(0, 2, 1).empty());
}

TEST(CrvCircles, ArcEndsIncludedOrNot) {
  // Four steps of 90 degrees around (1, 1) with radius 2, beginning at (3, 1). The two flags
  // include the start and the end.
  const auto open = Crv::AngPnts({1, 1}, 4, 2, 0, 360, true, false);
  ASSERT_EQ(open.size(), 4u);
  const Vector2 want[] = {{3, 1}, {1, 3}, {-1, 1}, {1, -1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(open[i].x, want[i].x, 1e-5f);
    EXPECT_NEAR(open[i].y, want[i].y, 1e-5f);
  }
  const auto closed = Crv::AngPnts({1, 1}, 4, 2, 0, 360, true, true);
  // Over a full turn the included end falls on the start again, which makes five points. With both
  // ends left out, three remain.
  ASSERT_EQ(closed.size(), 5u);
  EXPECT_NEAR(closed[4].x, 3.0f, 1e-5f);
  EXPECT_EQ(Crv::AngPnts({0, 0}, 4, 1, 0, 360, false, false).size(), 3u);
}

TEST(CrvCircles, TorusAndSpiralPoints) {
  // The first angle goes around the ring and the second around the tube. At 90 and 0 the tube
  // radius adds to the ring radius, 2 + 0.5 = 2.5 along z. At 0 and 90 it adds to the height, 1 +
  // 0.5 = 1.5.
  ExpectNear(Crv::AngRr(90, 0, 2, 0.5f, 1), {0, 1, 2.5f}, kTol);
  ExpectNear(Crv::AngRr(0, 90, 2, 0.5f, 1), {2, 1.5f, 0}, kTol);
  // Right hand: turns clockwise seen from above, the profile offset pulls inward.
  ExpectNear(Crv::SpiralPnt(0.25f, {0.5f, 0.2f}, 1, 2, 4, 8, true), {0, 2.2f, -2.0f}, kTol);
  // A quarter of the way the radius is 2 + (4 - 2) * 0.25 = 2.5 and the height 8 * 0.25 + 0.2 =
  // 2.2. The left-hand turn goes toward +z, and here the profile offset points outward: 2.5 + 0.5
  // = 3.
  ExpectNear(Crv::SpiralPnt(0.25f, {0.5f, 0.2f}, 1, 2, 4, 8, false, false), {0, 2.2f, 3.0f}, kTol);
}

TEST(CrvRings, LatheRingsMappedByRecord) {
  // Moves the rings up by 10 and doubles them. Profile point (0.5, 1) after half a turn is (-0.5,
  // 1, 0), which becomes (-1, 12, 0).
  const Tf tf = Tf::PS({0, 10, 0}, 2.0f);
  const std::vector<Vector2> profile = {{1, 0}, {0.5f, 1}};
  const auto rings = Crv::RmPnts(tf, profile, 4);
  ASSERT_EQ(rings.size(), 2u);
  ASSERT_EQ(rings[1].size(), 4u);
  ExpectNear(rings[0][0], {2, 10, 0}, kTol);
  ExpectNear(rings[0][1], {0, 10, 2}, kTol);
  ExpectNear(rings[1][2], {-1, 12, 0}, kTol);
  // With no segments there is still one ring per profile point, but it holds nothing.
  EXPECT_TRUE(Crv::RmPnts(tf, profile, 0)[0].empty());
  // Three steps along the spiral need four stations, counting both ends.
  EXPECT_EQ(Crv::SpiralPnts(Tf(), profile, 3, 1, 1, 1, 1, true).size(), 4u);
}

TEST(CrvRings, RoadSideIsRightOfTravel) {
  const std::vector<Vector3> path = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
  const std::vector<Vector2> section = {{-1, 0}, {1, 0.5f}};
  const auto rings = Crv::RoadPnts(Tf(), path, section, false, RoadCrtDirTp::Nxt);
  ASSERT_EQ(rings.size(), 3u);
  // Travel along +z has +x on its right, so the section's -1 lies at x = -1.
  ExpectNear(rings[0][0], {-1, 0, 0}, kTol);
  ExpectNear(rings[0][1], {1, 0.5f, 0}, kTol);
  // On the second segment travel is along +x and the right side is -z, which puts the point at z =
  // 10 - 1 = 9.
  ExpectNear(rings[2][1], {10, 0.5f, 9}, kTol);  // last point keeps the last segment's direction
  // Across the neighbours the corner's side lies on the diagonal.
  const auto across = Crv::RoadPnts(Tf(), path, section, false, RoadCrtDirTp::PrvNxt);
  const float h = std::sqrt(0.5f);
  ExpectNear(across[1][1], {h, 0.5f, 10 - h}, kTol);
  // A closed path turns its last point toward the first.
  const auto loop = Crv::RoadPnts(Tf(), path, section, true, RoadCrtDirTp::Nxt);
  ExpectNear(loop[2][1], {10 - h, 0.5f, 10 + h}, kTol);
  EXPECT_TRUE(Crv::RoadPnts(Tf(), {}, section, false, RoadCrtDirTp::Nxt).empty());
}

TEST(CrvRings, AveragingWeightsBySegmentLength) {
  // A short first segment along z, then a long one along x: the averaged side follows the long one more.
  const std::vector<Vector3> path = {{0, 0, 0}, {0, 0, 1}, {10, 0, 1}};
  const std::vector<Vector2> section = {{1, 0}};
  // The weighted direction at the corner is 1 * (0, 0, 1) + 10 * (1, 0, 0) = (10, 0, 1). Its right
  // side is (1, 0, -10), the same direction as the expected (0.1, 0, -1).
  const auto rings = Crv::RoadPnts(Tf(), path, section, false, RoadCrtDirTp::NxtAvg);
  const Vector3 side = rings[1][0] - path[1];
  ExpectNear(side, Vector3(0.1f, 0, -1).normalized(), kTol);
}

TEST(CrvPntDatas, ClosedSquareByFaceCount) {
  const std::vector<Vector3> sq = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  std::vector<Vector2> rs;
  std::vector<int> ns;
  const auto out = Crv::PntDatas(sq, rs, ns, u"", UvTp::Fc, {}, {}, true);
  // Four faces give steps of 0.25. The closing point repeats the first position because it needs
  // its own coordinate, 1 instead of 0.
  ExpectPoints(out, {{sq[0], true, 0}, {sq[1], true, 0.25f}, {sq[2], true, 0.5f}, {sq[3], true, 0.75f},
                     {sq[0], false, 1}});
  EXPECT_EQ(rs.size(), 4u);  // the caller's lists grow in place
  EXPECT_EQ(ns.size(), 4u);
}

TEST(CrvPntDatas, HardCornerWithoutSubdivisionByCorner) {
  const std::vector<Vector3> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  std::vector<Vector2> rs;
  std::vector<int> ns;
  // The string has one code per point. Code 1 on the middle point doubles it, with isFc false on
  // the first copy and true on the second. Both copies keep the coordinate 0.5, so the texture
  // does not jump there.
  const auto out = Crv::PntDatas(p, rs, ns, u"010", UvTp::Cor, {}, {}, false);
  ExpectPoints(out, {{p[0], true, 0}, {p[1], false, 0.5f}, {p[1], true, 0.5f}, {p[2], true, 1}});
}

TEST(CrvPntDatas, LeadingFalseCopyIsDropped) {
  const std::vector<Vector3> p = {{0, 0, 0}, {2, 0, 0}};
  std::vector<Vector2> rs;
  std::vector<int> ns;
  // Doubling the first point would start the list with a false copy that has no face before it.
  // The string is also shorter than the path, and the point without a code comes out once.
  const auto out = Crv::PntDatas(p, rs, ns, u"1", UvTp::Fc, {}, {}, false);
  ExpectPoints(out, {{p[0], true, 0}, {p[1], true, 1}});
}

TEST(CrvPntDatas, RoundedCornerCodes) {
  // One corner at (1,0,0) between (0,0,0) and (1,1,0), cut 0.5 each way, two subdivisions.
  const std::vector<Vector3> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  // The middle of a quadratic curve with the corner as control point: (a + 2c + b) / 4 = (0.875,
  // 0.125, 0).
  const Vector3 a{0.5f, 0, 0}, b{1, 0.5f, 0}, mid = (a + p[1] * 2.0f + b) * 0.25f;
  struct Case {
    const char16_t* fc;
    std::vector<Expected> corner;  // the middle corner's points, uv before scaling
  };
  // Code 0 doubles nothing, 1 doubles both ends of the rounding, 2 only its start and 3 only its
  // end. Code 9 gives the same points as 0.
  const std::vector<Case> cases = {
      {u"000", {{a, true, 1}, {mid, true, 1.5f}, {b, true, 2}}},
      {u"010", {{a, false, 1}, {a, true, 1}, {mid, true, 1.5f}, {b, false, 2}, {b, true, 2}}},
      {u"020", {{a, false, 1}, {a, true, 1}, {mid, true, 1.5f}, {b, true, 2}}},
      {u"030", {{a, true, 1}, {mid, true, 1.5f}, {b, false, 2}, {b, true, 2}}},
      {u"090", {{a, true, 1}, {mid, true, 1.5f}, {b, true, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fc, c.fc + 3));
    std::vector<Vector2> rs = {{0, 0}, {0.5f, 0.5f}};
    std::vector<int> ns = {0, 2};
    // Supplied with one entry for three points, so the call has to fill in the rest. The checks on
    // r below read the first point's 7 from here and a filled-in 0 for the next.
    std::vector<Vector2> rs2 = {{7, 8}};
    const auto out = Crv::PntDatas(p, rs, ns, c.fc, UvTp::Cor, {}, {}, false, &rs2);
    std::vector<Expected> want = {{p[0], true, 0}};
    // A rounded corner takes up a whole unit of its own, from 1 to 2, so the path is 3 units long
    // and the values are divided by 3.
    for (Expected e : c.corner) want.push_back({e.p, e.isFc, e.uv / 3.0f});
    want.push_back({p[2], true, 1});
    ExpectPoints(out, want);
    EXPECT_EQ(rs2.size(), 3u);
    EXPECT_FLOAT_EQ(out[0].r.x, 7.0f);
    EXPECT_FLOAT_EQ(out[1].r.x, 0.0f);
  }
}

TEST(CrvPntDatas, ArcLengthTexture) {
  const std::vector<Vector3> p = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
  std::vector<Vector2> rs;
  std::vector<int> ns;
  // The segments are 1 and 3 long, so the middle point lies at 1 / 4 = 0.25 of the way.
  const auto out = Crv::PntDatas(p, rs, ns, u"", UvTp::Dis, {}, {}, false);
  ExpectPoints(out, {{p[0], true, 0}, {p[1], true, 0.25f}, {p[2], true, 1}});
  // The cut toward the ends uses staP and endP, never passing them.
  std::vector<Vector2> cut = {{5, 5}};
  std::vector<int> one = {1};
  // The cut of 5 is longer than the way to either end, which is 1 and 2, so the points stop
  // exactly at staP and endP. One subdivision leaves just those two.
  const auto end = Crv::PntDatas(std::vector<Vector3>{{0, 0, 0}}, cut, one, u"0", UvTp::Fc, {-1, 0, 0}, {0, 2, 0},
                                 false);
  ExpectPoints(end, {{{-1, 0, 0}, true, 0}, {{0, 2, 0}, true, 1}});
  EXPECT_THROW(Crv::PntDatas(std::vector<Vector3>{}, cut, one, u"", UvTp::Fc, {}, {}, false), eng::ArgumentError);
}

TEST(CrvSpacing, EvenlySpacedPoints) {
  const std::vector<Vector3> line = {{0, 0, 0}, {10, 0, 0}};
  // The end is kept even when the rest is shorter than the spacing: after 9 a last step of 1 leads
  // to 10.
  const auto out = Crv::PntsSameDis(line, 3);
  const float want[] = {0, 3, 6, 9, 10};
  ASSERT_EQ(out.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(out[i].x, want[i], 1e-5f);
  // Corners are cut: the way to the next vertex is measured from the last emitted point.
  const auto corner = Crv::PntsSameDis(std::vector<Vector3>{{0, 0, 0}, {2.5f, 0, 0}, {2.5f, 4, 0}}, 2);
  ASSERT_EQ(corner.size(), 5u);  // 0, 2, then two steps of 2 toward (2.5, 4) and the end
  ExpectNear(corner[1], {2, 0, 0}, kTol);
  // From (2, 0, 0) to (2.5, 4, 0) it is about 4.03, room for two full steps of 2 before the short
  // one to the end.
  EXPECT_NEAR((corner[2] - corner[1]).magnitude(), 2.0f, 1e-5f);
  EXPECT_TRUE(Crv::PntsSameDis({}, 1).empty());
}

TEST(CrvSpacing, SpacingThatCannotAdvanceEnds) {
  const std::vector<Vector3> line = {{0, 0, 0}, {10, 0, 0}};
  EXPECT_THROW(Crv::PntsSameDis(line, 0), eng::ArgumentError);
  EXPECT_THROW(Crv::PntsSameDis(line, -1), eng::ArgumentError);
  // NaN needs a case of its own because it compares false with everything, so a plain test for
  // zero or less would let it through.
  EXPECT_THROW(Crv::PntsSameDis(line, NAN), eng::ArgumentError);
  // Too small to move a point this far from the origin: the vertex is given up, the last point kept.
  const std::vector<Vector3> far = {{1e8f, 0, 0}, {1e8f + 100, 0, 0}};
  const auto out = Crv::PntsSameDis(far, 1);
  ASSERT_EQ(out.size(), 2u);
  ExpectNear(out[1], far[1], kTol);
}

TEST(CrvSplines, BezierCurve) {
  const std::vector<Vector3> ctrl = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
  const auto out = Crv::BzrCrv(ctrl, 4);
  ASSERT_EQ(out.size(), 5u);
  ExpectNear(out[0], ctrl[0], kTol);
  // Halfway the weights are 1/4, 1/2 and 1/4, which gives x = 0.5 + 0.5 = 1 and y = 2 / 2 = 1. The
  // middle control point itself is not on the curve.
  ExpectNear(out[2], {1, 1, 0}, kTol);
  ExpectNear(out[4], ctrl[2], kTol);
  // One step along the curve, then points 4 apart: 0, 4, 8 and the end at 10.
  const auto spaced = Crv::BzrCrv(std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}}, 1, 4);
  EXPECT_EQ(spaced.size(), 4u);
}

TEST(CrvSplines, CatmullRomCounts) {
  const std::vector<Vector3> p = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}};
  // The curve runs from the second point to the third. The outer two only shape it.
  ExpectNear(Crv::CrPos(p[0], p[1], p[2], p[3], 0), p[1], kTol);
  ExpectNear(Crv::CrPos(p[0], p[1], p[2], p[3], 1), p[2], kTol);
  const auto seg = Crv::Crs(p, 4);
  ASSERT_EQ(seg.size(), 5u);
  ExpectNear(seg.front(), p[1], kTol);
  ExpectNear(seg.back(), p[2], kTol);
  ExpectNear(seg[2], Crv::CrPos(p[0], p[1], p[2], p[3], 0.5f), kTol);
  // Three points do not make a segment, so the result is empty rather than an error.
  EXPECT_TRUE(Crv::Crs(std::vector<Vector3>(p.begin(), p.begin() + 3), 4).empty());
  // Four steps give five points, and leaving out both ends leaves three.
  EXPECT_EQ(Crv::Crs(p[0], p[1], p[2], p[3], 4, false, false).size(), 3u);
  const std::vector<Vector3> five = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  // Five points have two inner segments of three steps each. The shared point between them appears
  // once, which makes 7.
  EXPECT_EQ(Crv::Crs(five, 3).size(), 1u + 2u * 3u);
}

TEST(CrvSplines, CatmullRomGuides) {
  const std::vector<Vector3> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // Closing the loop gives four segments, so the curve begins and ends on the first point.
  const auto loop = Crv::Crs(p, 3, CrsTp::Loop);
  ASSERT_EQ(loop.size(), 1u + 4u * 3u);
  ExpectNear(loop.front(), p[0], kTol);
  ExpectNear(loop.back(), p[0], kTol);
  // Guides are made up beyond both ends, so the curve reaches all the given points: three segments
  // of two steps and the start make 7, with the second point at index 2.
  const auto mirrored = Crv::Crs(p, 2, CrsTp::StaEnd);
  ASSERT_EQ(mirrored.size(), 1u + 3u * 2u);
  ExpectNear(mirrored.front(), p[0], kTol);
  ExpectNear(mirrored.back(), p[3], kTol);
  ExpectNear(mirrored[2], p[1], kTol);
  // Here the caller supplies the outer guides, so two points are enough for one segment with its
  // middle at 0.5.
  const auto added = Crv::Crs(std::vector<Vector3>{p[0], p[1]}, 2, CrsTp::StaEndAdd, {-1, 0, 0}, {2, 0, 0});
  ASSERT_EQ(added.size(), 3u);
  ExpectNear(added[1], {0.5f, 0, 0}, kTol);
  // Without added guides only the inner segment is drawn, three steps and its start.
  EXPECT_EQ(Crv::Crs(p, 3, CrsTp::None).size(), 4u);
  EXPECT_THROW(Crv::Crs(std::vector<Vector3>{p[0]}, 2, CrsTp::Loop), eng::ArgumentOutOfRange);
  // Resamples the finished curve at a spacing of 5, which leaves 0, 5 and 10 whatever the number
  // of steps was.
  const auto spaced = Crv::Crs(std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}}, 4, 5.0f, CrsTp::StaEnd);
  EXPECT_EQ(spaced.size(), 3u);
}

}  // namespace
