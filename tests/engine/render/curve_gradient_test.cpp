/*
 * Checks the value sources that particle effects draw on: curves over time, colour gradients,
 * values that range between two limits, and bursts. Each test evaluates small hand-made inputs
 * whose results can be worked out on paper, including times outside the keyed range and inputs
 * that must be refused. No engine or scene is needed, so these are plain tests without the render
 * fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/errors/error_kinds.hpp"
#include "engine/render/animation_curve.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/min_max_curve.hpp"
#include "engine/render/particle_burst.hpp"

namespace eng {
namespace {

TEST(AnimationCurve, HermiteSegmentsThroughKnownKeys) {
  struct Case {
    AnimationCurve curve;
    float time;
    float expected;
  };
  // A key takes time, value, incoming tangent and outgoing tangent. The segment from 0 to 2
  // therefore leaves with slope 2 and arrives with slope -1, and each tangent is scaled by the
  // segment length 2.
  const AnimationCurve sloped({Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(2.0f, 1.0f, -1.0f, 0.0f)});
  // The last three rows are the edge cases: an empty curve gives 0, a single key holds its value
  // at all times, and an infinite outgoing tangent makes a step that keeps 3 until the next key.
  const Case cases[] = {
      {AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 1.0f},
      {AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f), 0.5f, 0.5f},
      {AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f), 0.25f, 0.84375f},  // 1 - (3s^2 - 2s^3)
      // h00 0.5 * 0 + h10 0.125 * 2 * 2 + h01 0.5 * 1 + h11 -0.125 * 2 * -1 = 1.25
      {sloped, 1.0f, 1.25f},
      {sloped, -3.0f, 0.0f},  // clamped before
      {sloped, 9.0f, 1.0f},   // clamped after
      {AnimationCurve(), 0.3f, 0.0f},
      {AnimationCurve({Keyframe(1.0f, 7.0f)}), -5.0f, 7.0f},
      {AnimationCurve({Keyframe(0.0f, 3.0f, 0.0f, std::numeric_limits<float>::infinity()), Keyframe(1.0f, 5.0f)}),
       0.9f, 3.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(AnimationCurve, WrapModes) {
  auto curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Loop restarts after the end, so 1.25 reads as 0.25. PingPong mirrors before the start: -0.25
  // reads as 0.25, and -1.25 folds back at 1 to give 0.75.
  curve.postWrapMode = WrapMode::Loop;
  curve.preWrapMode = WrapMode::PingPong;
  EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(-0.25f), 0.25f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(-1.25f), 0.75f, 1e-5f);
}

TEST(AnimationCurve, KeysStayOrdered) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 0);
  // AddKey returns the index where the key landed. Time 0 sorts before the existing key, so the
  // answer is 0 again; a time already taken gives -1.
  EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
  EXPECT_EQ(curve.AddKey(1.0f, 5.0f), -1);
  curve.SetKeys({Keyframe(2.0f, 2.0f), Keyframe(-1.0f, 0.0f)});
  EXPECT_EQ(curve.Keys().front().time, -1.0f);
}

TEST(Gradient, BlendAndFixedModes) {
  Gradient gradient;
  // Colour keys and alpha keys are separate lists with their own times. At 0.25 the colour is a
  // quarter of the way to blue, while alpha is halfway from 1 to its key at 0.5.
  gradient.SetKeys({{Color::red, 0.0f}, {Color::blue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
  EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0.0f, 0.25f, 0.5f));
  EXPECT_EQ(gradient.Evaluate(-1.0f), Color::red);
  EXPECT_EQ(gradient.Evaluate(2.0f), Color(0.0f, 0.0f, 1.0f, 0.0f));
  gradient.mode = GradientMode::Fixed;
  // Fixed mode takes the next key at or after the time, without blending: blue from the key at 1
  // and alpha 0 from the key at 0.5.
  EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.0f, 0.0f, 1.0f, 0.0f));
  EXPECT_EQ(gradient.Evaluate(0.0f), Color::red);
}

TEST(Gradient, SingleKeysHoldEverywhereAndDefaultIsWhite) {
  Gradient gradient;
  EXPECT_EQ(gradient.Evaluate(0.7f), Color::white);
  gradient.SetKeys({{Color::green, 0.0f}}, {{0.4f, 0.0f}});
  EXPECT_EQ(gradient.Evaluate(0.9f), Color(0.0f, 1.0f, 0.0f, 0.4f));
}

TEST(MinMaxCurve, ModesEvaluate) {
  EXPECT_EQ(MinMaxCurve(3.0f).Evaluate(0.5f, 0.2f), 3.0f);
  // The first argument is the time and the second picks a place between the limits: 2 + (6 - 2) *
  // 0.25 = 3.
  EXPECT_EQ(MinMaxCurve(2.0f, 6.0f).Evaluate(0.0f, 0.25f), 3.0f);
  EXPECT_NEAR(MinMaxCurve(2.0f, AnimationCurve::Linear(0, 0, 1, 1)).Evaluate(0.5f), 1.0f, 1e-6f);
  // The multiplier 10 applies to both curves, a constant 0 and a constant 1, so the midpoint is 10
  // * 0.5 = 5.
  const MinMaxCurve two(10.0f, AnimationCurve::Linear(0, 0, 1, 0), AnimationCurve::Linear(0, 1, 1, 1));
  EXPECT_EQ(two.mode, ParticleSystemCurveMode::TwoCurves);
  EXPECT_NEAR(two.Evaluate(0.3f, 0.5f), 5.0f, 1e-5f);
}

TEST(ParticleBurst, ProbabilityOutsideZeroToOneIsRefused) {
  ParticleBurst burst(0.5f, std::int16_t{3}, 2, 0.1f);
  EXPECT_EQ(burst.Probability(), 1.0f);
  EXPECT_EQ(burst.cycleCount, 2);
  burst.SetProbability(0.25f);
  EXPECT_EQ(burst.Probability(), 0.25f);
  burst.SetProbability(0.0f);
  burst.SetProbability(1.0f);
  // NaN compares false with everything, so a range check that only looks for values below 0 or
  // above 1 would let it through.
  for (const float bad : {-0.01f, 1.5f, std::numeric_limits<float>::quiet_NaN()})
    EXPECT_THROW(burst.SetProbability(bad), ArgumentError) << bad;
  // A refused value leaves the last accepted one in place.
  EXPECT_EQ(burst.Probability(), 1.0f);
  try {
    burst.SetProbability(2.0f);
  } catch (const ArgumentError& error) {
    EXPECT_NE(std::string(error.what()).find('2'), std::string::npos);
  }
}

}  // namespace
}  // namespace eng
