/*
 * Checks small ExtOther helpers for default and type tests, remainders, UV rectangles, random
 * ranges, UI anchors and pivots, material render modes and clip lengths. Tests that need a running
 * engine create a Harness before their objects. Several tests reuse one RectTransform or Material
 * through a series of calls, so what one call leaves behind is part of the next expectation and
 * the calls cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/render/animator_controller.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/engine/math/math_test_util.hpp"
#include "toolkit/data/range_draws.hpp"
#include "toolkit/data/render_modes.hpp"
#include "toolkit/data/ui_presets.hpp"
#include "toolkit/data/uv_rects.hpp"
#include "toolkit/data/value_tests.hpp"

namespace {

using namespace Velmor;
using mathtest::Near;

TEST(ValueTests, DefaultsAreExact) {
  EXPECT_TRUE(ExtOther::IsDef(eng::Color(0, 0, 0, 0)));
  // A comparison with a tolerance would take 1e-9 for zero, so this separates exact tests from
  // approximate ones.
  EXPECT_FALSE(ExtOther::IsDef(eng::Color(0, 0, 0, 1e-9f)));
  EXPECT_TRUE(ExtOther::IsDef(eng::Vector4()));
  EXPECT_FALSE(ExtOther::IsDef(eng::Vector4(0, 1e-9f, 0, 0)));
  EXPECT_TRUE(ExtOther::IsDef(0));
  EXPECT_TRUE(ExtOther::IsDef(eng::Ref<eng::SceneObject>()));
}

TEST(ValueTests, TypeTestsAreExact) {
  EXPECT_TRUE(ExtOther::IsType<float>(typeid(float)));
  EXPECT_FALSE(ExtOther::IsType<float>(typeid(double)));
  EXPECT_TRUE((ExtOther::IsType<int>(5)));
  // The literal 5 is an int; that its value would fit a long does not matter.
  EXPECT_FALSE((ExtOther::IsType<long>(5)));
  EXPECT_TRUE(ExtOther::Null(eng::Ref<eng::SceneObject>()));
}

TEST(ValueTests, ParityAndRemainders) {
  // In C++ -3 % 2 is -1, which is neither 1 nor 0, so a negative odd number is reported as neither
  // odd nor even. Callers cannot treat one test as the opposite of the other.
  EXPECT_FALSE(ExtOther::IsOdd(-3));
  EXPECT_FALSE(ExtOther::IsEven(-3));
  EXPECT_TRUE(ExtOther::IsEven(-4));
  EXPECT_TRUE(ExtOther::IsOdd(7));
  EXPECT_TRUE(ExtOther::IsMod(7, 3, 1));
  // -7 % 3 is -1, as the remainder takes the sign of the dividend.
  EXPECT_FALSE(ExtOther::IsMod(-7, 3, 2));
  // Remainder by zero is undefined in C++, so the helper must handle it apart: the number itself
  // counts as the remainder.
  EXPECT_TRUE(ExtOther::IsMod(5, 0, 5));
  // INT_MIN % -1 overflows in C++, so this case cannot be left to the plain operator either.
  EXPECT_TRUE(ExtOther::IsMod(INT_MIN, -1));
  EXPECT_EQ(ExtOther::I(Nzp::N), -1);
  EXPECT_EQ(ExtOther::I(Nzp::Z), 0);
  EXPECT_EQ(ExtOther::I(Nzp::P), 1);
  // Both results fit (1 - n) / 2, the first of n positions one apart and centred on zero: 3 gives
  // -1, 0, 1 and 4 starts at -1.5. The half shows that the division is not done in integers.
  EXPECT_EQ(ExtOther::StaD(3), -1.0f);
  EXPECT_EQ(ExtOther::StaD(4), -1.5f);
}

TEST(UvRects, FillPadsUpToTheLength) {
  EXPECT_EQ(ExtOther::Fill(eng::String(u"ab"), u'-', 5), u"ab---");
  // An absent text is padded like an empty one.
  EXPECT_EQ(ExtOther::Fill(std::nullopt, u'-', 5), u"-----");
  EXPECT_EQ(ExtOther::Fill(eng::String(u"abcdef"), u'-', 5), u"abcdef");
}

TEST(UvRects, SwapsAndPoints) {
  const eng::Vector4 r{0, 0.2f, 1, 0.8f};
  EXPECT_TRUE(eng::Vector4::ExactlyEqual(ExtOther::SwapU(r), {1, 0.2f, 0, 0.8f}));
  EXPECT_TRUE(eng::Vector4::ExactlyEqual(ExtOther::SwapUv(r), {1, 0.8f, 0, 0.2f}));
  // With the flag false the rectangle comes back unchanged.
  EXPECT_TRUE(eng::Vector4::ExactlyEqual(ExtOther::SwapV(r, false), r));
  const eng::Vector4 unit{0, 0, 1, 1};
  // Factors outside 0 to 1 are clamped, so 1.5 becomes 1 and -1 becomes 0.
  EXPECT_TRUE(Near(ExtOther::Uv(unit, 1.5f, -1), {1, 0}));
  // The point is placed between the two corners by x and z: 5 of 10 gives 0.5 and 10 of 10 gives
  // 1. Its y of 100 lies far outside and has no effect.
  EXPECT_TRUE(Near(ExtOther::Uv(unit, eng::Vector3(0, 5, 0), eng::Vector3(10, 9, 10), eng::Vector3(5, 100, 10)),
                   {0.5f, 1}));
  // Only the v values are divided by 2: 1 becomes 0.5 and 2 becomes 1.
  EXPECT_TRUE(eng::Vector4::ExactlyEqual(ExtOther::Uv(eng::Vector4(0, 1, 1, 2), 2), {0, 0.5f, 1, 1}));
  std::vector<eng::Vector2> out{{9, 9}};
  const std::vector<eng::Vector2> data{{0, 0}, {4, 2}, {2, 1}};
  // Results are appended, so the old entry stays first and three points make four items. The data
  // spans (0, 0) to (4, 2), which puts (2, 1) at (0.5, 0.5).
  auto& same = ExtOther::Uv(out, data, eng::Vector4(0, 0, 1, 1));
  EXPECT_EQ(&same, &out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_TRUE(Near(out[1], {0, 0}));
  EXPECT_TRUE(Near(out[3], {0.5f, 0.5f}));
}

TEST(RangeDraws, StayInTheirRanges) {
  eng::Harness harness;
  for (int i = 0; i < 200; ++i) {
    const float f = ExtOther::Rnd(eng::Vector2(2, 3));
    EXPECT_TRUE(f >= 2 && f <= 3);
    // Rnd on an integer range leaves out the upper end, whereas RndIn below includes it.
    const float n = ExtOther::Rnd(eng::Vector2Int(0, 2));
    EXPECT_TRUE(n == 0 || n == 1);
    const float in = ExtOther::RndIn(eng::Vector2Int(4, 5));
    EXPECT_TRUE(in == 4 || in == 5);
    // The second argument is the largest distance from the first, so the range is 9 to 11.
    const float d = ExtOther::RndD(10, 1);
    EXPECT_TRUE(d >= 9 && d <= 11);
  }
}

class UiPresetsTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the harness exists before rect
  // and outlives it.
  eng::Harness harness;
  eng::Ref<eng::RectTransform> rect = eng::SceneObject::Create(u"r")->AddComponent<eng::RectTransform>();
};

TEST_F(UiPresetsTest, AnchorSetsPositionAndPresetAnchors) {
  ExtOther::Anchor(rect, AnchorPresets::StretchAll, 3, 4);
  EXPECT_TRUE(Near(rect->AnchorMin(), {0, 0}));
  EXPECT_TRUE(Near(rect->AnchorMax(), {1, 1}));
  EXPECT_TRUE(Near(rect->AnchoredPosition(), {3, 4}));
  // 20 is not a known preset: the anchors of the previous call stay, but the position is still
  // set.
  ExtOther::Anchor(rect, static_cast<AnchorPresets>(20), 7, 8);
  EXPECT_TRUE(Near(rect->AnchorMax(), {1, 1}));
  EXPECT_TRUE(Near(rect->AnchoredPosition(), {7, 8}));
  ExtOther::Anchor(rect, AnchorPresets::BottonCenter);
  EXPECT_TRUE(Near(rect->AnchorMin(), {0.5f, 0}));
  ExtOther::Pivot(rect, PivotPresets::TopRight);
  EXPECT_TRUE(Near(rect->Pivot(), {1, 1}));
  // An unknown pivot value likewise leaves the pivot as it was.
  ExtOther::Pivot(rect, static_cast<PivotPresets>(12));
  EXPECT_TRUE(Near(rect->Pivot(), {1, 1}));
  EXPECT_THROW(ExtOther::Pivot(nullptr, PivotPresets::TopLeft), eng::NullReference);
}

TEST_F(UiPresetsTest, EveryAnchorPreset) {
  const struct {
    AnchorPresets preset;
    eng::Vector2 min, max;
  } cases[] = {
      {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
      {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
      {AnchorPresets::TopRight, {1, 1}, {1, 1}},
      {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
      {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
      {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
      {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
      {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
      {AnchorPresets::VerStretchLeft, {0, 0}, {0, 1}},
      {AnchorPresets::VerStretchRight, {1, 0}, {1, 1}},
      {AnchorPresets::VerStretchCenter, {0.5f, 0}, {0.5f, 1}},
      {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
      {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
      {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
      {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
  };
  for (const auto& c : cases) {
    // No preset uses these values, so a preset that failed to set an anchor could not pass on what
    // the previous row left.
    rect->SetAnchorMin({0.25f, 0.75f});
    rect->SetAnchorMax({0.75f, 0.25f});
    ExtOther::Anchor(rect, c.preset);
    EXPECT_TRUE(eng::Vector2::ExactlyEqual(rect->AnchorMin(), c.min)) << eng::ToUtf8(eng::EnumName(c.preset));
    EXPECT_TRUE(eng::Vector2::ExactlyEqual(rect->AnchorMax(), c.max)) << eng::ToUtf8(eng::EnumName(c.preset));
  }
  // BottomStretch has no anchors of its own.
  ExtOther::Anchor(rect, AnchorPresets::BottomStretch, 1, 2);
  // These are the anchors of StretchAll, the last row of the loop; only the position changes.
  EXPECT_TRUE(eng::Vector2::ExactlyEqual(rect->AnchorMin(), {0, 0}));
  EXPECT_TRUE(eng::Vector2::ExactlyEqual(rect->AnchorMax(), {1, 1}));
  EXPECT_TRUE(Near(rect->AnchoredPosition(), {1, 2}));
}

TEST_F(UiPresetsTest, PointInRectangleIncludesLeftAndBottomEdges) {
  rect->SetSizeDelta({100, 50});
  // With the pivot at the lower left corner, the position below is that corner, and the rectangle
  // covers 10 to 110 by 20 to 70.
  ExtOther::Pivot(rect, PivotPresets::BottomLeft);
  rect->GetTransform()->SetPosition({10, 20, 0});
  // The z of 5 is ignored, and the corner itself counts as inside.
  EXPECT_TRUE(ExtOther::IsRt(rect, {10, 20, 5}));
  EXPECT_TRUE(ExtOther::IsRt(rect, {109.9f, 69.9f, 0}));
  // The right edge at 110 and, in the next check, the top edge at 70 are outside, so rectangles
  // that share an edge do not both claim a point on it.
  EXPECT_FALSE(ExtOther::IsRt(rect, {110, 30, 0}));
  EXPECT_FALSE(ExtOther::IsRt(rect, {50, 70, 0}));
  EXPECT_FALSE(ExtOther::IsRt(rect, {9.9f, 30, 0}));
}

TEST(RenderModes, ModesSetBlendKeywordsAndQueue) {
  auto m = eng::MakeRef<eng::Material>();
  ExtOther::RenMode(m, RenMd::Fade);
  EXPECT_EQ(m->GetInt("_SrcBlend"), 5);
  EXPECT_EQ(m->GetInt("_DstBlend"), 10);
  EXPECT_EQ(m->GetInt("_ZWrite"), 0);
  EXPECT_FALSE(m->IsKeywordEnabled("_ALPHATEST_ON"));
  EXPECT_TRUE(m->IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_FALSE(m->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_EQ(m->RenderQueue(), 3000);
  // The material was in Fade mode, so a mode has to switch off the keywords of the one before it
  // as well as set its own.
  ExtOther::RenMode(m, RenMd::Cutout);
  EXPECT_TRUE(m->IsKeywordEnabled("_ALPHATEST_ON"));
  EXPECT_FALSE(m->IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_EQ(m->RenderQueue(), 2450);
  // An unknown mode changes nothing, so the queue of Cutout remains.
  ExtOther::RenMode(m, static_cast<RenMd>(9));
  EXPECT_EQ(m->RenderQueue(), 2450);
  ExtOther::RenMode(m, RenMd::Transparent);
  EXPECT_EQ(m->GetInt("_SrcBlend"), 1);
  EXPECT_EQ(m->GetInt("_DstBlend"), 10);
  EXPECT_EQ(m->GetInt("_ZWrite"), 0);
  EXPECT_FALSE(m->IsKeywordEnabled("_ALPHATEST_ON"));
  EXPECT_FALSE(m->IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_TRUE(m->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_EQ(m->RenderQueue(), 3000);
  // Depth writing was turned off by Transparent, so Opaque must turn it on again.
  ExtOther::RenMode(m, RenMd::Opaque);
  EXPECT_EQ(m->GetInt("_SrcBlend"), 1);
  EXPECT_EQ(m->GetInt("_DstBlend"), 0);
  EXPECT_EQ(m->GetInt("_ZWrite"), 1);
  EXPECT_FALSE(m->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_EQ(m->RenderQueue(), -1);
}

TEST(ClipLength, FirstClipOfThatName) {
  eng::Harness harness;
  auto controller = eng::MakeRef<eng::AnimatorController>();
  // State names differ from clip names, and two states hold a clip called Run; the first one's 0.5
  // is expected, not 9.
  controller->states = {{u"idle", {u"Idle", 2.0f, true}}, {u"run", {u"Run", 0.5f, true}}, {u"r2", {u"Run", 9.0f}}};
  auto animator = eng::SceneObject::Create()->AddComponent<eng::Animator>();
  animator->SetController(controller);
  EXPECT_EQ(ExtOther::Len(animator, u"Run"), 0.5f);
  // "run" is a state name, not a clip name. The lookup goes by clip name with exact case, and
  // finding none throws.
  EXPECT_THROW(ExtOther::Len(animator, u"run"), eng::NullReference);
}

}  // namespace
