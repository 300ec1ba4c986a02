/*
 * Checks the level bar in two forms: a row of stage dots, and a fill bar with a pointer and level
 * numbers. The fixtures build the bar by hand and link its parts before a test calls Data, which
 * draws it from the level, the progress and the stage count. Results are read back from the dots
 * or from the linked images and texts.
 */
#include <vector>

#include "engine/core/asset_scope.hpp"
#include "engine/core/finders.hpp"
#include "tests/game/hud/hud_fixture.hpp"
#include "toolkit/scene/ext_go_children.hpp"
#include "toolkit/values/colour_table.hpp"

namespace {

// The colour the dots start with, so that a test can tell a dot no state has painted.
const eng::Color fresh{0.2f, 0.2f, 0.2f, 1};

class LevelBarTest : public HudTest {
 protected:
  LevelBarTest() {
    bar = Ui(nullptr, {400, 80}, u"LevelBar")->AddComponent<LevelBar>();
    bar->isStage = true;
    bar->stgLvlPf = Dot(levelDotGo, true);
    bar->stgPf = Dot(dotGo, false);
  }
  // A dot template: its state image on child 0, with a level text for the level dots.
  static eng::Ref<Stage> Dot(eng::Ref<eng::SceneObject>& holder, bool withLevel) {
    // The templates must not count among the scene's objects: the redraw test finds three Stage
    // objects while the fixture still holds both templates.
    const eng::AssetScope scope;
    holder = Ui(nullptr, {40, 40}, u"Dot");
    // The image has to be the first child, since StateColour reads child 0; the text is added
    // after it.
    Ui(holder)->AddComponent<eng::Image>()->SetColor(fresh);
    auto stage = holder->AddComponent<Stage>();
    if (withLevel) stage->levelTxt = TextUi(holder);
    return stage;
  }
  std::vector<eng::Ref<Stage>> Dots() const { return Velmor::ExtGo::Childs<Stage>(bar->go()); }
  static eng::Color StateColour(const eng::Ref<Stage>& dot) {
    return dot->tf()->GetChild(0)->GetSceneObject()->GetComponent<eng::Image>()->GetColor();
  }

  eng::Ref<eng::SceneObject> levelDotGo;
  eng::Ref<eng::SceneObject> dotGo;
  eng::Ref<LevelBar> bar;
};

TEST_F(LevelBarTest, StageRowIsCentredFramedByLevelDotsAndFilledUpToTheProgress) {
  using S = StageState;
  struct Case {
    int stage;
    float progress;
    std::vector<float> xs;  // current-level dot, next-level dot, then the stage dots
    std::vector<StageState> states;
  };
  // Stage dots stand 80 apart around 0, with the level dots 95 beyond the outermost: for three
  // stages, 80 + 95 = 175. Progress 0.34 of three stages is 1.02 stages, so the first is done and
  // the second selected. The next-level dot is done at 1.0 but not at 0.5.
  const Case cases[] = {
      {1, 0.5f, {-95, 95, 0}, {S::Done, S::None, S::Selected}},
      {1, 1.0f, {-95, 95, 0}, {S::Done, S::Done, S::Done}},
      {3, 0.34f, {-175, 175, -80, 0, 80}, {S::Done, S::None, S::Done, S::Selected, S::None}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage * 10 + c.progress);
    bar->Data(4, c.progress, 0, u"", c.stage, true);
    const auto dots = Dots();
    ASSERT_EQ(dots.size(), c.xs.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
      EXPECT_FLOAT_EQ(dots[i]->Tlp().x, c.xs[i]) << i;
      EXPECT_EQ(dots[i]->state, c.states[i]) << i;
    }
    EXPECT_EQ(dots[0]->levelTxt->GetText(), u"4");
    EXPECT_EQ(dots[1]->levelTxt->GetText(), u"5");
    EXPECT_EQ(StateColour(dots[0]), Velmor::C::I);
  }
}

TEST_F(LevelBarTest, ARedrawReplacesTheDotsAtOnceSoTheyDoNotPileUp) {
  bar->Data(1, 0, 0, u"", 1, true);
  bar->Data(1, 0.5f, 0, u"", 1, true);  // same frame, as at level start
  // Two level dots and one stage dot. This is checked before a frame passes: old dots merely
  // queued for removal would still be children and make six.
  EXPECT_EQ(bar->Tcc(), 3);
  harness.Step(1);
  EXPECT_EQ(bar->Tcc(), 3);
  EXPECT_EQ(eng::FindObjectsOfType<Stage>().size(), 3u) << "the replaced dots are gone";
  EXPECT_EQ(StateColour(Dots()[2]), Velmor::C::_orange);
}

TEST_F(LevelBarTest, WithoutLevelDotsTheCaptionShowsTheLevel) {
  bar->isCurNxtLvl = false;
  bar->lvlTxt = TextUi(bar->go());
  bar->Data(7, 0, 0, u"", 2, true);
  EXPECT_EQ(bar->lvlTxt->GetText(), u"LEVEL 7");
  EXPECT_EQ(Dots().size(), 2u);
}

TEST_F(LevelBarTest, StageSetStateNoneOnAFreshDotChangesNothing) {
  auto dot = eng::Instantiate(bar->stgPf);
  dot->SetState(StageState::None);
  EXPECT_EQ(StateColour(dot), fresh);
  dot->SetState(StageState::Selected);
  EXPECT_EQ(StateColour(dot), Velmor::C::_orange);
}

class LevelBarMode : public HudTest {
 protected:
  LevelBarMode() {
    bar = Ui(nullptr)->AddComponent<LevelBar>();
    // The background's width of 400 sets the pointer's range, from -200 to 200.
    bar->bgImg = Ui(bar->go(), {400, 20})->AddComponent<eng::Image>();
    bar->scrImg = Ui(bar->go())->AddComponent<eng::Image>();
    bar->scrImg->SetColor(Velmor::C::g);
    bar->scrPtrImg = Ui(bar->go())->AddComponent<eng::Image>();
    bar->nxtLvlImg = Ui(bar->go())->AddComponent<eng::Image>();
    bar->curLvlTxt = TextUi(bar->go());
    bar->nxtLvlTxt = TextUi(bar->go());
  }
  eng::Ref<LevelBar> bar;
};

TEST_F(LevelBarMode, PointerFollowsTheProgressAndTheBadgeTakesTheFillColourWhenFull) {
  struct Case {
    float progress;
    bool isNxtLvlCol;
    float pointerX;
    bool coloured;
  };
  // The pointer stands at progress * 400 - 200, so 0.998 gives 199.2. With the flag set, 0.9995
  // already counts as full for the badge and 0.998 does not.
  const Case cases[] = {
      {0, true, -200, false}, {0.998f, true, 199.2f, false}, {0.9995f, false, 199.8f, false},
      {0.9995f, true, 199.8f, true}, {1, true, 200, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    // Without this reset the last case could pass on the colour left by the one before.
    bar->nxtLvlImg->SetColor(Velmor::C::I);
    bar->Data(3, c.progress, 0, u"", 1, c.isNxtLvlCol);
    EXPECT_NEAR(bar->scrPtrImg->GetRectTransform().AnchoredPosition().x, c.pointerX, 1e-3f);
    EXPECT_FLOAT_EQ(bar->scrImg->FillAmount(), c.progress);
    EXPECT_EQ(bar->nxtLvlImg->GetColor() == Velmor::C::g, c.coloured);
  }
  EXPECT_EQ(bar->curLvlTxt->GetText(), u"3");
  EXPECT_EQ(bar->nxtLvlTxt->GetText(), u"4");
}

TEST_F(LevelBarMode, InactiveElementsAreSkipped) {
  bar->curLvlTxt->SetText(u"old");
  // One inactive text must not stop the others: the next level's text still gets its 4.
  bar->curLvlTxt->GetSceneObject()->SetActive(false);
  bar->Data(3, 0.5f, 0, u"", 1, true);
  EXPECT_EQ(bar->curLvlTxt->GetText(), u"old");
  EXPECT_EQ(bar->nxtLvlTxt->GetText(), u"4");
}

}  // namespace
