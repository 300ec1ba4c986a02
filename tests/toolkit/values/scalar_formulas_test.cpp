/*
 * Checks scalar formulas against values worked out by hand, from interpolation and number theory
 * to an evaluator for arithmetic text. Tables pair each call with its expected float and share one
 * tolerance, while whole-number results are compared exactly. Much of the weight lies on edges:
 * progress outside 0 to 1, reversed ranges, empty lists, wrapping integers and equations without
 * roots. The tests share no state, though the damping test carries a velocity from call to call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/errors/error_kinds.hpp"
#include "tests/toolkit/values/named_cases.hpp"
#include "toolkit/values/scalar_math.hpp"

namespace {

using namespace Velmor;

TEST(ScalarFormulas, InterpolationEdges) {
  // Ranges may run downwards: LerpInv(10, 0, 12) is -0.2 before it is clamped to 0. Remap clamps
  // 15 to the end of its input range, while RemapUnc goes on to 100 - 150 = -50. Smt at 0.25 gives
  // 10 * (3 * 0.0625 - 2 * 0.015625) = 1.5625. LerpSin already reaches the target at 0.5, and
  // LerpCos ends at twice the distance, so neither can replace Lerp.
  namedcases::ExpectNear({
      {"Lerp(0, 10, -1)", M::Lerp(0.0f, 10.0f, -1.0f), 0.0f},
      {"Lerp(0, 10, 2)", M::Lerp(0.0f, 10.0f, 2.0f), 10.0f},
      {"LerpUnc(0, 10, 2)", M::LerpUnc(0.0f, 10.0f, 2.0f), 20.0f},
      {"LerpInv(10, 0, 12)", M::LerpInv(10.0f, 0.0f, 12.0f), 0.0f},
      {"LerpInv(10, 0, -2)", M::LerpInv(10.0f, 0.0f, -2.0f), 1.0f},
      {"LerpInv(0, 10, 2.5)", M::LerpInv(0.0f, 10.0f, 2.5f), 0.25f},
      {"Smt(0, 10, 0.5)", M::Smt(0.0f, 10.0f, 0.5f), 5.0f},
      {"Smt(0, 10, 0.25)", M::Smt(0.0f, 10.0f, 0.25f), 1.5625f},
      {"Remap(5, 0, 10, 100, 0)", M::Remap(5.0f, 0.0f, 10.0f, 100.0f, 0.0f), 50.0f},
      {"Remap(15, 0, 10, 100, 0)", M::Remap(15.0f, 0.0f, 10.0f, 100.0f, 0.0f), 0.0f},
      {"RemapUnc(15, 0, 10, 100, 0)", M::RemapUnc(15.0f, 0.0f, 10.0f, 100.0f, 0.0f), -50.0f},
      {"LerpSuper(0, 10, 2, 4, 5)", M::LerpSuper(0.0f, 10.0f, 2.0f, 4.0f, 5.0f), 10.0f},
      {"LerpSin(0, 10, 0.5)", M::LerpSin(0.0f, 10.0f, 0.5f), 10.0f},
      {"LerpCos(0, 10, 1)", M::LerpCos(0.0f, 10.0f, 1.0f), 20.0f},
      {"Sinerp(0, 10, 1)", M::Sinerp(0.0f, 10.0f, 1.0f), 10.0f},
      {"Coserp(0, 10, 1)", M::Coserp(0.0f, 10.0f, 1.0f), 10.0f},
      {"Move(0, 10, 3)", M::Move(0.0f, 10.0f, 3.0f), 3.0f},
      {"Move(9, 10, 3)", M::Move(9.0f, 10.0f, 3.0f), 10.0f},
      {"MoveUnc(9, 10, 3)", M::MoveUnc(9.0f, 10.0f, 3.0f), 12.0f},
      {"Berp(0, 10, 0)", M::Berp(0.0f, 10.0f, 0.0f), 0.0f},
      {"Berp(0, 10, 1)", M::Berp(0.0f, 10.0f, 1.0f), 10.0f},
      {"Bounce(0, 10, 1)", M::Bounce(0.0f, 10.0f, 1.0f), 0.0f},
  }, 1e-5f);
  EXPECT_EQ(M::RemapI(2.9f, 0.0f, 1.0f, 0.0f, 10.0f), 10);
  // The result is cut towards zero: -1.9 becomes -1, where rounding or flooring would give -2.
  EXPECT_EQ(M::RemapUncI(-0.19f, 0.0f, 1.0f, 0.0f, 10.0f), -1);
}

TEST(ScalarFormulas, BerpBeyondOneEndsAtTheTarget) {
  EXPECT_FLOAT_EQ(M::Berp(0.0f, 10.0f, 1.5f), 10.0f);
  // Just past 1 the term 1 - t is negative, and a fractional power of it would be NaN, so the end
  // value has to hold there.
  EXPECT_FALSE(std::isnan(M::Berp(0.0f, 10.0f, 1.0001f)));
}

TEST(ScalarFormulas, BezierForms) {
  const std::vector<float> values{0, 10, 20};
  // The list holds control points, not stops along a path: 0.25 * 0 + 0.5 * 10 + 0.25 * 20 = 10.
  // Progress is clamped, an empty list gives 0 and a single value is returned unchanged.
  EXPECT_FLOAT_EQ(M::Lerp(0.5f, values), 10.0f);
  EXPECT_FLOAT_EQ(M::Lerp(-1.0f, values), 0.0f);
  EXPECT_FLOAT_EQ(M::Lerp(2.0f, values), 20.0f);
  EXPECT_FLOAT_EQ(M::Lerp(0.5f, std::vector<float>{}), 0.0f);
  EXPECT_FLOAT_EQ(M::Lerp(0.5f, std::vector<float>{7}), 7.0f);
  // Start and end points by type. Not each curve runs from (0, 0) to (1, 1): type 5 ends at (1,
  // 0), type 6 starts at (0, 1), and types 7 and 9 start and end at height 0.5.
  const eng::Vector2 first[] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0.5f}};
  const eng::Vector2 last[] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 1}, {1, 0.5f}, {1, 1}, {1, 0.5f}};
  for (int type = -1; type <= 9; ++type) {
    // A type of -1 must behave as type 9, the last row.
    const int row = type < 0 ? 9 : type;
    EXPECT_EQ(M::Lerps(type, 0.0f, 0.3f), first[row]) << type;
    EXPECT_EQ(M::Lerps(type, 1.0f, 0.3f), last[row]) << type;
  }
  // Type 3 is the quadratic through (0, 0), (s, 1 - s), (1, 1).
  EXPECT_EQ(M::Lerps(3, 0.5f, 0.2f), eng::Vector2(0.35f, 0.65f));
}

TEST(ScalarFormulas, SmtDamp) {
  // SmtDamp reads and updates this velocity, so it is set back to 0 before later calls to keep
  // them independent.
  float vel = 0.0f;
  EXPECT_FLOAT_EQ(M::SmtDamp(3.0f, 3.0f, vel, 0.3f, M::PosInf, 0.02f), 3.0f);
  EXPECT_FLOAT_EQ(vel, 0.0f);
  // A frame time of 0 leaves the value and gives a zero, not a NaN, velocity.
  vel = 0.0f;
  EXPECT_FLOAT_EQ(M::SmtDamp(3.0f, 3.0f, vel, 0.3f, M::PosInf, 0.0f), 3.0f);
  EXPECT_FLOAT_EQ(vel, 0.0f);
  vel = 0.0f;
  float moved = M::SmtDamp(0.0f, 10.0f, vel, 0.3f, M::PosInf, 0.02f);
  EXPECT_GT(moved, 0.0f);
  EXPECT_LT(moved, 10.0f);
  EXPECT_GT(vel, 0.0f);
  // The speed limit caps the change per frame.
  vel = 0.0f;
  // Apart from the limit of 1, the arguments and the starting velocity match the call that gave
  // moved, so the smaller step is due to the limit alone.
  EXPECT_LT(M::SmtDamp(0.0f, 10.0f, vel, 0.3f, 1.0f, 0.02f), moved);
}

TEST(ScalarFormulas, PowersRootsLogs) {
  EXPECT_EQ(M::Pow(2, 10), 1024);
  EXPECT_EQ(M::PowNeg1(3), -1);
  EXPECT_EQ(M::Pow10(3), 1000);
  EXPECT_EQ(M::Pow2(-1), 0);  // 0.5 rounds to the even neighbour
  // The square root of -1 is not real, so a fractional exponent gives NaN while the whole exponent
  // 3 gives -1.
  EXPECT_TRUE(std::isnan(M::PowNeg1(0.5f)));
  EXPECT_FLOAT_EQ(M::Pow(2.0f, 0.5), M::Sqrt2);
  // Odd roots of negative numbers must be real here: NthRoot(-32, 5) is -2, where a plain power
  // with exponent 0.2 would give NaN.
  namedcases::ExpectNear({
      {"Cbrt(-8)", M::Cbrt(-8.0f), -2.0f},
      {"Cbrt(27)", M::Cbrt(27.0f), 3.0f},
      {"NthRoot(-32, 5)", M::NthRoot(-32.0f, 5.0f), -2.0f},
      {"Log(8, 2)", M::Log(8.0f, 2.0f), 3.0f},
      {"Lb(1024)", M::Lb(1024.0f), 10.0f},
      {"Lg(1000)", M::Lg(1000.0f), 3.0f},
      {"Ln(e)", M::Ln(M::e), 1.0f},
      {"Exp(1)", M::Exp(1.0f), M::e},
  }, 1e-5f);
  // The fraction is dropped first, so 8.9 counts as 8. Zero is not a power of two.
  EXPECT_TRUE(M::IsPow2(8.9f));
  EXPECT_FALSE(M::IsPow2(0.0f));
  EXPECT_EQ(M::NxtPow2(5.0f), 8);
  // 4 is 1 away from 5 and 8 is 3 away, so the nearest power lies below.
  EXPECT_EQ(M::CloPow2(5.0f), 4);
}

TEST(ScalarFormulas, TrigonometryAndTriangles) {
  // Angles go in and out in degrees except for RadAtan2. The triangles are mostly 3-4-5 ones, so
  // different formulas can be compared: three sides give sqrt(6 * 3 * 2 * 1) = 6, and two sides
  // with 90 degrees between them give 3 * 4 / 2 = 6.
  namedcases::ExpectNear({
      {"Sin(30)", M::Sin(30.0f), 0.5f},
      {"Cos(60)", M::Cos(60.0f), 0.5f},
      {"Tan(45)", M::Tan(45.0f), 1.0f},
      {"Csc(30)", M::Csc(30.0f), 2.0f},
      {"Asin(0.5)", M::Asin(0.5f), 30.0f},
      {"Acot(1)", M::Acot(1.0f), 45.0f},
      {"Atan2(1, -1)", M::Atan2(1.0f, -1.0f), 135.0f},
      {"RadAtan2(1, 0)", M::RadAtan2(1.0f, 0.0f), M::PI / 2},
      {"T_bh_S(4, 3)", M::T_bh_S(4.0f, 3.0f), 6.0f},
      {"T_abc_S(3, 4, 5)", M::T_abc_S(3.0f, 4.0f, 5.0f), 6.0f},
      {"T_abC_S(3, 4, 90)", M::T_abC_S(3.0f, 4.0f, 90.0f), 6.0f},
      {"Tr_ab_c(3, 4)", M::Tr_ab_c(3.0f, 4.0f), 5.0f},
      {"Tr_bc_a(4, 5)", M::Tr_bc_a(4.0f, 5.0f), 3.0f},
      {"T_abc_A(5, 3, 4)", M::T_abc_A(5.0f, 3.0f, 4.0f), 90.0f},
      {"T_abC_c(3, 4, 90)", M::T_abC_c(3.0f, 4.0f, 90.0f), 5.0f},
      {"T_abA_c(5, 4, 90)", M::T_abA_c(5.0f, 4.0f, 90.0f), 3.0f},
      {"T_aBC_b(1, 60, 60)", M::T_aBC_b(1.0f, 60.0f, 60.0f), 1.0f},
      {"Ti_bB_a(1, 60)", M::Ti_bB_a(1.0f, 60.0f), 1.0f},
  }, 1e-4f);
}

TEST(ScalarFormulas, QuadEq) {
  // The larger root comes first: (3 + 1) / 2 = 2, then (3 - 1) / 2 = 1.
  EXPECT_EQ(M::QuadEq(1, -3, 2), eng::Vector2(2, 1));
  // With no square term one root remains, 4 / 2 = 2, and the second slot is NaN.
  const eng::Vector2 linear = M::QuadEq(0, 2, -4);
  EXPECT_FLOAT_EQ(linear.x, 2.0f);
  EXPECT_TRUE(std::isnan(linear.y));
  for (eng::Vector2 none : {M::QuadEq(1, 0, 1), M::QuadEq(0, 0, 5)}) {
    // NaN is unequal even to itself, so a missing root has to be tested with isnan.
    EXPECT_TRUE(std::isnan(none.x));
    EXPECT_TRUE(std::isnan(none.y));
  }
}

TEST(ScalarFormulas, Progressions) {
  // Terms are counted from 1, so the fourth is 1 + 3 * 2 = 7.
  EXPECT_FLOAT_EQ(M::Ap(1.0f, 2.0f, 4.0f), 7.0f);
  EXPECT_EQ(M::Ap(1, 2, 4), 7);
  // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
  // int.
  EXPECT_EQ(M::Ap(2147483647, 1, 2), -2147483647 - 1);  // wraps
  // ApSum takes the first and last terms, not the step: 4 * (1 + 7) / 2 = 16.
  EXPECT_FLOAT_EQ(M::ApSum(1.0f, 7.0f, 4.0f), 16.0f);
  EXPECT_FLOAT_EQ(M::Gp(3.0f, 2.0f, 4.0f), 24.0f);
  EXPECT_EQ(M::Gp(3, 2, 4), 24);
  EXPECT_FLOAT_EQ(M::GpSum(1.0f, 2.0f, 4.0f), 15.0f);
  // The linear part is 1 + 2 * 1 = 3 and the power part 2 * 2 = 4, giving 12.
  EXPECT_FLOAT_EQ(M::Agp(1.0f, 1.0f, 2.0f, 3.0f), 12.0f);
  // 1*1 + 2*2 + 3*4 = 17
  EXPECT_NEAR(M::AgpSum(1.0f, 1.0f, 2.0f, 3.0f), 17.0f, 1e-4f);
  EXPECT_FLOAT_EQ(M::Hp(1.0f, 1.0f, 4.0f), 0.25f);
}

TEST(ScalarFormulas, NumberTheory) {
  EXPECT_EQ(M::Factorial(0), 1);
  EXPECT_EQ(M::Factorial(5), 120);
  EXPECT_EQ(M::Factorial(13), 1932053504);  // 13! wrapped to 32 bits
  EXPECT_FLOAT_EQ(M::Permutation(5, 2), 20.0f);
  EXPECT_FLOAT_EQ(M::Combination(5, 2), 10.0f);
  const int fibonacci[] = {0, 1, 1, 2, 3, 5, 8, 13};
  for (int n = 0; n < 8; ++n) EXPECT_EQ(M::Fibonacci(n), fibonacci[n]) << n;
  EXPECT_EQ(M::Gcd(12, 18), 6);
  EXPECT_EQ(M::Gcd(0, 7), 7);
  EXPECT_EQ(M::Gcd(0, 0), 0);
  EXPECT_EQ(M::Lcm(4, 6), 12);
  // The divisor of the two numbers is 0 here, so the usual product divided by it needs this case
  // apart.
  EXPECT_EQ(M::Lcm(0, 0), 0);
  // 4, 9 and 25 are squares of primes, which a trial division that stops just short of the root
  // would take for primes.
  const int primes[] = {0, 1, 2, 3, 4, 9, 25, 29};
  const bool isPrime[] = {false, false, true, true, false, false, false, true};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(M::IsPrime(primes[i]), isPrime[i]) << primes[i];
  // Primes are indexed from 0, and a negative index gives the first one.
  EXPECT_EQ(M::Prime(0), 2);
  EXPECT_EQ(M::Prime(2), 5);
  EXPECT_EQ(M::Prime(4), 11);
  EXPECT_EQ(M::Prime(-3), 2);
}

TEST(ScalarFormulas, GcdAndLcmOfNegativesEnd) {
  // Signs are ignored and results come out non-negative.
  EXPECT_EQ(M::Gcd(-4, 6), 2);
  EXPECT_EQ(M::Gcd(12, -18), 6);
  EXPECT_EQ(M::Gcd(-7, 0), 7);
  EXPECT_EQ(M::Lcm(-4, 6), 12);
  EXPECT_EQ(M::Lcm(-4, -6), 12);
}

TEST(ScalarFormulas, TemperaturesAndPlatform) {
  // Gamma works on the magnitude and restores the sign: 0.25 squared is 0.0625, returned as
  // -0.0625. A value above the maximum, such as 3 against 1, passes through unchanged.
  namedcases::ExpectNear({
      {"Ck(0)", M::Ck(0.0f), 273.15f},
      {"Kc(273.15)", M::Kc(273.15f), 0.0f},
      {"Cf(100)", M::Cf(100.0f), 212.0f},
      {"Fc(212)", M::Fc(212.0f), 100.0f},
      {"Kf(273.15)", M::Kf(273.15f), 32.0f},
      {"Fk(32)", M::Fk(32.0f), 273.15f},
      {"Gamma(-0.25, 1, 2)", M::Gamma(-0.25f, 1.0f, 2.0f), -0.0625f},
      {"Gamma(3, 1, 2)", M::Gamma(3.0f, 1.0f, 2.0f), 3.0f},
      {"LinearGamma(GammaLinear(0.5))", M::LinearGamma(M::GammaLinear(0.5f)), 0.5f},
  }, 1e-4f);
  EXPECT_FLOAT_EQ(M::TemperatureCol(6500.0f).a, 1.0f);
  const float noise = M::PerlinNoise(0.3f, 0.7f);
  // The bounds are a little wider than 0 to 1 because gradient noise can slightly overshoot that
  // range.
  EXPECT_GE(noise, -0.1f);
  EXPECT_LE(noise, 1.1f);
}

TEST(ScalarFormulas, EvaluateArithmetic) {
  // Operators of equal rank group from the left: 2 - 3 - 4 is -5, not 3, and 8 / 2 / 2 is 2, not
  // 8. Division keeps fractions, and a minus may follow another operator.
  const struct {
    const char16_t* text;
    float value;
  } cases[] = {
      {u"1 + 2 * 3", 7.0f},   {u"(1 + 2) * 3", 9.0f}, {u"10 / 4", 2.5f},     {u"-2 * -3", 6.0f},
      {u"2 - 3 - 4", -5.0f},  {u"1.5e2 + .5", 150.5f}, {u"  8 / 2 / 2 ", 2.0f}, {u"-(3)", -3.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(M::Evaluate(c.text), c.value);
  // Dividing by zero follows float rules and gives infinity; it does not count as malformed text.
  EXPECT_TRUE(std::isinf(M::Evaluate(u"1 / 0")));
}

TEST(ScalarFormulas, EvaluateRejectsMalformedText) {
  // Text left over after a complete expression is an error too, as in "1 2" and "1)". A number
  // needs digits, so "." and "1e" fail.
  for (const char16_t* text : {u"", u"1 +", u"(1 + 2", u"1 2", u"abc", u"1e", u"2 * * 3", u"1)", u"."}) {
    EXPECT_THROW(M::Evaluate(text), eng::FormatError) << eng::ToUtf8(text);
  }
  // This text is balanced and would equal 1, but nesting is limited so that deep input ends in an
  // error instead of exhausting the stack. A long run of minus signs counts as nesting as well,
  // while 30 levels must still work.
  const std::u16string deep = std::u16string(1000, u'(') + u"1" + std::u16string(1000, u')');
  EXPECT_THROW(M::Evaluate(deep), eng::FormatError);
  const std::u16string signs = std::u16string(1000, u'-') + u"1";
  EXPECT_THROW(M::Evaluate(signs), eng::FormatError);
  const std::u16string nested = std::u16string(30, u'(') + u"2" + std::u16string(30, u')');
  EXPECT_FLOAT_EQ(M::Evaluate(nested), 2.0f);
}

}  // namespace
