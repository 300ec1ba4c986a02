/*
 * Tests the global Random facade and the generator behind it, in three ways. Seeded runs check
 * that a seed or a saved state replays the same sequence and that ranges hold over many draws.
 * Pinned integers fix the generator's raw output. Scripted sources replace the generator with a
 * short list of chosen values, so the exact result and the number of draws of a call can be
 * checked. Because the source is global, the fixture saves its state before a test and puts both
 * source and state back afterwards.
 */
#include "engine/math/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include <cmath>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "math_test_util.hpp"

namespace {

using namespace eng;
using mathtest::Near;

// Every test leaves the global source as it found it.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = Random::GetState(); }
  // Some tests install a ScriptedRandom that lives on their own stack. It is gone by the time this
  // runs, even after an early failure, so the global source must not keep pointing at it.
  void TearDown() override {
    Random::ResetSource();
    Random::SetState(saved_);
  }
  XoshiroRandom::State saved_{};
};

std::vector<float> Draw(int n) {
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.push_back(Random::Value());
  return v;
}

TEST_F(RandomTest, SameSeedSameSequence) {
  Random::InitState(1234);
  const auto a = Draw(200);
  // The integer draw after the 200 floats shows that both runs also end at the same place in the
  // sequence.
  const int ia = Random::Range(0, 1000);
  Random::InitState(1234);
  const auto b = Draw(200);
  const int ib = Random::Range(0, 1000);
  EXPECT_EQ(a, b);
  EXPECT_EQ(ia, ib);
  Random::InitState(1235);
  EXPECT_NE(Draw(200), a);
}

TEST_F(RandomTest, KnownFirstValuesForSeedZero) {
  // Pins the generator: xoshiro128** seeded by splitmix32 from 0; changing it changes every replay.
  // Reference values computed independently from the published algorithms.
  XoshiroRandom g{0};
  EXPECT_EQ(g.NextUInt(), 0xe308dc58u);
  EXPECT_EQ(g.NextUInt(), 0x4392d0e4u);
  EXPECT_EQ(g.NextUInt(), 0x03318f97u);
  EXPECT_EQ(g.NextUInt(), 0xac593a63u);
  XoshiroRandom h{1234};
  EXPECT_EQ(h.NextUInt(), 0x72e540b5u);
  EXPECT_EQ(h.NextUInt(), 0xa592bd05u);
  // Values are the top 24 bits over 2^24 - 1.
  XoshiroRandom v{0};
  // Here 0xe308dc58 >> 8 is 14878940, giving about 0.8869. Dividing by 2^24 - 1 lets the largest
  // 24-bit value come out as exactly 1.
  EXPECT_EQ(v.NextValue(), static_cast<float>(0xe308dc58u >> 8) / 16777215.0f);
  XoshiroRandom seeded{42};
  const auto state = seeded.GetState();
  const std::uint32_t first = seeded.NextUInt();
  seeded.SetState(state);
  EXPECT_EQ(seeded.NextUInt(), first);
}

TEST_F(RandomTest, StateSaveRestore) {
  Random::InitState(7);
  // Three draws move the generator away from its seed, so the test covers a state taken in
  // mid-sequence.
  Draw(3);
  const auto s = Random::GetState();
  const auto a = Draw(10);
  Random::SetState(s);
  EXPECT_EQ(Draw(10), a);
}

TEST_F(RandomTest, RangesStayInBounds) {
  Random::InitState(99);
  // Integer ranges exclude max, so 9 is the highest result of Range(0, 10). Seeing it shows that
  // the top value is not lost to rounding.
  bool sawTop = false;
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float f = Random::Range(-2.0f, 3.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 3.0f);
    const int k = Random::Range(0, 10);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 10);
    sawTop = sawTop || k == 9;
  }
  EXPECT_TRUE(sawTop);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  // The span here is 2^32 - 1, which does not fit in an int.
  const int wide = Random::Range(INT_MIN, INT_MAX);
  EXPECT_LT(wide, INT_MAX);
}

TEST_F(RandomTest, ScriptedSourceAndDrawOrder) {
  ScriptedRandom s{0.25f, 1.0f, 0.0f, 1.0f, 0.5f};
  Random::SetSource(s);
  EXPECT_EQ(Random::Value(), 0.25f);
  EXPECT_EQ(Random::Range(2.0f, 4.0f), 4.0f);  // u == 1 gives max exactly
  EXPECT_EQ(Random::Range(3, 7), 3);           // u == 0 gives min
  EXPECT_EQ(Random::Range(3, 7), 6);           // u == 1 gives max - 1
  EXPECT_EQ(Random::Range(0, 10), 5);
  EXPECT_EQ(s.Draws(), 5u);
  // The script is already used up, so a draw here would throw as the Value call below does.
  EXPECT_EQ(Random::Range(4, 4), 4);  // an empty range draws nothing
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_THROW(Random::Value(), InvalidOperation);
  Random::ResetSource();
  EXPECT_NO_THROW(Random::Value());
}

TEST_F(RandomTest, ScriptedGeometry) {
  ScriptedRandom s;
  {
    // The guard installs s only until this block closes; s is declared outside it and so outlives
    // it.
    ScopedRandomSource guard{s};
    s.Push({0.25f, 1.0f});  // InsideUnitCircle: angle 90 degrees, radius 1
    EXPECT_TRUE(Near(Random::InsideUnitCircle(), {0, 1}));
    s.Push({1.0f, 0.0f});  // OnUnitSphere: z = 1
    EXPECT_TRUE(Near(Random::OnUnitSphere(), {0, 0, 1}));
    s.Push({0.5f, 0.0f, 0.125f});  // InsideUnitSphere: z = 0, angle 0, radius cbrt(1/8)
    EXPECT_TRUE(Near(Random::InsideUnitSphere(), {0.5f, 0, 0}));
    s.Push({0.0f, 0.0f, 0.25f});  // RotationUniform: (0, 1, 0, 0), a half turn about y
    EXPECT_TRUE(mathtest::SameRotation(Random::RotationUniform(), Quaternion::Euler(0, 180, 0)));
    // Two draws each for the circle and the sphere surface, three each for the sphere volume and
    // the rotation. A change in these counts would shift later values in a seeded sequence.
    EXPECT_EQ(s.Draws(), 10u);
  }
  EXPECT_EQ(&Random::Source(), &Random::Source());
  EXPECT_NO_THROW(Random::Value());  // back on the built-in source
}

TEST_F(RandomTest, GeometryDistributions) {
  Random::InitState(5);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_LE(Random::InsideUnitCircle().magnitude(), 1.0f + 1e-5f);
    ASSERT_NEAR(Random::OnUnitSphere().magnitude(), 1.0f, 1e-5f);
    ASSERT_LE(Random::InsideUnitSphere().magnitude(), 1.0f + 1e-5f);
    const Quaternion q = Random::RotationUniform();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
}

}  // namespace
