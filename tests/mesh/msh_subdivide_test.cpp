/*
 * Checks the index-list helpers that split triangles and fan polygons into triangles. They edit
 * the vertex and triangle vectors in place: new points go after the existing ones, so old indices
 * stay valid, while the triangle list is rewritten.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "mesh/msh.hpp"

namespace {

using eng::Vector3;
using Velmor::Msh;

// Half the cross product's length is never negative, so a flipped triangle still adds area;
// winding needs its own check. Writing t + 2 < size avoids unsigned wrap-around on an empty list,
// which gives 0.
double Area(const std::vector<Vector3>& vs, const std::vector<int>& ts) {
  double sum = 0;
  for (std::size_t t = 0; t + 2 < ts.size(); t += 3)
    sum += Vector3::Cross(vs[ts[t + 1]] - vs[ts[t]], vs[ts[t + 2]] - vs[ts[t]]).magnitude() / 2.0;
  return sum;
}

TEST(MshSubdivideTest, SubFaceSplitsIntoNSquaredTriangles) {
  struct Case {
    int n, triangles, added;
  };
  // A split into n has (n + 1)(n + 2) / 2 grid points, three of them the old corners: n = 3 adds
  // 10 - 3 = 7, so inner points are shared.
  for (const Case c : {Case{1, 1, 0}, Case{2, 4, 3}, Case{3, 9, 7}, Case{4, 16, 12}}) {
    SCOPED_TRACE(c.n);
    std::vector<Vector3> vs{{0, 0, 0}, {0, 0, 2}, {2, 0, 0}};
    std::vector<int> ts{0, 1, 2};
    // Taken before the call, while the first three vertices are the whole triangle; it points
    // along +y.
    const Vector3 normal = Vector3::Cross(vs[1] - vs[0], vs[2] - vs[0]).normalized();
    Msh::SubFace(c.n, 0, 1, 2, vs, ts, false, false, 0);
    EXPECT_EQ(ts.size(), static_cast<std::size_t>(c.triangles) * 3);
    EXPECT_EQ(vs.size(), 3u + c.added);
    EXPECT_NEAR(Area(vs, ts), 2.0, 1e-5);
    for (std::size_t t = 0; t < ts.size(); t += 3) {
      for (int k = 0; k < 3; ++k) ASSERT_LT(static_cast<std::size_t>(ts[t + k]), vs.size());
      // Every part keeps the winding of the whole.
      const Vector3 n = Vector3::Cross(vs[ts[t + 1]] - vs[ts[t]], vs[ts[t + 2]] - vs[ts[t]]).normalized();
      EXPECT_NEAR(Vector3::Dot(n, normal), 1.0f, 1e-5f);
    }
  }
}

TEST(MshSubdivideTest, SubFacesVisitsEveryTriangleOnceAndProjects) {
  std::vector<Vector3> vs{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}};
  std::vector<int> ts{0, 1, 2, 0, 2, 3};
  Msh::SubFaces(2, vs, ts, true, true, 3);
  EXPECT_EQ(ts.size(), 8u * 3);
  // Each triangle adds its own 3 midpoints, so the one on the common edge 0-2 is stored twice.
  EXPECT_EQ(vs.size(), 4u + 2 * 3);
  for (const Vector3& v : vs) EXPECT_NEAR(v.magnitude(), 3.0f, 1e-5f);
}

TEST(MshSubdivideTest, AddMidPntFansEachGroupRoundItsCentre) {
  std::vector<Vector3> vs{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {3, 0, 1}, {3, 0, 0}};
  std::vector<int> ts{0, 1, 2, 3, 4, 5, 6, 7};
  const int groups[] = {4};
  // The single size 4 is reused until the 8 indices run out, giving two groups.
  Msh::AddMidPnt(vs, ts, groups);
  ASSERT_EQ(vs.size(), 10u);
  EXPECT_EQ(vs[8], Vector3(0.5f, 0, 0.5f));
  EXPECT_EQ(vs[9], Vector3(2.5f, 0, 0.5f));
  EXPECT_EQ(ts, (std::vector<int>{8, 0, 1, 8, 1, 2, 8, 2, 3, 8, 3, 0, 9, 4, 5, 9, 5, 6, 9, 6, 7, 9, 7, 4}));

  // Alternating sizes; no sizes leave the list alone.
  std::vector<int> mixed{0, 1, 2, 0, 2, 3, 1};
  const int sizes[] = {3, 4};
  Msh::AddMidPnt(vs, mixed, sizes);
  // The sizes take 3 and then 4 of the 7 indices, and a group of k becomes k triangles.
  EXPECT_EQ(mixed.size(), (3u + 4u) * 3);
  Msh::AddMidPnt(vs, mixed, {});
  EXPECT_EQ(mixed.size(), 21u);
  // A group of 0 would take no indices, so the list could never be used up.
  const int none[] = {0};
  EXPECT_THROW(Msh::AddMidPnt(vs, mixed, none), eng::ArgumentError);
}

}  // namespace
