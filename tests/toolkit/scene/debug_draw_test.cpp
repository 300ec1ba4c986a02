/*
 * Checks the debug drawing and logging helpers by reading back what they leave in two shared
 * records: the engine's static list of debug lines and the log entries the harness collects. The
 * outline tests compare line counts with rings times segments, while the geometry tests look at
 * the line ends themselves. Draws add up in the list, so a test that draws several shapes has to
 * clear it between them. The log test compares types and texts in the order of the calls, and the
 * last tests cover the debugger and editor breaks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/time.hpp"
#include "engine/render/debug_draw.hpp"
#include "tests/support/test_support.hpp"
#include "toolkit/scene/debug_lines.hpp"
#include "toolkit/scene/debug_log.hpp"

namespace {

using namespace Velmor;
using eng::Vector2;
using eng::Vector3;

using testsupport::ExpectNear;

class DbgTest : public ::testing::Test {
 protected:
  static std::size_t Count() { return eng::DebugDraw::Lines().size(); }
  // Built anew with the fixture for each test. Tests that count lines without clearing first rely
  // on the list being empty at this point.
  eng::Harness harness;
  const eng::Color red{1, 0, 0, 1};
};

TEST_F(DbgTest, LinesAndRaysForwardTheirArguments) {
  Dbg::Line({0, 0, 0}, {1, 0, 0});
  // The second argument is a direction and not an end point: (0, 1, 0) + (0, 2, 0) gives the end
  // (0, 3, 0) checked below.
  Dbg::Ray({0, 1, 0}, {0, 2, 0}, red, 3, false);
  const auto& lines = eng::DebugDraw::Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The first call passed two points only, so its white colour and its depth test are the
  // defaults.
  EXPECT_EQ(lines[0].color, eng::Color::white);
  EXPECT_TRUE(lines[0].depthTest);
  ExpectNear(lines[1].end, {0, 3, 0}, 1e-4f);
  EXPECT_EQ(lines[1].color, red);
  EXPECT_FALSE(lines[1].depthTest);
}

// Every outline draws its lines in its colour, for its duration, depth-tested.
TEST_F(DbgTest, OutlineLineCounts) {
  const std::vector<Vector2> one = {{1, 0}};
  const std::vector<Vector2> three = {{1, 0}, {1, 1}, {0.5f, 2}};
  const std::vector<Vector3> path = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  const std::vector<Vector2> section = {{-1, 0}, {1, 0}};
  struct Case {
    const char* name;
    // Takes the colour and the duration from the loop, so that each outline is checked with the
    // same two values.
    std::function<void(const eng::Color&, float)> draw;
    std::size_t lines;
  };
  // A lathe of n profile points and s segments draws n closed rings of s lines and n - 1 bands of
  // s lines joining them. Three points and 5 segments give 15 + 10 = 25, and one point leaves a
  // single ring. A sphere with 4 steps has 5 profile points; a capsule with 3 steps per quarter
  // arc has 2 * 4 = 8.
  const std::vector<Case> cases = {
      {"lathe of one point", [&](const eng::Color& c, float d) { Dbg::Rm(Tf(), one, 6, c, d); }, 6},
      {"lathe of three points", [&](const eng::Color& c, float d) { Dbg::Rm(Tf(), three, 5, c, d); }, 3 * 5 + 2 * 5},
      {"lathe without segments", [&](const eng::Color& c, float d) { Dbg::Rm(Tf(), three, 0, c, d); }, 0},
      {"empty profile", [](const eng::Color& c, float d) { Dbg::Rm(Tf(), std::vector<Vector2>{}, 4, c, d); }, 0},
      {"sphere", [](const eng::Color& c, float d) { Dbg::Sphere(Tf(), 8, 4, c, d); }, 5 * 8 + 4 * 8},
      {"capsule", [](const eng::Color& c, float d) { Dbg::Capsule(Tf(), 6, 3, 0.5f, 3, c, d); }, 8 * 6 + 7 * 6},
      {"cylinder", [](const eng::Color& c, float d) { Dbg::Cylinder(Tf(), 6, 1, 0, 2, c, d); }, 4 * 6 + 3 * 6},
      {"cube", [](const eng::Color& c, float d) { Dbg::Cube(Tf(), {1, 1, 1}, c, d); }, 12},
      {"polyline", [&](const eng::Color& c, float d) { Dbg::Crv(Tf(), path, c, d); }, 2},
      {"polyline of one point", [](const eng::Color& c, float d) { Dbg::Crv(Tf(), std::vector<Vector3>{{}}, c, d); },
       0},
      {"road", [&](const eng::Color& c, float d) { Dbg::Road(Tf(), path, section, false, RoadCrtDirTp::Nxt, c, d); },
       3 * 2 + 2 * 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the count would include the lines of the cases before.
    eng::DebugDraw::Clear();
    c.draw(red, 2.5f);
    EXPECT_EQ(Count(), c.lines);
    for (const auto& line : eng::DebugDraw::Lines()) {
      EXPECT_EQ(line.color, red);
      // The expiry is an absolute time, so taking off the current time leaves the duration that
      // was passed.
      EXPECT_FLOAT_EQ(line.expires - eng::Time::Now(), 2.5f);
      EXPECT_TRUE(line.depthTest);
    }
  }
}

// The profile points lie on the meridian at angle 0 (z = 0, x >= 0), one per ring.
std::vector<Vector2> MeridianPoints() {
  std::vector<Vector2> points;
  for (const auto& line : eng::DebugDraw::Lines()) {
    for (const Vector3 p : {line.start, line.end}) {
      // Drops ends off the plane z = 0 and those on its far side. The small tolerances keep points
      // on the axis, where rounding may leave x or z slightly off zero.
      if (std::abs(p.z) > 1e-5f || p.x < -1e-5f) continue;
      const Vector2 q(p.x, p.y);
      bool known = false;
      // Ring and band lines meet at the same profile point, so it turns up several times and is
      // kept once.
      for (const Vector2& k : points) known = known || (std::abs(k.x - q.x) < 1e-4f && std::abs(k.y - q.y) < 1e-4f);
      if (!known) points.push_back(q);
    }
  }
  // Heights within 1e-4 count as equal and x decides between them, which gives a fixed order when
  // two profile points share a height, as in the capsule with h below 2r.
  std::sort(points.begin(), points.end(),
            [](Vector2 a, Vector2 b) { return std::abs(a.y - b.y) > 1e-4f ? a.y < b.y : a.x < b.x; });
  return points;
}

TEST_F(DbgTest, CapsuleIsTwoQuarterArcsAroundItsCentres) {
  const float d = 0.5f * std::sqrt(0.5f);  // r * cos 45
  struct Case {
    // Steps per quarter arc: 2 steps give 3 points on each arc and 6 in the profile, 1 step gives
    // 4 in all.
    int ring;
    float r, h;
    std::vector<Vector2> profile;  // sorted by height
  };
  // The upper centre lies at h / 2 - r and the lower one at its negative: 1.5 - 0.5 = 1 for the
  // first two cases, 0.5 - 1 = -0.5 for the last. The poles are at h / 2 above and below the
  // origin.
  const std::vector<Case> cases{
      // Centres at y = -1 and y = 1; the straight side between the two equator points.
      {2, 0.5f, 3, {{0, -1.5f}, {d, -1 - d}, {0.5f, -1}, {0.5f, 1}, {d, 1 + d}, {0, 1.5f}}},
      {1, 0.5f, 3, {{0, -1.5f}, {0.5f, -1}, {0.5f, 1}, {0, 1.5f}}},
      // h below 2r: the lower arc's centre (0.5) lies above the upper one's (-0.5) and the profile is kept.
      {1, 1, 1, {{0, -0.5f}, {1, -0.5f}, {0, 0.5f}, {1, 0.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ring);
    eng::DebugDraw::Clear();
    Dbg::Capsule(Tf(), 4, c.ring, c.r, c.h, red);
    const auto points = MeridianPoints();
    // Stops here on a different count, since the loop below indexes both lists together.
    ASSERT_EQ(points.size(), c.profile.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.profile[i].x, 1e-4f) << i;
      EXPECT_NEAR(points[i].y, c.profile[i].y, 1e-4f) << i;
    }
  }
}

TEST_F(DbgTest, CubeIsAlignedWithTheRecord) {
  // The record's scale of 2 doubles the size to (2, 6, 2), so the corners lie 1, 3 and 1 away from
  // the centre at x = 10.
  Dbg::Cube(Tf::PS({10, 0, 0}, 2.0f), {1, 3, 1}, red, 1);
  for (const auto& line : eng::DebugDraw::Lines()) {
    for (Vector3 p : {line.start, line.end}) {
      EXPECT_NEAR(std::abs(p.x - 10), 1.0f, 1e-4f);
      EXPECT_NEAR(std::abs(p.y), 3.0f, 1e-4f);
      EXPECT_NEAR(std::abs(p.z), 1.0f, 1e-4f);
    }
  }
}

TEST_F(DbgTest, RoadGridCounts) {
  const std::vector<Vector3> path = {{0, 0, 0}, {0, 0, 5}, {5, 0, 5}, {5, 0, 0}};
  const std::vector<Vector2> section = {{-1, 0}, {1, 0}, {0, 1}};
  Dbg::Road(Tf(), path, section, false, RoadCrtDirTp::Nxt, red);
  // Each of the 4 path points carries the closed 3-line section, and the 3 stretches between them
  // add 3 lines each: 12 + 9 = 21.
  EXPECT_EQ(Count(), 4u * 3u + 3u * 3u);
  eng::DebugDraw::Clear();
  Dbg::Road(Tf(), path, section, true, RoadCrtDirTp::PrvNxtAvg, red);
  // Closing the path adds the stretch from the last point back to the first: 12 + 12 = 24.
  EXPECT_EQ(Count(), 4u * 3u + 4u * 3u);
  eng::DebugDraw::Clear();
  Dbg::Road(Tf(), path, std::vector<Vector2>{}, true, RoadCrtDirTp::Nxt, red);
  EXPECT_EQ(Count(), 0u);
}

TEST_F(DbgTest, LogLevelsAndAssertions) {
  Dbg::Log(u"plain");
  Dbg::Log(42);
  Dbg::LogFmt(u"{0} + {1}", 1, u"two");
  Dbg::LogErr(u"bad");
  Dbg::LogErrFmt(u"bad {0}", 3);
  Dbg::LogWar(u"careful");
  Dbg::LogWarFmt(u"careful {0}", 1.5f);
  Dbg::LogExc(std::runtime_error("boom"));
  Dbg::LogFmt(eng::LogType::Warning, Dbg::LogOption::NoStacktrace, nullptr, u"quiet {0}", 7);
  // These four assertion calls leave no entry, even with a false condition, so the log holds just
  // the nine calls above.
  Dbg::Ass(false, u"never logged");
  Dbg::AssFmt(false, u"never {0}", 1);
  Dbg::LogAss(u"never");
  Dbg::LogAssFmt(u"never {0}", 2);
  const auto& logs = harness.Logs();
  ASSERT_EQ(logs.size(), 9u);
  const std::vector<std::pair<eng::LogType, std::u16string>> want = {
      {eng::LogType::Info, u"plain"},        {eng::LogType::Info, u"42"},
      {eng::LogType::Info, u"1 + two"},      {eng::LogType::Error, u"bad"},
      {eng::LogType::Error, u"bad 3"},       {eng::LogType::Warning, u"careful"},
      {eng::LogType::Warning, u"careful 1.5"}, {eng::LogType::Exception, u"boom"},
      {eng::LogType::Warning, u"quiet 7"}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(logs[i].type, want[i].first) << i;
    // Looks for the text inside the message, so a message may carry more than the expected words.
    EXPECT_NE(logs[i].message.find(want[i].second), std::u16string::npos) << i;
  }
  // Entry 8 is the warning logged with NoStacktrace.
  EXPECT_TRUE(logs[8].stackTrace.empty());
}

TEST_F(DbgTest, DebuggerBreakWithoutDebuggerReturns) {
  // There is nothing to compare: the test passes if the call comes back.
  Dbg::DbgBrk();
}

TEST_F(DbgTest, BreakAsksForTheEditorPauseInEditorModeOnly) {
  for (const bool editor : {false, true}) {
    SCOPED_TRACE(editor);
    eng::Platform::SetEditor(editor);
    Dbg::Brk();
    EXPECT_EQ(eng::Platform::IsPaused(), editor);
    // Ends the pause so that it can't carry over into a later check.
    eng::Platform::Resume();
  }
}

}  // namespace
