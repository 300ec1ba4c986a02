/*
 * Checks how a road is laid on an integer grid, from a single step up to a complete searched road.
 * The kind of a piece says which way the road leaves its cell, so each new cell follows from the
 * previous kind and the two cells before it. The first tests fix that step and the chains built
 * from it; the later ones cover the overlap rule, the random search that has to satisfy it, and
 * the search's limited budget of tries. ExpectClear states the clearance rule a second time, so
 * finished roads are measured against the test's own version of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/math/random.hpp"
#include "tests/support/test_support.hpp"
#include "toolkit/scene/app_road.hpp"

namespace {

using namespace Velmor;
using eng::Vector3;
using eng::Vector3Int;

// Reduces the pieces to their positions in laid order, so a whole path can be compared at once
// while kinds and rotations are checked apart.
std::vector<Vector3Int> Cells(const A::RoadDatas& datas) {
  std::vector<Vector3Int> cells;
  for (const auto& d : datas) cells.push_back(d->pos);
  return cells;
}

// The reference path for a road without turns: n cells from the origin along +Z, and an empty list
// for 0.
std::vector<Vector3Int> Straight(int n) {
  std::vector<Vector3Int> cells;
  for (int i = 0; i < n; ++i) cells.emplace_back(0, 0, i);
  return cells;
}

class RoadGeneratorTest : public ::testing::Test {
 protected:
  // gtest builds the fixture anew for each test, so no test shares a harness with another.
  eng::Harness harness;
};

TEST_F(RoadGeneratorTest, NextCellFollowsTheArrival) {
  struct Case {
    RoadDir dir;
    // The heading is prv - prvPrv, and dir is the kind of the piece at prv. From (0, 0, 1) to (1,
    // 0, 1) the heading is +X, so a right turn leads to (1, 0, 0). Kinds that climb or descend
    // also shift y by one.
    Vector3Int prvPrv, prv, expected;
  };
  const std::vector<Case> cases{
      {RoadDir::F, {0, 0, -1}, {0, 0, 0}, {0, 0, 1}},   {RoadDir::L, {0, 0, -1}, {0, 0, 0}, {-1, 0, 0}},
      {RoadDir::R, {0, 0, -1}, {0, 0, 0}, {1, 0, 0}},   {RoadDir::FU, {0, 0, -1}, {0, 0, 0}, {0, 1, 1}},
      {RoadDir::RD, {0, 0, -1}, {0, 0, 0}, {1, -1, 0}}, {RoadDir::LU, {0, 0, -1}, {0, 0, 0}, {-1, 1, 0}},
      // Heading +X and -Z: right turns toward -Z and -X.
      {RoadDir::F, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}},    {RoadDir::R, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}},
      {RoadDir::L, {0, 0, 1}, {1, 0, 1}, {1, 0, 2}},    {RoadDir::F, {-1, 0, -1}, {-1, 0, -2}, {-1, 0, -3}},
      {RoadDir::R, {-1, 0, -1}, {-1, 0, -2}, {-2, 0, -2}},
  };
  for (const Case& c : cases) EXPECT_EQ(A::RoadCurPos(c.dir, c.prvPrv, c.prv), c.expected) << static_cast<int>(c.dir);
}

TEST_F(RoadGeneratorTest, PiecesFromKinds) {
  const auto straight = A::RoadDirs2Datas({RoadDir::F, RoadDir::F, RoadDir::F});
  EXPECT_EQ(Cells(straight), Straight(3));
  for (const auto& d : straight) testsupport::ExpectNear(d->rot * Vector3::forward, Vector3::forward, 1e-6f);
  // The turn takes effect after its own cell: the first piece stays at the origin, the second sits
  // at (1, 0, 0) and is rotated to face +X, the heading with which the road enters it.
  const auto turn = A::RoadDirs2Datas({RoadDir::R, RoadDir::F});
  EXPECT_EQ(Cells(turn), (std::vector<Vector3Int>{{0, 0, 0}, {1, 0, 0}}));
  testsupport::ExpectNear(turn[1]->rot * Vector3::forward, Vector3::right, 1e-6f);
  EXPECT_EQ(turn[0]->dir, RoadDir::R);
  EXPECT_EQ(turn[1]->dir, RoadDir::F);
  // An index below zero continues the line backwards from the origin, here three cells along -Z.
  EXPECT_EQ(A::RoadDatasPos(turn, -3), Vector3Int(0, 0, -3));
}

TEST_F(RoadGeneratorTest, AddedPiecesReportTheLast) {
  A::RoadDatas datas;
  // The outputs start with values that no step below produces, so one left untouched can be told
  // from one that was written.
  RoadDir dir = RoadDir::LD;
  Vector3Int prv(9, 9, 9);
  Vector3Int cur(8, 8, 8);
  A::RoadAddDatas(RoadDir::F, {0, 0, -1}, {0, 0, 0}, {}, datas, dir, prv, cur);
  EXPECT_TRUE(datas.empty());
  EXPECT_EQ(dir, RoadDir::LD);
  // The first new cell comes from the kind passed in, the others from the list: (0, 0, 1), then
  // the right turn to (1, 0, 1), then straight to (2, 0, 1). The last kind has not moved anything
  // yet; it is handed back in dir, with the last two cells in prv and cur, which is what the next
  // step needs.
  A::RoadAddDatas(RoadDir::F, {0, 0, -1}, {0, 0, 0}, {RoadDir::R, RoadDir::F, RoadDir::F}, datas, dir, prv, cur);
  EXPECT_EQ(Cells(datas), (std::vector<Vector3Int>{{0, 0, 1}, {1, 0, 1}, {2, 0, 1}}));
  EXPECT_EQ(dir, RoadDir::F);
  EXPECT_EQ(prv, Vector3Int(1, 0, 1));
  EXPECT_EQ(cur, Vector3Int(2, 0, 1));
}

TEST_F(RoadGeneratorTest, StraightWhenNothingIsSearched) {
  struct Case {
    int n, staF, endF, count;
  };
  // The search would fill n - staF - endF pieces, and no row here leaves any. Start and end pieces
  // are laid even when n is smaller than their sum: n = 2 with 3 and 2 still gives 5.
  for (const Case& c : std::vector<Case>{{5, 3, 2, 5}, {2, 3, 2, 5}, {0, 0, 0, 0}, {1, 0, 1, 1}, {2, 0, 2, 2}}) {
    const auto datas = A::RoadCreateDatas(c.n, c.staF, c.endF);
    EXPECT_EQ(Cells(datas), Straight(c.count)) << c.n << " " << c.staF << " " << c.endF;
    for (const auto& d : datas) EXPECT_EQ(d->dir, RoadDir::F);
  }
}

// Slopes need their own clearance because the road leaves their cell one level higher or lower;
// whether they also turn makes no difference to it.
bool IsUp(RoadDir d) { return d == RoadDir::LU || d == RoadDir::FU || d == RoadDir::RU; }
bool IsDown(RoadDir d) { return d == RoadDir::LD || d == RoadDir::FD || d == RoadDir::RD; }

// The clearance a searched piece keeps from every piece laid before it.
void ExpectClear(const A::RoadDatas& datas, int from, int to) {
  // Only pieces in [from, to) are judged, each against all those laid earlier, start pieces
  // included.
  for (int j = from; j < to; ++j) {
    const RoadData& c = *datas[static_cast<std::size_t>(j)];
    for (int i = 0; i < j; ++i) {
      const RoadData& t = *datas[static_cast<std::size_t>(i)];
      // Measured from the judged piece, so d.y == 1 means the earlier piece lies one level above
      // it.
      const Vector3Int d = t.pos - c.pos;
      EXPECT_NE(d, Vector3Int(0, 0, 0)) << "pieces " << i << " and " << j << " share a cell";
      if (d.x != 0 || d.z != 0) continue;
      bool clear = !(d.y == 1 && IsDown(t.dir)) && !(d.y == -1 && IsUp(t.dir));
      // The slope rules replace the level verdict instead of adding to it. An up piece therefore
      // tolerates another up piece just below, which a level piece does not, but it accepts
      // nothing in the cell directly above.
      if (IsUp(c.dir)) clear = d.y != 1 && !(d.y == 2 && IsDown(t.dir));
      if (IsDown(c.dir)) clear = d.y != -1 && !(d.y == -2 && IsUp(t.dir));
      EXPECT_TRUE(clear) << "piece " << i << " lies " << d.y << " above piece " << j;
    }
  }
}

TEST_F(RoadGeneratorTest, SearchedRoadsNeverOverlap) {
  for (std::uint32_t seed : {1u, 7u, 2024u}) {
    eng::Random::InitState(static_cast<int>(seed));
    const auto datas = A::RoadCreateDatas(34, 2, 2);
    ASSERT_EQ(datas.size(), 34u) << "seed " << seed;
    EXPECT_EQ(Cells(datas)[0], Vector3Int(0, 0, 0));
    EXPECT_EQ(Cells(datas)[1], Vector3Int(0, 0, 1));
    EXPECT_EQ(Cells(datas)[2], Vector3Int(0, 0, 2)) << "the first searched piece lies straight ahead";
    EXPECT_EQ(datas[2]->dir, RoadDir::F);
    // Indices 2 to 31 are the searched pieces: 34 less two at the start and two at the end.
    ExpectClear(datas, 2, 32);
    // A road of straight pieces alone would pass the clearance check trivially, so at least one
    // other kind is required.
    bool turns = false;
    for (const auto& d : datas) turns = turns || d->dir != RoadDir::F;
    EXPECT_TRUE(turns);
    // The first run has used up random numbers, so the generator is set back before the road is
    // built again.
    eng::Random::InitState(static_cast<int>(seed));
    EXPECT_EQ(Cells(A::RoadCreateDatas(34, 2, 2)), Cells(datas)) << "a seed gives the same road";
  }
}

// The candidate after (0, 0, 0) heading +Z is (0, 0, 1); it is judged by its own kind, the two cells its road
// leads to next by the straight kind. One existing piece per case.
TEST_F(RoadGeneratorTest, OverlapTableRejectsSharedCellsAndTightClearances) {
  struct Case {
    RoadDir cand;
    RoadDir t;
    Vector3Int tPos;
    bool rejected;
  };
  const std::vector<Case> cases{
      // Any kind on the candidate's own cell.
      {RoadDir::F, RoadDir::F, {0, 0, 1}, true},
      {RoadDir::FU, RoadDir::LD, {0, 0, 1}, true},
      // The look-ahead cells straight on, and beyond them.
      {RoadDir::F, RoadDir::R, {0, 0, 2}, true},
      {RoadDir::F, RoadDir::R, {0, 0, 3}, true},
      {RoadDir::F, RoadDir::R, {0, 0, 4}, false},
      {RoadDir::R, RoadDir::F, {1, 0, 1}, true},
      {RoadDir::R, RoadDir::F, {2, 0, 1}, true},
      {RoadDir::L, RoadDir::F, {2, 0, 1}, false},
      {RoadDir::FU, RoadDir::F, {0, 1, 2}, true},
      {RoadDir::FD, RoadDir::F, {0, -1, 2}, true},
      // A level candidate: a down piece just above, an up piece just below.
      {RoadDir::F, RoadDir::FD, {0, 1, 1}, true},
      {RoadDir::F, RoadDir::F, {0, 1, 1}, false},
      {RoadDir::F, RoadDir::RU, {0, 1, 1}, false},
      {RoadDir::F, RoadDir::LU, {0, -1, 1}, true},
      {RoadDir::F, RoadDir::RD, {0, -1, 1}, false},
      {RoadDir::F, RoadDir::FD, {1, 1, 1}, false},
      // An up candidate: anything just above, a down piece two above.
      {RoadDir::FU, RoadDir::F, {0, 1, 1}, true},
      {RoadDir::FU, RoadDir::RD, {0, 2, 1}, true},
      {RoadDir::FU, RoadDir::F, {0, 2, 1}, false},
      {RoadDir::FU, RoadDir::FU, {0, 2, 1}, false},
      {RoadDir::FU, RoadDir::FU, {0, -1, 1}, false},
      // A down candidate: anything just below, an up piece two below.
      {RoadDir::FD, RoadDir::F, {0, -1, 1}, true},
      {RoadDir::FD, RoadDir::LU, {0, -2, 1}, true},
      {RoadDir::FD, RoadDir::F, {0, -2, 1}, false},
      {RoadDir::FD, RoadDir::FD, {0, 1, 1}, false},
      // The look-ahead cells follow the level rules: a down piece above the next cell.
      {RoadDir::F, RoadDir::LD, {0, 1, 2}, true},
      {RoadDir::F, RoadDir::FU, {0, -1, 3}, true},
      {RoadDir::F, RoadDir::F, {0, 1, 2}, false},
  };
  for (const Case& c : cases) {
    const A::RoadDatas datas{std::make_shared<RoadData>(c.t, c.tPos, eng::Quaternion::identity)};
    // The list holds the candidate and two straight pieces, so three cells are judged. For a
    // straight candidate they are (0, 0, 1), (0, 0, 2) and (0, 0, 3), which is why a piece at (0,
    // 0, 4) is accepted; for a right turn they are (0, 0, 1), (1, 0, 1) and (2, 0, 1).
    EXPECT_EQ(A::RoadIsOverlap(RoadDir::F, {0, 0, -1}, {0, 0, 0}, {c.cand, RoadDir::F, RoadDir::F}, datas),
              c.rejected)
        << "candidate " << static_cast<int>(c.cand) << ", piece " << static_cast<int>(c.t) << " at (" << c.tPos.x
        << ", " << c.tPos.y << ", " << c.tPos.z << ")";
  }
  EXPECT_FALSE(A::RoadIsOverlap(RoadDir::F, {0, 0, -1}, {0, 0, 0}, {RoadDir::F, RoadDir::F, RoadDir::F}, {}));
}

// The end pieces go where the last searched piece's look-ahead found the cells free: off every piece laid
// before it.
TEST_F(RoadGeneratorTest, EndPiecesLandOnFreeCells) {
  constexpr std::size_t kLaid = 24;  // start and searched pieces; the last searched one is kLaid - 1
  // The look-ahead covers two cells, so one or two end pieces stay within what it has examined.
  for (const int endF : {1, 2}) {
    for (int seed = 1; seed <= 40; ++seed) {
      eng::Random::InitState(seed);
      const auto datas = A::RoadCreateDatas(static_cast<int>(kLaid) + endF, 2, endF);
      // The full length also shows that the search succeeded, since the straight fallback would
      // hold only 2 + endF pieces.
      ASSERT_EQ(datas.size(), kLaid + static_cast<std::size_t>(endF)) << "seed " << seed;
      const auto cells = Cells(datas);
      for (std::size_t e = kLaid; e < cells.size(); ++e)
        for (std::size_t i = 0; i + 1 < kLaid; ++i)
          EXPECT_NE(cells[e], cells[i]) << "seed " << seed << ": end piece " << e << " on piece " << i;
    }
  }
}

TEST_F(RoadGeneratorTest, ARoadCompletedOnItsLastTryIsKept) {
  struct Case {
    int len, tries;
  };
  // Laying a piece costs one try, so here the budget reaches 0 in the same step that completes the
  // road. Completion has to win over exhaustion at that point.
  for (const Case c : {Case{1, 1}, Case{2, 2}}) {
    A::RoadDatas datas;
    bool isDone = false;
    int tries = c.tries;
    A::RoadCreateData(RoadDir::F, RoadDir::F, {0, 0, -2}, {0, 0, -1}, 0, c.len, datas, isDone, tries);
    EXPECT_TRUE(isDone) << "length " << c.len;
    EXPECT_EQ(tries, 0);
    ASSERT_EQ(datas.size(), static_cast<std::size_t>(c.len));
    EXPECT_EQ(datas[0]->pos, Vector3Int(0, 0, 0));
  }
  A::RoadDatas datas;
  bool isDone = false;
  int tries = 1;
  // Two pieces cannot come from one try, and the list has to end up empty, with no partial road
  // left in it.
  A::RoadCreateData(RoadDir::F, RoadDir::F, {0, 0, -2}, {0, 0, -1}, 0, 2, datas, isDone, tries);
  EXPECT_FALSE(isDone) << "one try short";
  EXPECT_TRUE(datas.empty());
}

TEST_F(RoadGeneratorTest, SearchGivesUpWhenItsTriesRunOut) {
  A::RoadDatas datas = A::RoadDirs2Datas({RoadDir::F, RoadDir::F});
  bool isDone = false;
  int tries = 3;
  A::RoadCreateData(RoadDir::F, RoadDir::F, {0, 0, 0}, {0, 0, 1}, 0, 10, datas, isDone, tries);
  EXPECT_FALSE(isDone);
  EXPECT_EQ(tries, 0);
  EXPECT_EQ(Cells(datas), Straight(2)) << "a failed search leaves the pieces as it found them";
  // A long road ends within the bound either way: found whole, or the ends straight on from the start.
  const auto road = A::RoadCreateDatas(200, 2, 2);
  // Four pieces are the fallback, two at the start and two at the end. Both outcomes are accepted
  // because this test sets no seed.
  if (road.size() == 4u) {
    EXPECT_EQ(Cells(road), Straight(4));
  } else {
    ASSERT_EQ(road.size(), 200u);
    ExpectClear(road, 2, 198);
  }
}

}  // namespace
