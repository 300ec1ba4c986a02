/*
 * Pins the angle helpers, in degrees, mainly as tables of calls with their expected results. Two
 * conventions meet here: engine yaw, measured from +Z towards +X, and the mathematical angle,
 * measured from +X towards +Z or +Y. Many rows sit near the 0/360 seam, where plain arithmetic and
 * the short way round give different answers.
 */
#include "toolkit/values/angles.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/toolkit/values/named_cases.hpp"
namespace {

using namespace Velmor;
using eng::Vector3;

TEST(Angles, WrapsDistancesSteps) {
  // Results are not always brought back into one turn. Lerp from 350 to 10 heads for 370, so
  // halfway is 360, while Move returns 10 once it arrives. Smt eases the factor first: 0.25
  // becomes 0.15625, and 350 + 20 * 0.15625 = 353.125. EngineYaw is 90 minus the angle, wrapped:
  // 180 gives -90 and then 270.
  namedcases::ExpectNear({
      {"Rep(370)", Ang::Rep(370), 10},
      {"Rep(-10)", Ang::Rep(-10), 350},
      {"Rep(10, 0, false)", Ang::Rep(10, 0, false), -350},
      {"Rep(0, 0, false)", Ang::Rep(0, 0, false), 0},
      {"Rep(360, 0, false)", Ang::Rep(360, 0, false), 0},
      {"Rep(725, 10)", Ang::Rep(725, 10), 365},
      {"Rep180(180)", Ang::Rep180(180), -180},
      {"Rep180(-180)", Ang::Rep180(-180), -180},
      {"Dis(10, 350)", Ang::Dis(10, 350), -20},
      {"Dis(350, 10)", Ang::Dis(350, 10), 20},
      {"Dis(0, 180)", Ang::Dis(0, 180), 180},
      {"Dis(0, -180)", Ang::Dis(0, -180), 180},
      {"C(45, 0, 90)", Ang::C(45, 0, 90), 45},
      {"C(100, 0, 90)", Ang::C(100, 0, 90), 90},
      {"C(350, 0, 90)", Ang::C(350, 0, 90), 90},
      {"C(350, 340, 20)", Ang::C(350, 340, 20), 350},
      {"C(30, 340, 20)", Ang::C(30, 340, 20), 380},
      {"C(45, 90, 0)", Ang::C(45, 90, 0), 45},
      {"Lerp(350, 10, 0.5)", Ang::Lerp(350, 10, 0.5f), 360},
      {"Lerp(350, 10, 0.5, false)", Ang::Lerp(350, 10, 0.5f, false), 180},
      {"Lerp(350, 10, 2)", Ang::Lerp(350, 10, 2), 370},
      {"Smt(350, 10, 0.25)", Ang::Smt(350, 10, 0.25f), 353.125f},
      {"Move(350, 10, 30)", Ang::Move(350, 10, 30), 10},
      {"Move(350, 10, 5)", Ang::Move(350, 10, 5), 355},
      {"Move(350, 10, 5, false)", Ang::Move(350, 10, 5, false), 345},
      {"EngineYaw(0)", Ang::EngineYaw(0), 90},
      {"EngineYaw(90)", Ang::EngineYaw(90), 0},
      {"EngineYaw(180)", Ang::EngineYaw(180), 270},
      {"EngineYaw(-90)", Ang::EngineYaw(-90), 180},
      {"LookD(+x)", Ang::LookD({0, 0, 0}, {1, 0, 0}), 90},
      {"LookD(+z)", Ang::LookD({0, 0, 0}, {0, 0, 1}), 0},
      {"LookD(+x, math)", Ang::LookD({0, 0, 0}, {1, 0, 0}, false), 0},
      {"LookD(+z, math)", Ang::LookD({0, 0, 0}, {0, 0, 1}, false), 90},
      {"LookF(+y, math)", Ang::LookF({1, 1, 0}, {1, 2, 0}, false), 90},
  }, 1e-4f);
}

// With its flag true, IsBet looks at the shorter arc. Between 0 and 270 that runs from 270 up to
// 360, so 300 is inside and 0, the upper end, is not; between 0 and 90 the lower end 0 does count.
TEST(Angles, Arcs) {
  const struct {
    const char* name;
    bool got, expected;
  } cases[] = {
      {"IsNear(0, 170)", Ang::IsNear(0, 170), true},
      {"IsNear(0, 190)", Ang::IsNear(0, 190), false},
      {"IsNear(0, 190, false)", Ang::IsNear(0, 190, false), true},
      {"IsNear(0, 180)", Ang::IsNear(0, 180), false},
      {"IsBet(45, 0, 90, true)", Ang::IsBet(45, 0, 90, true), true},
      {"IsBet(45, 0, 90, false)", Ang::IsBet(45, 0, 90, false), true},
      {"IsBet(135, 0, 90, true)", Ang::IsBet(135, 0, 90, true), false},
      {"IsBet(350, 340, 20, true)", Ang::IsBet(350, 340, 20, true), true},
      {"IsBet(0, 0, 90, true)", Ang::IsBet(0, 0, 90, true), true},
      {"IsBet(0, 0, 270, true)", Ang::IsBet(0, 0, 270, true), false},
      {"IsBet(300, 0, 270, true)", Ang::IsBet(300, 0, 270, true), true},
      {"IsBet(45, 0, 90)", Ang::IsBet(45, 0, 90), true},
      {"IsBet(135, 0, 90)", Ang::IsBet(135, 0, 90), false},
      {"IsBet(0, 90, 0)", Ang::IsBet(0, 90, 0), true},
      {"IsBet(-10, 350, 20)", Ang::IsBet(-10, 350, 20), true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(Angles, EulerBlendAndPoints) {
  const Vector3 blended = Ang::Lerp(Vector3(0, 350, 0), Vector3(0, 10, 0), 0.5f);
  // The Euler blend reports 0 here, where the single-angle Lerp gives 360.
  EXPECT_NEAR(blended.y, 0.0f, 1e-3f);
  // A factor of 2 is held at 1, so the blend stops at the target.
  const Vector3 beyond = Ang::Lerp(Vector3(0, 0, 0), Vector3(0, 90, 0), 2.0f);
  EXPECT_NEAR(beyond.y, 90.0f, 1e-3f);
  const Vector3 point = Ang::Xz(90, 2);
  EXPECT_NEAR(point.x, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(point.z, 2.0f);
  float vel = 0;
  // The positive velocity shows the move going up 20 degrees through 360 and not down 340.
  EXPECT_LT(Ang::SmtDamp(350, 10, vel, 0.3f, 1000, 0.02f), 360.0f);
  EXPECT_GT(vel, 0.0f);
}

TEST(Angles, EulerConstants) {
  // Names spell out axis and degrees, and an axis left out is 0: x270z90 is (270, 0, 90).
  EXPECT_TRUE(Vector3::ExactlyEqual(Ang::O, {0, 0, 0}));
  EXPECT_TRUE(Vector3::ExactlyEqual(Ang::z90, {0, 0, 90}));
  EXPECT_TRUE(Vector3::ExactlyEqual(Ang::y90z180, {0, 90, 180}));
  EXPECT_TRUE(Vector3::ExactlyEqual(Ang::x90y180z270, {90, 180, 270}));
  EXPECT_TRUE(Vector3::ExactlyEqual(Ang::x270y270z270, {270, 270, 270}));
  EXPECT_TRUE(Vector3::ExactlyEqual(Ang::x180, {180, 0, 0}));
  EXPECT_TRUE(Vector3::ExactlyEqual(Ang::x270z90, {270, 0, 90}));
}

}  // namespace
