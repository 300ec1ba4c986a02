/*
 * Tests which of the fifteen level texts a level number plays. GetLvl reads a semicolon-separated
 * order from the store, appends missing entries up to level 10 000, drawing those past fifteen at
 * random, and derives later levels from their number alone. PlayableLvl and StartLvl settle which
 * level number is asked for. The tests hold GetLvl to two rules: a newly chosen text differs from
 * the one before it, and asking again gives the same text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/math/random.hpp"
#include "engine/store/store.hpp"
#include "game/game_controller.hpp"
#include "game/level_cell.hpp"
#include "game/level_builder.hpp"
#include "game/toolkit_host.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

class LevelOrder : public ::testing::Test {
 protected:
  // The harness member is built before this body runs, so the toolkit host is installed with the
  // harness already in place.
  LevelOrder() { InstallToolkitHost(); }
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
  // After 1 or 15 one draw picks from the fourteen other texts: 0.999 after 15 gives 14. In
  // between, the first draw picks the side, 0.49 being under 7/14, and the second the text on it:
  // 0.999 over 1 to 7 gives 7, 0.0 over 9 to 15 gives 9.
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
    // The script is used up by now and a further draw would raise, so this answer has to come from
    // the store.
    EXPECT_EQ(Ls::GetLvl(16, 15, 1, 15), c.expected) << "a stored entry is read again, not drawn";
  }
}

// A jump appends every missing entry at once, each unlike the one before it, and plays the last.
TEST_F(LevelOrder, AJumpAppendsTheMissingEntries) {
  struct Case {
    eng::String stored;
    int lvl;
  };
  for (const Case& c : {Case{u"1;2;3", 20}, Case{u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15", 20},
                        Case{u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15", 10000}}) {
    SCOPED_TRACE(c.lvl);
    ExtData::Set(Data::LevelData, c.stored);
    const std::vector<int> before = ExtData::ListI(Data::LevelData);
    const int text = Ls::GetLvl(c.lvl, 15, 1, 15);
    const std::vector<int> order = ExtData::ListI(Data::LevelData);
    ASSERT_EQ(order.size(), static_cast<std::size_t>(c.lvl));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), order.begin())) << "the stored entries stay";
    EXPECT_EQ(order.back(), text);
    // Starts at the first appended entry, which is compared with the last stored one; before is
    // not empty in these cases, so i - 1 is in range.
    for (std::size_t i = before.size(); i < order.size(); ++i) {
      EXPECT_GE(order[i], 1);
      EXPECT_LE(order[i], 15);
      EXPECT_NE(order[i], order[i - 1]) << "entry " << i + 1;
    }
    EXPECT_EQ(Ls::GetLvl(c.lvl, 15, 1, 15), text) << "read again, not drawn";
  }
}

// Past level 10 000 the order is derived from the level number: nothing drawn, nothing stored, so a jump to the
// largest level stays fast.
TEST_F(LevelOrder, AJumpPastTheStoredBoundIsDerivedWithoutDrawingOrStoring) {
  const eng::String fifteen = u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15";
  ExtData::Set(Data::LevelData, fifteen);
  eng::ScriptedRandom noDraws;  // a draw would raise
  eng::ScopedRandomSource scope(noDraws);
  for (int lvl : {10001, 10000000, INT_MAX - 1, INT_MAX}) {
    const int text = Ls::GetLvl(lvl, 15, 1, 15);
    EXPECT_GE(text, 1) << lvl;
    EXPECT_LE(text, 15) << lvl;
    EXPECT_EQ(Ls::GetLvl(lvl, 15, 1, 15), text) << "level " << lvl << " plays the same text again";
  }
  EXPECT_EQ(ExtData::S(Data::LevelData), fifteen);
  EXPECT_EQ(noDraws.Draws(), 0u);

  std::vector<int> seen(16, 0);
  // 10002 is the lowest start whose predecessor is itself past the bound. The second run plays up
  // to INT_MAX - 1, and its last increment brings lvl to INT_MAX, as far as it can go without
  // overflow.
  for (int lvl : {10002, INT_MAX - 4000}) {
    int before = Ls::GetLvl(lvl - 1, 15, 1, 15);
    for (int k = 0; k < 4000; ++k, ++lvl) {
      const int text = Ls::GetLvl(lvl, 15, 1, 15);
      EXPECT_NE(text, before) << "level " << lvl << " repeats the level before";
      ++seen[static_cast<std::size_t>(text)];
      before = text;
    }
  }
  // 8000 levels over fifteen texts is about 533 each, so a floor of 300 allows for unevenness but
  // catches a text that is left out or rare.
  for (int text = 1; text <= 15; ++text) EXPECT_GT(seen[static_cast<std::size_t>(text)], 300) << "text " << text;
}

// At the seam the first derived level is unlike the last stored one, over seeds, whether the order reaches the
// bound before or after level 10 001 is first played, and it plays the same text either way.
TEST_F(LevelOrder, TheFirstLevelPastTheBoundIsUnlikeTheLastStoredOne) {
  for (int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    harness.GetStore().DeleteAll();
    eng::Random::InitState(seed);
    // Level 10 001 is asked for on an empty order, then level 10 000 fills it. As the derived text
    // is settled by then, the last drawn entry has to avoid both its predecessor and that text.
    const int first = Ls::GetLvl(10001, 15, 1, 15);
    const int last = Ls::GetLvl(10000, 15, 1, 15);
    EXPECT_NE(last, Ls::GetLvl(9999, 15, 1, 15));
    EXPECT_NE(Ls::GetLvl(10001, 15, 1, 15), last);
    EXPECT_EQ(Ls::GetLvl(10001, 15, 1, 15), first) << "level 10 001 plays the text it played before";
    EXPECT_NE(Ls::GetLvl(10002, 15, 1, 15), first);
  }
}

// An order stored in full whose last entry is the text the first derived level would take: that level takes
// another, unlike its neighbours on both sides.
TEST_F(LevelOrder, AFullOrderEndingInTheDerivedTextIsSteppedAround) {
  const int derived = Ls::GetLvl(10001, 15, 1, 15);
  // The filler differs from derived, so the last entry is unlike the one before it. With 9999 + 1
  // entries the order is full, and the clash can be resolved only on the derived side.
  std::vector<int> order(9999, derived == 1 ? 2 : 1);
  order.push_back(derived);
  ExtData::SetList(Data::LevelData, order);
  const int first = Ls::GetLvl(10001, 15, 1, 15);
  EXPECT_NE(first, derived);
  EXPECT_NE(first, Ls::GetLvl(10002, 15, 1, 15));
  EXPECT_EQ(Ls::GetLvl(10000, 15, 1, 15), derived) << "the stored entry stays";
}

TEST_F(LevelOrder, ALongStoredOrderStillPlaysAndGrowsByTheNextLevel) {
  std::vector<int> order;
  // Steps of 7 modulo 15 give 1, 8, 15, 7 and so on: all fifteen texts occur and neighbours
  // differ.
  for (int i = 0; i < 3000; ++i) order.push_back(1 + (i * 7) % 15);
  ExtData::SetList(Data::LevelData, order);
  // Level n is entry n - 1 of the list.
  EXPECT_EQ(Ls::GetLvl(2999, 15, 1, 15), order[2998]);
  EXPECT_EQ(Ls::GetLvl(3000, 15, 1, 15), order[2999]);
  const int next = Ls::GetLvl(3001, 15, 1, 15);
  EXPECT_NE(next, order.back());
  EXPECT_EQ(ExtData::ListI(Data::LevelData).size(), 3001u);
}

TEST_F(LevelOrder, AStoredLevelBelowOneOrNotAWholeNumberPlaysLevelOne) {
  struct Case {
    const char* label;
    std::function<void(eng::Store&)> store;
    int read;  // what the game read from the stored Level
    int expected;
    bool warns;
  };
  // A text or a float under Level reads as the default 1 and still warns, unlike an absent key. 0
  // and INT_MIN are read as they are, and PlayableLvl raises them to 1.
  const Case cases[] = {
      {"nothing stored", [](eng::Store&) {}, 1, 1, false},
      {"7", [](eng::Store& s) { s.SetInt(u"Level", 7); }, 7, 7, false},
      {"0", [](eng::Store& s) { s.SetInt(u"Level", 0); }, 0, 1, true},
      {"INT_MIN", [](eng::Store& s) { s.SetInt(u"Level", INT_MIN); }, INT_MIN, 1, true},
      {"text", [](eng::Store& s) { s.SetString(u"Level", u"seven"); }, 1, 1, true},
      {"float", [](eng::Store& s) { s.SetFloat(u"Level", 2.5f); }, 1, 1, true},
  };
  for (const Case& c : cases) {
    harness.GetStore().DeleteAll();
    // The warning has to appear exactly once or not at all, so those of the former case must be
    // gone.
    harness.ClearLogs();
    c.store(harness.GetStore());
    ASSERT_EQ(ExtData::I(Data::Level), c.read) << c.label;
    EXPECT_EQ(Ls::PlayableLvl(c.read), c.expected) << c.label;
    EXPECT_EQ(harness.CountLogs(u"playing level 1", eng::LogType::Warning), c.warns ? 1u : 0u) << c.label;
  }
}

// The level a start plays: the forced one whatever is stored, else the stored one as a level to play; the builder
// asks the same with lvl when useLvl is set.
TEST_F(LevelOrder, TheStartPlaysTheForcedLevelElseTheStoredOne) {
  struct Case {
    std::optional<int> stored;
    std::optional<int> forced;
    int expected;
  };
  const Case cases[] = {{std::nullopt, std::nullopt, 1}, {7, std::nullopt, 7}, {0, std::nullopt, 1},
                        {std::nullopt, 5, 5}, {7, 3, 3}, {3, 20, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored.value_or(-1)) + " stored, " + std::to_string(c.forced.value_or(-1)) +
                 " forced");
    harness.GetStore().DeleteAll();
    if (c.stored) harness.GetStore().SetInt(u"Level", *c.stored);
    EXPECT_EQ(Ls::StartLvl(c.forced), c.expected);
    const auto builder = eng::SceneObject::Create(u"Ls")->AddComponent<Ls>();
    builder->useLvl = c.forced.has_value();
    // Without a forced level lvl is 9, which no case expects, so a builder that ignored useLvl
    // would be caught.
    builder->lvl = c.forced.value_or(9);
    EXPECT_EQ(builder->StartLvl(), c.expected);
  }
}

TEST_F(LevelOrder, EntriesAndLevelsOutsideTheTextsStayWithinThem) {
  // Entries are clamped to 1 to 15 on reading: 0 becomes 1, 99 becomes 15, -4 becomes 1.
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
        // Bosses are sorted out first: their cell may be as short as b0, while the count below
        // reads four characters and needs a cell at least that long. Those four are the sides, so
        // the spot digit and p stay out of the count.
        if (cell[0] == u'b') ++bosses;
        else slides += static_cast<int>(std::count(cell.begin(), cell.begin() + 4, u's'));
      }
    EXPECT_EQ(slides, 1) << "level " << i + 1;
    EXPECT_EQ(bosses, 1) << "level " << i + 1;
  }
}

}  // namespace
