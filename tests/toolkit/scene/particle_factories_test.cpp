/*
 * Checks the factories for bursts, curves and gradients in Ps and G, and the constants that Ps
 * gives for the particle enumerations. Most factories share one name and differ in their
 * arguments, so the tests confirm which mode and which defaults each argument list leads to.
 * Further tests fix the accepted range of counts and probabilities, including the text of the
 * error. The last test compares each listed constant with its expected number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/scene/gradient_factories.hpp"
#include "toolkit/scene/particle_constants.hpp"
#include "toolkit/scene/particle_factories.hpp"

namespace {

using namespace Velmor;
using eng::Color;
using eng::ParticleSystemCurveMode;
using eng::ParticleSystemGradientMode;

// Reads the count at blend factors 0 and 1, which give the lower and upper end of a range; for a
// constant count both are the same, so callers pass it twice.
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
  // The short forms leave the rest at one cycle, interval 0 and probability 1, which the last
  // three arguments of ExpectBurst confirm.
  const auto one = Ps::B(0.5f, 7);
  EXPECT_EQ(one.count.mode, ParticleSystemCurveMode::Constant);
  ExpectBurst(one, 0.5f, 7, 7, 1, 0, 1);
  // With three arguments the third is the upper count, so the burst holds a range from 2 to 5.
  const auto range = Ps::B(1.0f, 2, 5);
  EXPECT_EQ(range.count.mode, ParticleSystemCurveMode::TwoConstants);
  ExpectBurst(range, 1.0f, 2, 5, 1, 0, 1);
  ExpectBurst(Ps::B(0, Ps::Mmc(3.0f)), 0, 3, 3, 1, 0, 1);
  ExpectBurst(Ps::B(0, Ps::Mmc(1.0f, 4.0f), 3, 0.2f), 0, 1, 4, 3, 0.2f, 1);
  ExpectBurst(Ps::B(0, 2, 6, 4, 0.5f), 0, 2, 6, 4, 0.5f, 1);
  // With four arguments the third is the cycle count and not an upper count: 32767 stays a
  // constant and is repeated over 2 cycles. The value is also the largest count allowed.
  const auto cycled = Ps::B(0.1f, 32767, 2, 1.0f);
  EXPECT_EQ(cycled.count.mode, ParticleSystemCurveMode::Constant);
  ExpectBurst(cycled, 0.1f, 32767, 32767, 2, 1.0f, 1);
  ExpectBurst(Ps::Bp(0.1f, 9, 2, 1.0f, 0.25f), 0.1f, 9, 9, 2, 1.0f, 0.25f);
}

// Counts are 16-bit signed: one outside -32768 .. 32767 is refused, not wrapped.
TEST(ParticleFactoriesTest, CountsBeyondSixteenBitsAreRefused) {
  // Each form puts n into a different count slot, lower, upper or single, so that no overload can
  // skip the range check. The other arguments are valid, and a refusal can only come from n.
  const std::vector<std::function<eng::ParticleBurst(int)>> forms{
      [](int n) { return Ps::B(0, n); },
      [](int n) { return Ps::B(0, n, 5); },
      [](int n) { return Ps::B(0, 1, n); },
      [](int n) { return Ps::B(0, n, 5, 2, 0.5f); },
      [](int n) { return Ps::B(0, 1, n, 2, 0.5f); },
      [](int n) { return Ps::B(0, n, 2, 0.5f); },
      [](int n) { return Ps::Bp(0, n, 2, 0.5f, 0.5f); },
  };
  for (std::size_t f = 0; f < forms.size(); ++f) {
    // Some forms now have a lower count above the upper one, such as 32767 with 5; this is
    // accepted, as only the range of each count is checked.
    EXPECT_NO_THROW(forms[f](32767)) << "form " << f;
    EXPECT_NO_THROW(forms[f](-32768)) << "form " << f;
    // The values just past either end, and one further out: wrapped to 16 bits, 40000 would
    // silently become 40000 - 65536 = -25536.
    for (const int n : {32768, 40000, -32769})
      EXPECT_THROW(forms[f](n), eng::ArgumentError) << "form " << f << ": " << n;
  }
  try {
    forms[0](40000);
    // Reached only if the call did not throw; without it an accepted value would pass unnoticed.
    ADD_FAILURE() << "accepted 40000";
  } catch (const eng::ArgumentError& e) {
    // The message must quote the refused number, so that the caller can find the bad count.
    EXPECT_NE(std::string(e.what()).find("40000"), std::string::npos) << e.what();
  }
  // The lowest count is kept as given, negative, and not clamped to 0.
  ExpectBurst(Ps::B(0, -32768), 0, -32768, -32768, 1, 0, 1);
}

TEST(ParticleFactoriesTest, BurstProbabilityOutsideZeroToOneFails) {
  // Both ends, 0 and 1, belong to the allowed range.
  EXPECT_NO_THROW(Ps::Bp(0, 1, 1, 0, 0.0f));
  EXPECT_NO_THROW(Ps::Bp(0, 1, 1, 0, 1.0f));
  // NaN needs its own case: it compares false with everything, so a check for p < 0 or p > 1 alone
  // would let it through.
  for (const float p : {-0.1f, 1.5f, std::numeric_limits<float>::quiet_NaN()}) {
    try {
      Ps::Bp(0, 1, 1, 0, p);
      ADD_FAILURE() << "accepted " << p;
    } catch (const eng::ArgumentError& e) {
      // std::to_string writes six decimals, so 1.5 has to appear in the message as 1.500000. NaN
      // is looked up as plain text, which also matches when a sign is printed before it.
      EXPECT_NE(std::string(e.what()).find(std::isnan(p) ? "nan" : std::to_string(p)), std::string::npos) << e.what();
    }
  }
}

TEST(ParticleFactoriesTest, CurveAndGradientModes) {
  const auto ac = eng::AnimationCurve::Linear(0, 0, 1, 1);
  // The argument types pick the mode: one number, two numbers, a number with a curve, or a number
  // with two curves.
  EXPECT_EQ(Ps::Mmc(2.0f).mode, Ps::CrvMdCnst);
  EXPECT_EQ(Ps::Mmc(1.0f, 3.0f).mode, Ps::CrvMd2Cnst);
  const auto curve = Ps::Mmc(4.0f, ac);
  EXPECT_EQ(curve.mode, Ps::CrvMdCrv);
  // The number multiplies the curve: the line from 0 to 1 gives 0.5 at time 0.5, and 4 * 0.5 = 2.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
  EXPECT_EQ(Ps::Mmc(2.0f, ac, ac).mode, Ps::CrvMd2Crv);

  const auto g = G::C({G::Ck(Color::red, 0)}, {G::Ak(0.5f, 0)});
  EXPECT_EQ(Ps::Mmg(Color::red).mode, Ps::GMdC);
  EXPECT_EQ(Ps::Mmg(g).mode, Ps::GMdG);
  EXPECT_EQ(Ps::Mmg(Color::red, Color::blue).mode, Ps::GMd2C);
  EXPECT_EQ(Ps::Mmg(g, g).mode, Ps::GMd2G);
}

TEST(ParticleFactoriesTest, GradientHoldsExactlyTheKeysGiven) {
  // A single colour key and a single alpha key hold over the whole span, so red at alpha 0.5 comes
  // back at each time tested. The mode is Blend when none is given.
  const auto flat = G::C({G::Ck(Color::red, 0)}, {G::Ak(0.5f, 0)});
  EXPECT_EQ(flat.mode, eng::GradientMode::Blend);
  for (const float t : {0.0f, 0.3f, 1.0f}) EXPECT_EQ(flat.Evaluate(t), Color(1, 0, 0, 0.5f));

  // The keys are given with the later time first, and no alpha keys at all: the factory must
  // neither reorder the colours nor fill in a default alpha.
  const auto fixed = G::C({G::Ck(Color::blue, 1), G::Ck(Color::red, 0.2f)}, {}, eng::GradientMode::Fixed);
  EXPECT_EQ(fixed.mode, eng::GradientMode::Fixed);
  ASSERT_EQ(fixed.ColorKeys().size(), 2u);
  EXPECT_FLOAT_EQ(fixed.ColorKeys()[0].time, 1.0f);  // not sorted
  EXPECT_TRUE(fixed.AlphaKeys().empty());
}

// The constants in the order of their enumerations: each counts from 0, apart from the inheritance flags.
TEST(ParticleFactoriesTest, ConstantsCarryTheEngineValues) {
  // Carries the name beside the number, so that a failure says which constant is wrong and not
  // just its position.
  struct Constant {
    const char* name;
    int value;
  };
// Turns one identifier into both the printed name and the value. The cast to int lets constants of
// different enumeration types share one table.
#define K(name) Constant{#name, static_cast<int>(Ps::name)}
  // Within a group the position is the expected value, so a new entry belongs at the place of its
  // number and never simply at the end.
  const std::vector<std::vector<Constant>> counted{
      {K(AnimMdGrid), K(AnimMdSpr)},
      {K(AnimRowMdCus), K(AnimRowMdRnd), K(AnimRowMdMshIdx)},
      {K(AnimTmMdLt), K(AnimTmMdSpd), K(AnimTmMdFPS)},
      {K(AnimTpWholeSheet), K(AnimTpSingleRow)},
      {K(ColMdCol3D), K(ColMdCol2D)},
      {K(ColQltHigh), K(ColQltMed), K(ColQltLow)},
      {K(ColTpPln), K(ColTpWor)},
      {K(CulMdAuto), K(CulMdPauseAndCatchup), K(CulMdPause), K(CulMdAlwaysSim)},
      {K(CrvMdCnst), K(CrvMdCrv), K(CrvMd2Crv), K(CrvMd2Cnst)},
      {K(CusDatCus1), K(CusDatCus2)},
      {K(CusDatMdDisabled), K(CusDatMdV), K(CusDatMdC)},
      {K(EmVelMdTf), K(EmVelMdRb)},
      {K(FrcFldShpSphere), K(FrcFldShpHemisphere), K(FrcFldShpCylinder), K(FrcFldShpBox)},
      {K(GoFilLm), K(GoFilList), K(GoFilLmList)},
      {K(GMdC), K(GMdG), K(GMd2C), K(GMd2G), K(GMdRndC)},
      {K(InhVelMdInit), K(InhVelMdCur)},
      {K(MshShpTpVer), K(MshShpTpEdg), K(MshShpTpTri)},
      {K(NosQltLow), K(NosQltMed), K(NosQltHigh)},
      {K(OvlActIgn), K(OvlActKill), K(OvlActCallback)},
      {K(RenMdBillboard), K(RenMdStretch), K(RenMdHorBillboard), K(RenMdVerBillboard), K(RenMdMsh), K(RenMdNone)},
      {K(RenSpcVw), K(RenSpcWor), K(RenSpcLoc), K(RenSpcFc), K(RenSpcVel)},
      {K(RingBufMdDisabled), K(RingBufMdPauseUntilRpl), K(RingBufMdLoopUntilRpl)},
      {K(SclMdHierarchy), K(SclMdLoc), K(SclMdShp)},
      {K(ShpMulMdValRnd), K(ShpMulMdValLoop), K(ShpMulMdValPingPong), K(ShpMulMdValBurstSpread)},
      {K(ShpTexChlR), K(ShpTexChlG), K(ShpTexChlB), K(ShpTexChlA)},
      {K(ShpTpSphere), K(ShpTpSphereShell), K(ShpTpHemisphere), K(ShpTpHemisphereShell), K(ShpTpCone), K(ShpTpBox),
       K(ShpTpMesh), K(ShpTpConeShell), K(ShpTpConeVol), K(ShpTpConeVolShell), K(ShpTpCircle), K(ShpTpCircleEdg),
       K(ShpTpSingleSideEdg), K(ShpTpMeshRen), K(ShpTpSkinMshRen), K(ShpTpBoxShell), K(ShpTpBoxEdg), K(ShpTpDonut),
       K(ShpTpRect), K(ShpTpSpr), K(ShpTpSprRen)},
      {K(SimSpcLoc), K(SimSpcWor), K(SimSpcCus)},
      {K(SortMdNone), K(SortMdDis), K(SortMdOldestInF), K(SortMdYoungestInF)},
      {K(StopActNone), K(StopActDis), K(StopActDst), K(StopActCallback)},
      {K(StopBehStopEmClr), K(StopBehStopEm)},
      {K(SubEmTpBirth), K(SubEmTpCol), K(SubEmTpDth), K(SubEmTpTrg), K(SubEmTpManual)},
      {K(TrlMdPerP), K(TrlMdRibbon)},
      {K(TrlTexMdStretch), K(TrlTexMdTile), K(TrlTexMdDistributePerSeg), K(TrlTexMdRepPerSeg)},
      {K(TrgEvtTpIn), K(TrgEvtTpOut), K(TrgEvtTpEnter), K(TrgEvtTpExit)},
      {K(VerStmPos), K(VerStmNor), K(VerStmTan), K(VerStmC), K(VerStmUV), K(VerStmUV2), K(VerStmUV3), K(VerStmUV4),
       K(VerStmAnimBlend), K(VerStmAnimFrm), K(VerStmCen), K(VerStmVerID), K(VerStmSzX), K(VerStmSzXY), K(VerStmSzXYZ),
       K(VerStmRot), K(VerStmRot3D), K(VerStmRotSpd), K(VerStmRotSpd3D), K(VerStmVel), K(VerStmSpd), K(VerStmAgePct),
       K(VerStmInvStaLt), K(VerStmStableRndX), K(VerStmStableRndXY), K(VerStmStableRndXYZ), K(VerStmStableRndXYZW),
       K(VerStmVaryRndX), K(VerStmVaryRndXY), K(VerStmVaryRndXYZ), K(VerStmVaryRndXYZW), K(VerStmCus1X),
       K(VerStmCus1XY), K(VerStmCus1XYZ), K(VerStmCus1XYZW), K(VerStmCus2X), K(VerStmCus2XY), K(VerStmCus2XYZ),
       K(VerStmCus2XYZW), K(VerStmNosSumX), K(VerStmNosSumXY), K(VerStmNosSumXYZ), K(VerStmNosImpX), K(VerStmNosImpXY),
       K(VerStmNosImpXYZ), K(VerStmMshIdx)},
  };
  // The inheritance constants are bits that can be combined, so they cannot be checked by
  // position: 1 + 2 + 4 + 8 + 16 = 31 is the value of the last one.
  const std::vector<std::pair<Constant, int>> flags{
      {K(SubEmPrpInhNothing), 0}, {K(SubEmPrpInhC), 1}, {K(SubEmPrpInhSz), 2}, {K(SubEmPrpInhRot), 4},
      {K(SubEmPrpInhLt), 8}, {K(SubEmPrpInhDur), 16}, {K(SubEmPrpInhEverything), 31}};
#undef K
  std::size_t total = flags.size();
  for (const auto& enumeration : counted) {
    total += enumeration.size();
    for (std::size_t i = 0; i < enumeration.size(); ++i)
      EXPECT_EQ(enumeration[i].value, static_cast<int>(i)) << enumeration[i].name;
  }
  for (const auto& [constant, value] : flags) EXPECT_EQ(constant.value, value) << constant.name;
  // 175 constants in the groups plus 7 flags. Leaving out the last entry of a group would not
  // disturb the position check, so this total is what catches it; adding a constant to the tables
  // means raising it.
  EXPECT_EQ(total, 182u);
}

}  // namespace
