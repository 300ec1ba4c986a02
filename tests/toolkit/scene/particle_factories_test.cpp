#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/scene/gradient_factories.hpp"
#include "toolkit/scene/particle_constants.hpp"
#include "toolkit/scene/particle_factories.hpp"

namespace {

using namespace Velmor;
using eng::Color;
using eng::ParticleSystemCurveMode;
using eng::ParticleSystemGradientMode;

void ExpectBurst(const eng::ParticleBurst& b, float t, float minCnt, float maxCnt, int cycles, float interval,
                 float p) {
  EXPECT_FLOAT_EQ(b.time, t);
  EXPECT_FLOAT_EQ(b.count.Evaluate(0, 0), minCnt);
  EXPECT_FLOAT_EQ(b.count.Evaluate(0, 1), maxCnt);
  EXPECT_EQ(b.cycleCount, cycles);
  EXPECT_FLOAT_EQ(b.repeatInterval, interval);
  EXPECT_FLOAT_EQ(b.Probability(), p);
}

TEST(ParticleFactoriesTest, BurstForms) {
  const auto one = Ps::B(0.5f, 7);
  EXPECT_EQ(one.count.mode, ParticleSystemCurveMode::Constant);
  ExpectBurst(one, 0.5f, 7, 7, 1, 0, 1);
  const auto range = Ps::B(1.0f, 2, 5);
  EXPECT_EQ(range.count.mode, ParticleSystemCurveMode::TwoConstants);
  ExpectBurst(range, 1.0f, 2, 5, 1, 0, 1);
  ExpectBurst(Ps::B(0, Ps::Mmc(3.0f)), 0, 3, 3, 1, 0, 1);
  ExpectBurst(Ps::B(0, Ps::Mmc(1.0f, 4.0f), 3, 0.2f), 0, 1, 4, 3, 0.2f, 1);
  ExpectBurst(Ps::B(0, 2, 6, 4, 0.5f), 0, 2, 6, 4, 0.5f, 1);
  const auto cycled = Ps::B(0.1f, 32767, 2, 1.0f);
  EXPECT_EQ(cycled.count.mode, ParticleSystemCurveMode::Constant);
  ExpectBurst(cycled, 0.1f, 32767, 32767, 2, 1.0f, 1);
  ExpectBurst(Ps::Bp(0.1f, 9, 2, 1.0f, 0.25f), 0.1f, 9, 9, 2, 1.0f, 0.25f);
}

TEST(ParticleFactoriesTest, BurstProbabilityOutsideZeroToOneFails) {
  EXPECT_NO_THROW(Ps::Bp(0, 1, 1, 0, 0.0f));
  EXPECT_NO_THROW(Ps::Bp(0, 1, 1, 0, 1.0f));
  for (const float p : {-0.1f, 1.5f, std::numeric_limits<float>::quiet_NaN()}) {
    try {
      Ps::Bp(0, 1, 1, 0, p);
      ADD_FAILURE() << "accepted " << p;
    } catch (const eng::ArgumentError& e) {
      EXPECT_NE(std::string(e.what()).find(std::isnan(p) ? "nan" : std::to_string(p)), std::string::npos) << e.what();
    }
  }
}

TEST(ParticleFactoriesTest, CurveAndGradientModes) {
  const auto ac = eng::AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_EQ(Ps::Mmc(2.0f).mode, Ps::CrvMdCnst);
  EXPECT_EQ(Ps::Mmc(1.0f, 3.0f).mode, Ps::CrvMd2Cnst);
  const auto curve = Ps::Mmc(4.0f, ac);
  EXPECT_EQ(curve.mode, Ps::CrvMdCrv);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
  EXPECT_EQ(Ps::Mmc(2.0f, ac, ac).mode, Ps::CrvMd2Crv);

  const auto g = G::C({G::Ck(Color::red, 0)}, {G::Ak(0.5f, 0)});
  EXPECT_EQ(Ps::Mmg(Color::red).mode, Ps::GMdC);
  EXPECT_EQ(Ps::Mmg(g).mode, Ps::GMdG);
  EXPECT_EQ(Ps::Mmg(Color::red, Color::blue).mode, Ps::GMd2C);
  EXPECT_EQ(Ps::Mmg(g, g).mode, Ps::GMd2G);
}

TEST(ParticleFactoriesTest, GradientHoldsExactlyTheKeysGiven) {
  const auto flat = G::C({G::Ck(Color::red, 0)}, {G::Ak(0.5f, 0)});
  EXPECT_EQ(flat.mode, eng::GradientMode::Blend);
  for (const float t : {0.0f, 0.3f, 1.0f}) EXPECT_EQ(flat.Evaluate(t), Color(1, 0, 0, 0.5f));

  const auto fixed = G::C({G::Ck(Color::blue, 1), G::Ck(Color::red, 0.2f)}, {}, eng::GradientMode::Fixed);
  EXPECT_EQ(fixed.mode, eng::GradientMode::Fixed);
  ASSERT_EQ(fixed.ColorKeys().size(), 2u);
  EXPECT_FLOAT_EQ(fixed.ColorKeys()[0].time, 1.0f);  // not sorted
  EXPECT_TRUE(fixed.AlphaKeys().empty());
}

TEST(ParticleFactoriesTest, ConstantsCarryTheEngineValues) {
  const std::pair<int, int> cases[] = {
      {static_cast<int>(Ps::ShpTpCone), 4},           {static_cast<int>(Ps::SimSpcWor), 1},
      {static_cast<int>(Ps::SubEmPrpInhEverything), 31}, {static_cast<int>(Ps::SubEmPrpInhDur), 16},
      {static_cast<int>(Ps::SubEmPrpInhNothing), 0},  {static_cast<int>(Ps::VerStmMshIdx), 45},
      {static_cast<int>(Ps::ShpTpSprRen), 20},        {static_cast<int>(Ps::GMdRndC), 4},
      {static_cast<int>(Ps::RenMdNone), 5},           {static_cast<int>(Ps::TrgEvtTpExit), 3},
      {static_cast<int>(Ps::ColQltLow), 2},           {static_cast<int>(Ps::AnimTmMdFPS), 2},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(value, expected);
}

}  // namespace
