/*
 * Checks the ExtList and ExtArr helpers on vectors: index lookups past the ends, edits,
 * sub-ranges, random picks, text lists, nearest items and shuffling. ExtList edits the list it is
 * given and returns it, while ExtArr::Add1 and ExtArr::DisSort return new vectors; Shuffle works
 * in place in both. The random tests install a ScriptedRandom, so the queued fractions decide each
 * draw and the expected picks can be worked out by hand.
 */
#include "toolkit/data/array_ops.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/random.hpp"
#include "engine/render/mesh_holder.hpp"

namespace {

using namespace Velmor;
using eng::Vector3;

TEST(ListOpsTest, IndexingModes) {
  const std::vector<int> a{10, 11, 12, 13};
  struct Case {
    // The rows are compared on one shared line, so the label is what identifies a failing one.
    const char* label;
    int got, expected;
  };
  // With four items, wrapping turns -1 into 3 and 5 into 1, and clamping turns 9 into 3 and -3
  // into 0. Bouncing does not repeat the end items, so its period is 6: index 4 gives 2, 5 gives 1
  // and 6 gives 0.
  const Case cases[] = {
      {"RepIdx -1", ExtList::RepIdx(a, -1), 13},
      {"RepIdx 5", ExtList::RepIdx(a, 5), 11},
      {"CIdx 9", ExtList::CIdx(a, 9), 13},
      {"CIdx -3", ExtList::CIdx(a, -3), 10},
      {"PingPongIdx 4", ExtList::PingPongIdx(a, 4), 12},
      {"PingPongIdx 6", ExtList::PingPongIdx(a, 6), 10},
      {"RepIdx PingPong 5", ExtList::RepIdx(a, 5, RepTp::PingPong), 11},
      {"RepCIdx clamp", ExtList::RepCIdx(a, 7, false), 13},
      {"RepPingPongIdx wrap 4", ExtList::RepPingPongIdx(a, 4, true), 10},
      {"RepPingPongIdx bounce 4", ExtList::RepPingPongIdx(a, 4, false), 12},
      {"PingPongCIdx bounce -1", ExtList::PingPongCIdx(a, -1, true), 11},
      {"PingPongCIdx clamp -1", ExtList::PingPongCIdx(a, -1, false), 10},
      {"PingPongCIdx bounce 4", ExtArr::PingPongCIdx(a, 4, true), 12},
      {"PingPongCIdx clamp 4", ExtArr::PingPongCIdx(a, 4, false), 13},
      {"Last", ExtList::Last(a), 13},
      {"Last 1", ExtList::Last(a, 1), 12},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.label;
  const std::vector<int> empty;
  // An empty list has no index to wrap or clamp to, so the call throws.
  EXPECT_THROW(ExtList::RepIdx(empty, 0), eng::ArgumentOutOfRange);
  EXPECT_THROW(ExtList::CIdx(empty, 0), eng::ArgumentOutOfRange);
  // The offset counts back from the last item, so four items allow 0 to 3.
  EXPECT_THROW(ExtList::Last(a, 4), eng::ArgumentOutOfRange);
}

TEST(ListOpsTest, InPlaceListsAndCopyingArrays) {
  std::vector<int> list{1, 2, 3, 2};
  // Equal addresses prove that the list itself comes back, which is what allows chained calls as
  // in RmvAtLast(Add1(...)). Only the first 2 is removed.
  EXPECT_EQ(&ExtList::Rmv(list, 2), &list);
  EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
  // A false condition skips the append but still returns the list.
  EXPECT_EQ(&ExtList::Add(list, false, 9), &list);
  EXPECT_EQ(list.size(), 3u);
  ExtList::RmvAtLast(ExtList::Add1(list, 4));
  EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
  // Two items from position 2 would pass the end of three. The range is checked before anything is
  // removed, so the size stays 3.
  EXPECT_THROW(ExtList::RmvRng(list, 2, 2), eng::ArgumentOutOfRange);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(ExtList::RngLast(list, 2), (std::vector<int>{3, 2}));
  // The extreme values would overflow in a plain size - 1 - i, so the bounds have to be checked
  // before such arithmetic.
  for (int i : {INT_MIN, INT_MAX, -1, 3}) {
    EXPECT_THROW(ExtList::RmvAtLast(list, i), eng::ArgumentOutOfRange) << i;
    // RngLast takes a count, not an offset: 3 is still valid for three items, and 4 is the first
    // value too large.
    EXPECT_THROW(ExtList::RngLast(list, i == 3 ? 4 : i), eng::ArgumentOutOfRange) << i;
    EXPECT_THROW(ExtList::Last(list, i), eng::ArgumentOutOfRange) << i;
  }
  EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));

  const std::vector<int> arr{1, 2};
  EXPECT_EQ(ExtArr::Add1(arr, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(arr, (std::vector<int>{1, 2}));
}

TEST(ListOpsTest, SubRangesAndCopiesAreNewLists) {
  const std::vector<int> a{10, 11, 12, 13};
  EXPECT_EQ(ExtList::Rng(a, 2), (std::vector<int>{10, 11}));
  EXPECT_EQ(ExtArr::Rng(a, 1, 2), (std::vector<int>{11, 12}));
  // A start equal to the size is allowed when the count is zero.
  EXPECT_EQ(ExtList::Rng(a, 4, 0), std::vector<int>{});
  EXPECT_THROW(ExtList::Rng(a, 3, 2), eng::ArgumentOutOfRange);
  EXPECT_THROW(ExtList::Rng(a, 5), eng::ArgumentOutOfRange);
  EXPECT_THROW(ExtArr::Rng(a, -1, 1), eng::ArgumentOutOfRange);

  auto go = eng::SceneObject::Create(u"shared");
  const std::vector<eng::Ref<eng::SceneObject>> objects{go, nullptr};
  // The copy shares the objects and keeps the null entry, but its length is its own.
  std::vector<eng::Ref<eng::SceneObject>> copy = ExtList::Copy(objects);
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_TRUE(copy[0] == go);
  copy.pop_back();
  EXPECT_EQ(objects.size(), 2u);
}

TEST(ListOpsTest, RandomPicksAvoidAnItemOrAnIndex) {
  // Declared before the scope that refers to it, so it is destroyed after that scope.
  eng::ScriptedRandom script;
  eng::ScopedRandomSource scope(script);
  const std::vector<char> abc{'a', 'b', 'c'};
  // Each fraction times 3 gives an index: 0.0 and 0.1 both pick the excluded 'a' and are drawn
  // again, then 0.5 picks 'b'.
  script.Push({0.0f, 0.1f, 0.5f});
  EXPECT_EQ(ExtList::RndE(abc, 'a'), 'b');
  script.Push({0.9f, 0.0f});
  EXPECT_EQ(ExtArr::RndE(abc, 'c'), 'a');
  // A negative index leaves out the last item.
  script.Push({0.9f, 0.5f});
  EXPECT_EQ(ExtList::RndI(abc, -1), 'b');
  script.Push({0.99f, 0.0f});
  EXPECT_EQ(ExtArr::RndI(abc, -7), 'a');
  script.Push({0.0f, 0.0f, 0.9f});
  EXPECT_EQ(ExtList::RndI(abc, 0), 'c');
  // With one item there is no other to pick, so redrawing could never end; the item is returned
  // although it is the one left out.
  EXPECT_EQ(ExtList::RndI(std::vector<char>{'x'}, -1), 'x');
  // Nothing left over confirms the number of redraws in the cases above.
  EXPECT_EQ(script.Remaining(), 0u);
  EXPECT_THROW(ExtList::RndE(std::vector<char>{}, 'a'), eng::ArgumentOutOfRange);
}

TEST(ListOpsTest, ParseToATypeKeepsNullsAndRejectsOtherTypes) {
  auto go = eng::SceneObject::Create(u"parts");
  const eng::Ref<eng::Component> transform = go->GetTransform();
  const eng::Ref<eng::Component> holder = go->AddComponent<eng::MeshHolder>();
  const auto parsed = ExtList::Parse<eng::Transform>(std::vector<eng::Ref<eng::Component>>{transform, nullptr});
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_TRUE(parsed[0] == go->GetTransform());
  EXPECT_TRUE(parsed[1].IsNull());
  // One item of another type fails the whole call; it is not skipped or turned into null.
  EXPECT_THROW(ExtArr::Parse<eng::Transform>(std::vector<eng::Ref<eng::Component>>{transform, holder}),
               eng::TypeMismatch);
}

TEST(ListOpsTest, TextLists) {
  const std::vector<eng::String> texts{u"a b", u"", u"  "};
  // Empty texts are dropped before spaces are stripped, so "  " passes as non-empty and ends up as
  // an empty text.
  EXPECT_EQ(ExtList::RmvSpc(texts), (std::vector<eng::String>{u"ab", u""}));
  EXPECT_EQ(ExtList::RmvNull(texts).size(), 2u);
  EXPECT_EQ(ExtList::RmvSpcStr(std::vector<eng::String>{u"a b", u"c"}), u"ab, c");
  EXPECT_EQ(ExtList::Parse(std::vector<eng::String>{u"1", u"", u"22"}, [](const eng::String& s) { return s.size(); }),
            (std::vector<std::size_t>{1, 2}));

  std::vector<eng::String> logged;
  // The hook holds a reference to logged, so it has to be removed before this test returns.
  const int hook = eng::Log::AddHook([&](const eng::String& m, const eng::String&, eng::LogType) { logged.push_back(m); });
  eng::Log::SetEcho(false);
  ExtList::Print(std::vector<int>{1, 2, 3});
  ExtList::Print(std::vector<int>{1, 2}, u"-", u"<", u">");
  eng::Log::RemoveHook(hook);
  // Echo is a setting of the whole log, so it is switched back on for later tests.
  eng::Log::SetEcho(true);
  EXPECT_EQ(logged, (std::vector<eng::String>{u"1, 2, 3", u"<1-2>"}));
}

TEST(ListOpsTest, NearestItems) {
  // On a tie the first of the equal items wins.
  EXPECT_EQ(ExtList::NearIdx(std::vector<float>{5, 1, 1}, 0.0f), 1);
  EXPECT_EQ(ExtList::NearIdx(std::vector<float>{}, 0.0f), -1);
  // Texts have no distance, so even an equal item is not found, and Near falls back to the given
  // default.
  EXPECT_EQ(ExtList::NearIdx(std::vector<eng::String>{u"a"}, eng::String(u"a")), -1);
  EXPECT_EQ(ExtList::Near(std::vector<eng::String>{u"a"}, eng::String(u"a"), eng::String(u"def")), u"def");
  // Neither an infinite nor a NaN distance counts as nearest.
  EXPECT_EQ(ExtList::NearIdx(std::vector<float>{INFINITY, NAN}, 0.0f), -1);
  EXPECT_EQ(ExtList::PosNearIdx(std::vector<Vector3>{{0, 0, 9}, {0, 0, 2}}, {0, 0, 0}), 1);
  EXPECT_EQ(ExtList::PosNearIdx(std::vector<int>{1, 2}, {0, 0, 0}), -1);
  EXPECT_EQ(ExtList::PosNearIdx(std::vector<eng::Vector2>{{1, 2}}, {0, 0, 0}), -1);

  const std::vector<Vector3> points{{5, 0, 0}, {0, 0, 0}, {1, 0, 0}};
  const auto sorted = ExtArr::DisSort(points, Vector3(0, 0, 0));
  EXPECT_EQ(sorted, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {5, 0, 0}}));
  EXPECT_TRUE(Vector3::ExactlyEqual(points[0], {5, 0, 0}));

  auto far = eng::SceneObject::Create(u"far");
  auto near = eng::SceneObject::Create(u"near");
  far->GetTransform()->SetPosition({9, 0, 0});
  near->GetTransform()->SetPosition({1, 0, 0});
  const std::vector<eng::Ref<eng::Component>> components{far->GetTransform(), near->GetTransform()};
  EXPECT_EQ(ExtList::PosNearIdx(components, {0, 0, 0}), 1);
  EXPECT_EQ(ExtList::NearIdx(components, components[0]), 0);
  // Tp reports the declared element type, although the object is a Transform.
  EXPECT_TRUE(ExtList::Tp(components[0]) == typeid(eng::Component));
  // A null entry makes the result -1 even though a valid object follows it.
  EXPECT_EQ(ExtList::PosNearIdx(std::vector<eng::Ref<eng::SceneObject>>{nullptr, near}, {0, 0, 0}), -1);
}

TEST(ListOpsTest, ShuffleSwapsEachPositionWithADrawnOne) {
  eng::ScriptedRandom script{0.75f, 0.0f, 0.5f, 0.99f};
  eng::ScopedRandomSource scope(script);
  std::vector<char> a{'a', 'b', 'c', 'd'};
  // The fractions times 4 give the partners 3, 0, 2 and 3: abcd becomes dbca, then bdca, and the
  // last two swaps change nothing.
  ExtList::Shuffle(a);  // swaps (0,3), (1,0), (2,2), (3,3)
  EXPECT_EQ(a, (std::vector<char>{'b', 'd', 'c', 'a'}));
  EXPECT_EQ(script.Draws(), 4u);
  std::vector<int> one{7};
  script.Push(0.3f);
  ExtArr::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  // Draws keeps counting across calls, and a one-item list still uses one draw.
  EXPECT_EQ(script.Draws(), 5u);
}

}  // namespace
