/*
 * Checks random picks by feeding them scripted draws, so each result can be worked out by hand. A
 * test pushes values between 0 and 1, calls a pick, and often confirms that nothing remains, which
 * fixes both the result and the number of draws used. That count matters because an extra or
 * missing draw would shift the picks that follow it. One test uses seeded engine randomness
 * instead, to try several draw orders.
 */
#include "toolkit/values/random_picks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/text.hpp"

namespace Velmor {
ENG_ENUM(PickKind, A, B, C);
}

namespace {

using namespace Velmor;

class RndTest : public ::testing::Test {
 protected:
  eng::ScriptedRandom script;
  // Declared after script because it refers to it: members are destroyed in reverse order, so the
  // scope ends while the script still exists.
  eng::ScopedRandomSource scope{script};
};

TEST_F(RndTest, RangesAndIndexPicks) {
  // One draw for each of the six calls below. The int range leaves out its upper bound (0.999
  // gives 9), the float range includes it (1.0 gives 10), and RngIn includes both ends: 2 +
  // floor(0.6 * 2) = 3.
  script.Push({0.999f, 1.0f, 0.0f, 0.6f, 0.1f, 0.9f});
  EXPECT_EQ(Rnd::Rng(0, 10), 9);
  EXPECT_EQ(Rnd::Rng(0.0f, 10.0f), 10.0f);
  EXPECT_EQ(Rnd::I1(), -1);
  EXPECT_EQ(Rnd::RngIn(2, 3), 3);
  EXPECT_EQ(Rnd::Sign(), -1);
  EXPECT_TRUE(Rnd::P(0.95f));
  // Ranges with a single outcome still use up a draw, which makes eight together with the six
  // above.
  script.Push({0.99f, 0.99f});
  EXPECT_EQ(Rnd::RngIn(2, 2), 2);
  EXPECT_EQ(Rnd::N(0), 0);
  EXPECT_EQ(Rnd::Idx(5, 1), 0);  // without a draw
  EXPECT_EQ(script.Draws(), 8u);

  struct Case {
    int i, n;
    std::initializer_list<float> draws;
    int expected;
  };
  // Idx draws again while it hits the excluded index. For -1 of 2 the last index is excluded, so
  // 0.9 (index 1) is refused and 0.1 gives 0. An index of 7 in 3 excludes nothing, and 0.5 gives 1
  // at once.
  const Case cases[] = {{-1, 2, {0.9f, 0.1f}, 0}, {0, 2, {0.1f, 0.2f, 0.7f}, 1}, {7, 3, {0.5f}, 1}};
  for (const Case& c : cases) {
    script.Push(c.draws);
    EXPECT_EQ(Rnd::Idx(c.i, c.n), c.expected) << c.i << " of " << c.n;
    EXPECT_EQ(script.Remaining(), 0u);
  }
}

TEST_F(RndTest, ScalarsFlagsAndChoicesOfOneDraw) {
  struct Case {
    const char* name;
    float draw;
    // Held as a function so that the pick runs after its draw has been pushed, not while the table
    // is built.
    std::function<float()> pick;
    float expected;
  };
  const Case cases[] = {
      {"F1 at 0", 0.0f, [] { return Rnd::F1(); }, -1.0f},
      {"F1 at 0.75", 0.75f, [] { return Rnd::F1(); }, 0.5f},
      {"F1 at 1", 1.0f, [] { return Rnd::F1(); }, 1.0f},
      {"Ang at 0.25", 0.25f, [] { return Rnd::Ang(); }, 90.0f},
      {"Ang at 1", 1.0f, [] { return Rnd::Ang(); }, 360.0f},
      {"I at 0.49", 0.49f, [] { return static_cast<float>(Rnd::I()); }, 0.0f},
      {"I at 0.5", 0.5f, [] { return static_cast<float>(Rnd::I()); }, 1.0f},
      {"I at 1", 1.0f, [] { return static_cast<float>(Rnd::I()); }, 1.0f},
      {"B at 0.49", 0.49f, [] { return Rnd::B() ? 1.0f : 0.0f; }, 1.0f},
      {"B at 0.5", 0.5f, [] { return Rnd::B() ? 1.0f : 0.0f; }, 0.0f},
      {"Select at 0.49", 0.49f, [] { return Rnd::Select(3.0f, 4.0f); }, 3.0f},
      {"Select at 0.5", 0.5f, [] { return Rnd::Select(3.0f, 4.0f); }, 4.0f},
      {"Select(0.2) at 0.19", 0.19f, [] { return Rnd::Select(0.2f, 3.0f, 4.0f); }, 3.0f},
      {"Select(0.2) at 0.2", 0.2f, [] { return Rnd::Select(0.2f, 3.0f, 4.0f); }, 4.0f},
      {"Select(0.9) at 0.5", 0.5f, [] { return Rnd::Select(0.9f, 3.0f, 4.0f); }, 3.0f},
  };
  for (const Case& c : cases) {
    script.Push(c.draw);
    EXPECT_FLOAT_EQ(c.pick(), c.expected) << c.name;
    EXPECT_EQ(script.Remaining(), 0u) << c.name;
  }
  script.Push(0.9f);
  EXPECT_EQ(Rnd::Select(eng::String(u"a"), eng::String(u"b")), u"b");
}

TEST_F(RndTest, WeightedPick) {
  using Weighted = std::vector<std::pair<char, float>>;
  struct Case {
    Weighted items;
    float draw;
    char expected;
  };
  // The draw is scaled by the total weight and the upper bound of an item is inclusive: 0.25 * 4 =
  // 1 is still x, 0.26 * 4 = 1.04 is y. A draw of exactly 0 therefore lands on a first item of
  // weight 0, while a total of 0 gives the last item.
  const Case cases[] = {{{{'x', 1}, {'y', 3}}, 0.25f, 'x'}, {{{'x', 1}, {'y', 3}}, 0.26f, 'y'},
                        {{{'x', 0}, {'y', 0}}, 0.0f, 'y'},  {{{'x', 0}, {'y', 1}}, 0.0f, 'x'},
                        {{{'x', 1}, {'y', 1}}, 1.0f, 'y'}};
  for (const Case& c : cases) {
    script.Push(c.draw);
    EXPECT_EQ(Rnd::Arr(c.items), c.expected) << c.draw;
  }
  EXPECT_EQ(Rnd::Arr(Weighted{}), char{});
  EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(RndTest, ExclusivePicks) {
  const std::vector<char> ab{'a', 'b'};
  // Draws 0.0 and 0.2 both hit the excluded 'a' and are repeated; 0.7 gives 'b'.
  script.Push({0.0f, 0.2f, 0.7f});
  EXPECT_EQ(Rnd::ListE('a', ab), 'b');
  // With no other item to find, redrawing would never end, so this throws. An empty list throws a
  // different error.
  EXPECT_THROW(Rnd::ListE('a', std::vector<char>{'a', 'a'}), eng::ArgumentError);
  EXPECT_THROW(Rnd::ArrE('a', std::vector<char>{}), eng::ArgumentOutOfRange);

  EXPECT_TRUE(Rnd::List(0, ab).empty());
  EXPECT_TRUE(Rnd::List(-2, ab).empty());
  script.Push({0.9f, 0.9f, 0.1f});
  // Picks are distinct by value and keep the order drawn: 'b', a refused second 'b', then 'a'.
  EXPECT_EQ(Rnd::List(2, std::vector<char>{'a', 'a', 'b'}), (std::vector<char>{'b', 'a'}));
  script.Push({0.9f, 0.9f, 0.1f});
  // Asking for more items than the list holds allows repeats, so the second 'b' is kept.
  EXPECT_EQ(Rnd::List(3, ab), (std::vector<char>{'b', 'b', 'a'}));
  // Too few distinct items: all of them, instead of drawing forever.
  script.Push({0.1f, 0.2f, 0.9f});
  EXPECT_EQ(Rnd::List(3, std::vector<char>{'a', 'a', 'a', 'b'}), (std::vector<char>{'a', 'b'}));
  EXPECT_EQ(script.Remaining(), 0u);
}

TEST(RndManyPicks, ApproximatelyEqualItemsEndForEverySeed) {
  // Each neighbour is within 1e-5 of the next, the ends are not: no draw order may leave the picking stuck.
  const std::vector<eng::Vector3> chain{{0, 0, 0}, {6e-6f, 0, 0}, {1.2e-5f, 0, 0}};
  for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    eng::Random::InitState(seed);
    const auto picks = Rnd::List(2, chain);
    ASSERT_FALSE(picks.empty()) << "seed " << seed;
    for (std::size_t i = 0; i < picks.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(picks[i] == picks[j]) << "seed " << seed;
    // Picking the middle item first leaves nothing unlike it, so one pick is a valid end. A short
    // result is accepted only if each item equals some pick.
    for (const eng::Vector3& item : chain)
      EXPECT_TRUE(picks.size() == 2 || std::any_of(picks.begin(), picks.end(), [&](auto p) { return p == item; }))
          << "an item unlike every pick was left out, seed " << seed;
  }
}

TEST_F(RndTest, ManyPicksGiveUpDrawingAfterALongRunOfRepeats) {
  // A source that keeps drawing item 0: after 64 draws per item the first unpicked item is taken.
  for (int k = 0; k < 1 + 64 * 3; ++k) script.Push(0.0f);
  EXPECT_EQ(Rnd::List(2, std::vector<char>{'a', 'a', 'b'}), (std::vector<char>{'a', 'b'}));
  EXPECT_EQ(script.Remaining(), 0u);
  // The first pick, 191 repeats, then a hit on draw 192, the last allowed for three items. Giving
  // up would also return 'b', so the check on remaining draws tells the two apart.
  script.Push(0.0f);
  for (int k = 0; k < 64 * 3 - 1; ++k) script.Push(0.1f);
  script.Push(0.9f);
  EXPECT_EQ(Rnd::List(2, std::vector<char>{'a', 'a', 'b'}), (std::vector<char>{'a', 'b'}));
  EXPECT_EQ(script.Remaining(), 0u) << "the last draw before giving up still counts";
}

TEST_F(RndTest, GeometryAndColoursDrawInOrder) {
  // Axes draw in the order x, y, z. The corners are sorted on each axis: y runs from 2 to 5
  // although 5 is given first, so a draw of 1 gives 5.
  script.Push({0.0f, 1.0f, 0.5f});
  const eng::Vector3 p = Rnd::Pos({1, 5, 0}, {3, 2, 0});
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(p, {1, 5, 0}));
  // The box extends half the size to each side of the centre: x is 0 + 0.25 * 2 = 0.5, and z is -1
  // + 0.5 * 8 = 3.
  script.Push({0.25f, 0.75f, 0.5f});
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(Rnd::CenSz({1, 2, 3}, {2, 4, 8}), {0.5f, 3, 3}));
  script.Push({0.2f, 0.4f, 0.6f});
  EXPECT_TRUE(eng::Color::ExactlyEqual(Rnd::C(), {0.2f, 0.4f, 0.6f, 1}));
  // Pure red comes from the first three draws; the fourth is used up while alpha stays 1.
  script.Push({0.0f, 1.0f, 1.0f, 0.3f});
  EXPECT_TRUE(eng::Color::ExactlyEqual(Rnd::Ca(), {1, 0, 0, 1}));
  script.Push({0.5f, 0.5f});
  EXPECT_FLOAT_EQ(Rnd::OnUnitCircle().magnitude(), 1.0f);
  // Two zero draws give the zero vector, so a caller cannot count on length 1 for all draws.
  script.Push({0.0f, 0.0f});
  EXPECT_TRUE(eng::Vector2::ExactlyEqual(Rnd::OnUnitCircle(), {0, 0}));
  script.Push(0.25f);
  EXPECT_TRUE(Rnd::Ry() == eng::Quaternion::Euler(0, 90, 0));
  // 0.7 * 3 = 2.1 selects the third value.
  script.Push(0.7f);
  EXPECT_EQ(Rnd::Enum<PickKind>(), PickKind::C);
  EXPECT_EQ(script.Remaining(), 0u);
}

}  // namespace
