#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/math/random.hpp"
#include "game/gc.hpp"
#include "game/level_cell.hpp"
#include "game/ls.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

class LevelOrder : public ::testing::Test {
 protected:
  eng::Harness harness;
};

TEST_F(LevelOrder, EmptyStoreStoresOneToFifteenAndPlaysText1) {
  EXPECT_EQ(Ls::GetLvl(1, 15, 1, 15), 1);
  EXPECT_EQ(ExtData::S(Data::LevelData), u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15");
  EXPECT_EQ(Ls::GetLvl(15, 15, 1, 15), 15);
}

TEST_F(LevelOrder, PastFifteenDrawsAnotherTextAndKeepsIt) {
  struct Case {
    eng::String stored;
    std::vector<float> draws;
    int expected;
  };
  const std::vector<Case> cases{
      {u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15", {0.0f}, 1},    // after 15: [1, 14]
      {u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15", {0.999f}, 14},
      {u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;1", {0.0f}, 2},     // after 1: [2, 15]
      {u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;1", {0.999f}, 15},
      {u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;8", {0.49f, 0.999f}, 7},  // below 8 with probability 7/14
      {u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;8", {0.51f, 0.0f}, 9},
  };
  for (const Case& c : cases) {
    ExtData::Set(Data::LevelData, c.stored);
    eng::ScriptedRandom random;
    for (float v : c.draws) random.Push(v);
    eng::ScopedRandomSource scope(random);
    EXPECT_EQ(Ls::GetLvl(16, 15, 1, 15), c.expected) << eng::ToUtf8(c.stored);
    EXPECT_EQ(ExtData::ListI(Data::LevelData).size(), 16u);
    EXPECT_EQ(Ls::GetLvl(16, 15, 1, 15), c.expected) << "a stored entry is read again, not drawn";
  }
}

TEST_F(LevelOrder, AJumpAppendsEveryMissingEntryEachDifferentFromTheOneBefore) {
  ExtData::Set(Data::LevelData, u"1;2;3");
  const int last = Ls::GetLvl(20, 15, 1, 15);
  const auto order = ExtData::ListI(Data::LevelData);
  ASSERT_EQ(order.size(), 20u);
  EXPECT_EQ(order.back(), last);
  for (std::size_t i = 3; i < order.size(); ++i) {
    EXPECT_NE(order[i], order[i - 1]);
    EXPECT_GE(order[i], 1);
    EXPECT_LE(order[i], 15);
  }
}

TEST_F(LevelOrder, EntriesAndLevelsOutsideTheTextsStayWithinThem) {
  ExtData::Set(Data::LevelData, u"0;99;-4");
  EXPECT_EQ(Ls::GetLvl(1, 15, 1, 15), 1);
  EXPECT_EQ(Ls::GetLvl(2, 15, 1, 15), 15);
  EXPECT_EQ(Ls::GetLvl(3, 15, 1, 15), 1);
  EXPECT_EQ(Ls::GetLvl(0, 15, 1, 15), 1);
  EXPECT_EQ(Ls::GetLvl(-7, 15, 1, 15), 1);
}

TEST_F(LevelOrder, TheBuiltInTextsHaveOneSlideAndOneBossEach) {
  const auto levels = Ls::BuiltInLevels();
  ASSERT_EQ(levels.size(), 15u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    int slides = 0;
    int bosses = 0;
    for (const auto& row : levels[i].data)
      for (const auto& cell : LevelCell::Cells(row)) {
        if (cell.empty() || cell == u"=") continue;
        if (cell[0] == u'b') ++bosses;
        else slides += static_cast<int>(std::count(cell.begin(), cell.begin() + 4, u's'));
      }
    EXPECT_EQ(slides, 1) << "level " << i + 1;
    EXPECT_EQ(bosses, 1) << "level " << i + 1;
  }
}

}  // namespace
