/*
 * Builds bare UI objects, sets the fields of a HUD component and reads back colour, text,
 * position, scale or mesh, stepping the harness where the effect takes time. Where a component
 * acts on being enabled, its object is kept inactive until the fields are set. Waiting times are
 * counted in frames, 60 to the second, with some slack around the expected moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/platform.hpp"
#include "engine/render/overlay.hpp"
#include "engine/ui/shadow.hpp"
#include "game/hud/flexible_ui.hpp"
#include "game/hud/shadow_button.hpp"
#include "game/hud/text_effects.hpp"
#include "game/hud/tutorial_hand.hpp"
#include "game/hud/ui_change.hpp"
#include "tests/game/hud/hud_fixture.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Color;
using eng::Vector3;
using testsupport::ExpectNear;

using UiWidgets = HudTest;

TEST_F(UiWidgets, UIChangeFadesWhatItRecordedAndClampsItsAlpha) {
  auto root = Ui(nullptr);
  auto img = Ui(root)->AddComponent<eng::Image>();
  img->SetColor({1, 0, 0, 0.8f});
  auto txt = TextUi(root);
  txt->SetColor({0, 0, 1, 1});
  auto change = root->AddComponent<UIChange>();
  // Alpha records the present alphas, and a frame then writes recorded alpha times the alpha
  // field: 0.8 * 0.5 = 0.4 for the image, 1 * 0.5 = 0.5 for the text.
  change->Alpha();
  change->alpha = 0.5f;
  harness.Step(1);
  EXPECT_FLOAT_EQ(img->GetColor().a, 0.4f);
  EXPECT_FLOAT_EQ(txt->GetColor().a, 0.5f);
  EXPECT_FLOAT_EQ(img->GetColor().r, 1.0f);

  change->Alpha();  // appends 0.4: the first alphas recorded stay in use
  change->alpha = 1.5f;
  harness.Step(1);
  EXPECT_EQ(change->alpha, 1.0f);
  // 0.8 times the clamped 1; the second recording would give 0.4.
  EXPECT_FLOAT_EQ(img->GetColor().a, 0.8f);
}

TEST_F(UiWidgets, UIChangeRecoloursOneColourAndRefontsTheScene) {
  auto a = TextUi(nullptr);
  a->SetColor(Color::red);
  auto b = Ui(nullptr)->AddComponent<eng::Image>();
  b->SetColor(Color::green);
  auto change = Ui(nullptr)->AddComponent<UIChange>();
  change->color = Color::red;
  change->color2 = Color::blue;
  // Color looks through the scene, not just below its own object, and swaps color for color2 where
  // the match is exact; the green image is left alone.
  change->Color();
  EXPECT_TRUE(Color::ExactlyEqual(a->GetColor(), Color::blue));
  EXPECT_TRUE(Color::ExactlyEqual(b->GetColor(), Color::green));
  change->font = eng::Font::Default();
  change->Font();
  EXPECT_TRUE(a->GetFont() == eng::Font::Default());
}

TEST_F(UiWidgets, SkinsPickTheirEntryOrTheFirst) {
  auto skin = eng::MakeRef<FlexibleUIData>();
  skin->colors = {Color::red, Color::green, Color::blue};
  skin->fonts = {eng::Font::Default()};
  skin->IsMbUdate = true;
  struct Case {
    FlexibleUIType::UIType type;
    int colorIdx;
    bool isAplha;
    Color expected;
  };
  const Color own{1, 1, 1, 0.3f};
  // Index 5 is past the three colours and falls back to the first, red. The TextColor case with
  // isAplha takes the skin's blue but keeps the text's own alpha of 0.3. The TextFont case leaves
  // the colour alone, and its index 2 falls back to the one font.
  for (const Case c : {Case{FlexibleUIType::UIType::Text, 5, false, Color::red},
                       Case{FlexibleUIType::UIType::Text, 1, false, Color::green},
                       Case{FlexibleUIType::UIType::TextColor, 2, true, {0, 0, 1, 0.3f}},
                       Case{FlexibleUIType::UIType::TextFont, 2, false, own}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto go = Ui(nullptr);
    go->SetActive(false);
    auto txt = go->AddComponent<eng::Text>();
    txt->SetColor(own);
    auto flexible = go->AddComponent<FlexibleUIType>();
    flexible->skinData = skin;
    flexible->type = c.type;
    flexible->colorIdx = c.colorIdx;
    flexible->isAplha = c.isAplha;
    go->SetActive(true);  // created: the skin applies
    EXPECT_TRUE(Color::ExactlyEqual(txt->GetColor(), c.expected));
    EXPECT_EQ(txt->GetFont() == skin->fonts[0], c.type != FlexibleUIType::UIType::TextColor);
  }
}

TEST_F(UiWidgets, ASkinOffOrWithoutEntriesChangesNothing) {
  auto skin = eng::MakeRef<FlexibleUIData>();
  // In the first pass the skin's switch is off. In the second it is on, but the lists are empty,
  // so there is no first entry to fall back to.
  for (const bool on : {false, true}) {
    skin->IsMbUdate = on;
    auto go = Ui(nullptr);
    go->SetActive(false);
    auto img = go->AddComponent<eng::Image>();
    img->SetColor(Color::yellow);
    go->AddComponent<FlexibleUIType>()->skinData = skin;
    go->SetActive(true);
    EXPECT_TRUE(Color::ExactlyEqual(img->GetColor(), Color::yellow));
  }
}

// The graphic comes last, over its near shadow (offset 0, -20), over its far shadow (offset 10, -30).
TEST_F(UiWidgets, ShadowButtonDrawsTwoShadowsAndHoldsThemWhilePressed) {
  auto go = Ui(nullptr, {100, 100});
  go->AddComponent<eng::Image>()->SetColor({0.5f, 0.5f, 1, 1});
  auto button = go->AddComponent<ShadowButton>();
  button->Reset();
  // Value 1 lowered to 0.8 at saturation 0.5.
  ExpectNear({button->effectColor.r, button->effectColor.g, button->effectColor.b}, {0.4f, 0.4f, 0.8f}, 1e-5f);
  EXPECT_EQ(button->effectColor.a, 1.0f);
  const auto meshes = go->GetComponent<eng::Image>()->BuildMeshes();
  ASSERT_EQ(meshes.size(), 1u);
  const auto& v = meshes[0].vertices;
  // Three layers of six vertices, drawn in list order: 0 to 5 the far shadow, 6 to 11 the near
  // one, 12 to 17 the graphic. Vertices at the same place in two layers therefore differ by the
  // layers' offset.
  ASSERT_EQ(v.size(), 18u);
  EXPECT_EQ(v[0].position - v[12].position, eng::Vector2(10, -30));
  EXPECT_TRUE(Color::ExactlyEqual(v[0].color, {0, 0, 0, 0.2f}));
  EXPECT_EQ(v[6].position - v[12].position, eng::Vector2(0, -20));
  EXPECT_TRUE(Color::ExactlyEqual(v[6].color, button->effectColor));

  const auto rect = go->GetComponent<eng::RectTransform>();
  const eng::Vector2 before = rect->AnchoredPosition();
  // The press moves the button down by 10 and shortens the near shadow's offset from 20 to 10. The
  // shadow stays at -10 - 10 = -20 from where the button was, so the button seems to sink onto it.
  button->OnPointerDown({});
  EXPECT_EQ(rect->AnchoredPosition(), before + eng::Vector2(0, -10));
  EXPECT_EQ(button->effectDistance, eng::Vector2(0, -10)) << "the near shadow stays on screen";
  button->OnPointerUp({});
  EXPECT_EQ(rect->AnchoredPosition(), before);
  EXPECT_EQ(button->effectDistance, eng::Vector2(0, -20));
}

TEST_F(UiWidgets, ShadowButtonPopsInWhenEnabled) {
  auto go = Ui(nullptr);
  go->SetActive(false);
  go->AddComponent<eng::Image>();
  go->AddComponent<ShadowButton>()->Reset();
  go->SetActive(true);
  std::vector<float> scales;
  for (int frame = 0; frame <= 16; ++frame) {
    // The scale is read before the step, so entry n is the scale after n frames: 0 on enabling,
    // the peak of 1.1 at frame 12 (0.2 s), back at 1 by frame 15 (0.25 s).
    scales.push_back(go->GetTransform()->LocalScale().x);
    harness.Step();
  }
  EXPECT_FLOAT_EQ(scales[0], 0);
  EXPECT_NEAR(scales[12], 1.1f, 1e-4f);
  EXPECT_NEAR(scales[15], 1.0f, 1e-4f);
  EXPECT_NEAR(scales[16], 1.0f, 1e-4f);
}

TEST_F(UiWidgets, BlinkTextFadesOutAndInOverTwiceItsDuration) {
  auto txt = TextUi(nullptr);
  txt->GetSceneObject()->AddComponent<BlinkText>();
  harness.Step(1);
  EXPECT_GT(txt->GetColor().a, 0.98f) << "starts opaque";
  harness.Step(59);
  EXPECT_LT(txt->GetColor().a, 0.02f) << "transparent after about a second";
  harness.Step(60);
  EXPECT_GT(txt->GetColor().a, 0.95f) << "opaque again after two";
}

TEST_F(UiWidgets, WriteTextTypesOneCharacterPerStepThenClears) {
  auto txt = TextUi(nullptr);
  auto writer = txt->GetSceneObject()->AddComponent<WriteText>();
  struct Case {
    const char16_t* text;
    int clearedBy;  // frames: 0.5 s + 0.1 s per character + 2 s
  };
  for (const Case c : {Case{u"abc", 168}, Case{u"", 150}}) {
    SCOPED_TRACE(eng::ToUtf8(c.text));
    writer->Show(c.text);
    EXPECT_EQ(txt->GetText(), u"_");
    // At frame 38 the first character is out and the second is not. The next step stops three
    // frames short of clearedBy, for abc at 165, and the last one goes two past it, to 170.
    harness.Step(38);
    EXPECT_EQ(txt->GetText(), *c.text ? u"a_" : u"_");
    harness.Step(c.clearedBy - 38 - 3);
    EXPECT_FALSE(txt->GetText().empty());
    harness.Step(5);
    EXPECT_EQ(txt->GetText(), u"");
  }
}

TEST_F(UiWidgets, TutorialHandFollowsItsFigureEight) {
  auto go = Ui(nullptr);
  go->SetActive(false);
  auto hand = go->AddComponent<TutorialHand>();
  hand->isLine = false;
  hand->handTf = Ui(nullptr)->GetTransform();
  go->GetTransform()->SetPosition({5, 0, 0});
  go->SetActive(true);
  harness.Step(1);
  ExpectNear(hand->GetPoint(0), {130, 90, 0}, 1e-3f);
  ExpectNear(hand->handTf->Position(), {135, 90, 0}, 1e-3f, "the first point, in the object's space");
  bool throughOrigin = false;
  Vector3 last;
  // Follows the curve by distance until it wraps to the first point; last then holds the point
  // before the wrap. The limit of 5000 ends the loop if no wrap comes.
  for (float d = 0; d < 5000; d += hand->spc) {
    const Vector3 p = hand->GetPoint(d);
    throughOrigin = throughOrigin || p.magnitude() < hand->spc;  // within one resampling step
    if (d > 0 && (p - hand->GetPoint(0)).magnitude() < 1e-3f) break;
    last = p;
  }
  EXPECT_TRUE(throughOrigin);
  ExpectNear(last, {-220, 0, 0}, 1e-3f, "the last point, before the hand jumps back");
  harness.Step(1);
  EXPECT_GT((hand->handTf->Position() - Vector3(135, 90, 0)).magnitude(), 1.0f) << "moving at spd";
}

TEST_F(UiWidgets, TutorialHandInterpolatesAndWraps) {
  auto go = Ui(nullptr);
  go->SetActive(false);
  auto hand = go->AddComponent<TutorialHand>();
  hand->handTf = Ui(nullptr)->GetTransform();
  // The outer points, -10 and 50, shape the curve without lying on it. It runs from 0 to 40 as
  // five points 10 apart, so distance 25 is midway between the points 20 and 30, and 65 wraps by
  // 50 to 15.
  hand->pnts = {{-10, 0, 0}, {0, 0, 0}, {40, 0, 0}, {50, 0, 0}};
  go->SetActive(true);
  harness.Step(1);
  ExpectNear(hand->GetPoint(25), {25, 0, 0}, 1e-3f);
  ExpectNear(hand->GetPoint(50 + 15), {15, 0, 0}, 1e-3f, "five points: back to the start after 50");
}

// The default line has three points, too few for a curve: the hand stays where it is.
TEST_F(UiWidgets, TutorialHandWithoutACurveStaysStill) {
  for (const std::vector<Vector3>& pnts : std::vector<std::vector<Vector3>>{{}, {{1, 2, 3}}, {{0, 0, 0}, {1, 0, 0}}}) {
    auto go = Ui(nullptr);
    go->SetActive(false);
    auto hand = go->AddComponent<TutorialHand>();
    hand->pnts = pnts;
    hand->handTf = Ui(nullptr)->GetTransform();
    // This differs from the zero that GetPoint returns without a curve, so a hand moved there
    // would be noticed.
    hand->handTf->SetPosition({7, 7, 7});
    go->SetActive(true);
    harness.Step(3);
    ExpectNear(hand->handTf->Position(), {7, 7, 7}, 0);
    ExpectNear(hand->GetPoint(123), Vector3::zero, 0);
  }
}

TEST_F(UiWidgets, TutorialHandOnAFigureOfSizeZeroStaysFinite) {
  auto go = Ui(nullptr);
  go->SetActive(false);
  auto hand = go->AddComponent<TutorialHand>();
  // Eight equal points give a curve of length zero, where dividing by a length would yield NaN.
  hand->pnts = std::vector<Vector3>(8, Vector3::zero);
  hand->handTf = Ui(nullptr)->GetTransform();
  go->SetActive(true);
  harness.Step(10);
  const Vector3 p = hand->handTf->Position();
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
}

}  // namespace
