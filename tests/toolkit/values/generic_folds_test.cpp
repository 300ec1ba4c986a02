/*
 * Checks folds over a sequence, single arithmetic operations and small list builders. One fold
 * carries an accumulator along, another combines the results of neighbouring pairs, and a third
 * shrinks the sequence row by row to one value. Call counters in the lambdas show how often the
 * function runs, which the result alone would not tell. Empty and one-item inputs are covered
 * because there is no pair to work on there.
 */
#include "toolkit/values/generic_folds.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/data/generic_lists.hpp"

namespace {

using namespace Velmor;

TEST(GenericFolds, FoldStartsAtTheFirstItem) {
  int calls = 0;
  auto add = [&calls](eng::Vector3 a, eng::Vector3 b) {
    ++calls;
    return a + b;
  };
  const std::vector<eng::Vector3> one{{1, 2, 3}};
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(Gen::F1(add, one), {1, 2, 3}));
  // A single item is returned as it is, without a call to the function.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(Gen::F1(add, std::vector<eng::Vector3>{}), {0, 0, 0}));
  // The accumulator comes first: ((8 - 2) - 3).
  const int values[] = {8, 2, 3};
  EXPECT_EQ(Gen::F1([](int a, int b) { return a - b; }, values), 3);
}

TEST(GenericFolds, PairSumAndOperationFold) {
  // The function returns a float for two vectors, so neighbouring pairs are summed: 5 from (0, 0)
  // to (3, 4), then 4 to (3, 0), giving 9.
  const std::vector<eng::Vector2> points{{0, 0}, {3, 4}, {3, 0}};
  auto distance = [](eng::Vector2 a, eng::Vector2 b) { return eng::Vector2::Distance(a, b); };
  EXPECT_FLOAT_EQ(Gen::F1(distance, points), 9.0f);
  EXPECT_FLOAT_EQ(Gen::F1(distance, std::vector<eng::Vector2>{{1, 1}}), 0.0f);
  // Summed left to right in floats: each later step of 1 is lost against 1e8 (the float step there is 8),
  // where a double sum would give 1e8 + 8.
  const std::vector<eng::Vector2> farThenUpAndDown{{0, 0}, {1e8f, 0}, {1e8f, 1}, {1e8f, 0}, {1e8f, 1}, {1e8f, 0},
                                                   {1e8f, 1}, {1e8f, 0}, {1e8f, 1}, {1e8f, 0}};
  EXPECT_EQ(Gen::F1(distance, farThenUpAndDown), 1e8f);

  const std::vector<int> items{1, 2, 4};
  auto product = [](int a, int b) { return a * b; };
  // The pair results are 2 and 8, folded from a start of 0. Sub therefore gives 0 - 2 - 8 = -10,
  // and Mul stays 0.
  EXPECT_EQ(Gen::F1(product, OpTp::Add, items), 2 + 8);
  EXPECT_EQ(Gen::F1(product, OpTp::Sub, items), -10);
  EXPECT_EQ(Gen::F1(product, OpTp::Mul, items), 0);
  EXPECT_EQ(Gen::F1(product, OpTp::Add, std::vector<int>{5}), 0);
}

TEST(GenericFolds, TriangularReductionLeavesTheInput) {
  int calls = 0;
  const std::vector<float> values{0, 10, 20};
  auto lerp = [&calls](float a, float b) {
    ++calls;
    return a + (b - a) * 0.5f;
  };
  // Each pass replaces neighbours by their midpoint: 0, 10, 20 becomes 5, 15 and then 10. Three
  // items take 2 + 1 = 3 calls, so the cost grows with the square of the length.
  EXPECT_FLOAT_EQ(Gen::F2(lerp, values), 10.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(values, (std::vector<float>{0, 10, 20}));
  EXPECT_FLOAT_EQ(Gen::F2(lerp, std::vector<float>{}), 0.0f);
  EXPECT_FLOAT_EQ(Gen::F2(lerp, std::vector<float>{4}), 4.0f);
}

TEST(GenericFolds, Op) {
  EXPECT_EQ(Gen::Op(6, 3, OpTp::Div), 2);
  // The value 7 divides just as Div does, rather than being rejected.
  EXPECT_EQ(Gen::Op(6, 3, static_cast<OpTp>(7)), 2);
  // Integer addition must wrap here, although plain signed overflow is undefined in C++.
  EXPECT_EQ(Gen::Op(INT_MAX, 1, OpTp::Add), INT_MIN);
  EXPECT_FLOAT_EQ(Gen::Op(1.0f, 4.0f, OpTp::Div), 0.25f);
  EXPECT_THROW(Gen::Op(1, 0, OpTp::Div), eng::DivideByZero);
  // The quotient 2147483648 is one more than an int holds, so this throws as division by zero
  // does.
  EXPECT_THROW(Gen::Op(INT_MIN, -1, OpTp::Div), eng::Overflow);
}

TEST(GenericLists, ListFListNSum) {
  const std::vector<eng::Vector2> points{{1, 2}, {3, 4}};
  const auto doubled = ExtGen::ListF(points, [](eng::Vector2 p) { return p * 2.0f; });
  ASSERT_EQ(doubled.size(), 2u);
  EXPECT_TRUE(eng::Vector2::ExactlyEqual(doubled[1], {6, 8}));
  EXPECT_TRUE(ExtGen::ListN(eng::Vector2(1, 1), 0).empty());
  EXPECT_TRUE(ExtGen::ListN(eng::Vector2(1, 1), -3).empty());
  // The copies are of the pointer, so the three entries share one vector and a push through the
  // first is seen through the last.
  const auto shared = std::make_shared<std::vector<int>>();
  const auto same = ExtGen::ListN(shared, 3);
  ASSERT_EQ(same.size(), 3u);
  same[0]->push_back(5);
  EXPECT_EQ(same[2]->size(), 1u);
  EXPECT_EQ(ExtGen::Sum(std::vector<int>{2, 3, 4}), 9);
  EXPECT_EQ(ExtGen::Sum(std::vector<int>{}), 0);
}

}  // namespace
