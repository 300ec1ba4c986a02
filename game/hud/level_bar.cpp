/*
 * Shows level progress either as a filled bar or as a row of dots, chosen by one flag on the
 * component. The bar path only updates widgets that are already linked and skips those that are
 * missing or switched off. The dot path rebuilds its objects on every call: it removes the old
 * dots, places new ones symmetrically around the bar's centre, then sets their states from the
 * progress.
 */
#include "game/hud/level_bar.hpp"

#include <string>

#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level_number.hpp"
#include "toolkit/data/string_format.hpp"
#include "toolkit/data/type_casts.hpp"
#include "toolkit/scene/ext_com_col.hpp"
#include "toolkit/scene/ext_go_activation.hpp"
#include "toolkit/scene/ext_go_children.hpp"

namespace {

// Linked, and its own object's activation flag set.
bool Usable(const eng::Ref<eng::Component>& a) { return a.Present() && Velmor::ExtComCol::IsAct(a); }

// Puts ptr at the progress along bg's width, centred at 0.5; y unchanged.
void Point(const eng::Ref<eng::Image>& ptr, const eng::Ref<eng::Image>& bg, float progress) {
  // The offset is measured from the middle of the background: progress 0.75 on a width of 400
  // gives x = 100, and progress 0 gives -200.
  auto& rect = ptr->GetRectTransform();
  auto pos = rect.AnchoredPosition();
  pos.x = (progress - 0.5f) * bg->GetRectTransform().Size().x;
  rect.SetAnchoredPosition(pos);
}

}  // namespace

void LevelBar::Data(int level, float progressScore, float progressBest, const eng::String& progressText, int stage,
                    bool isNxtLvlCol) {
  if (isStage) StageData(level, progressScore, stage);
  else BarData(level, progressScore, progressBest, progressText, isNxtLvlCol);
}

void LevelBar::BarData(int level, float progressScore, float progressBest, const eng::String& progressText,
                       bool isNxtLvlCol) {
  using Velmor::ExtTypeCast::tS;
  if (Usable(curLvlTxt)) curLvlTxt->SetText(tS(level));
  if (Usable(nxtLvlTxt)) nxtLvlTxt->SetText(tS(NextLevel(level)));
  if (Usable(lvlTxt)) lvlTxt->SetText(Velmor::ExtStr::Fmt(format, u"(data)", level));
  if (Usable(dataTxt)) dataTxt->SetText(progressText);
  if (Usable(bstImg)) bstImg->SetFillAmount(progressBest);
  if (Usable(scrImg)) scrImg->SetFillAmount(progressScore);
  if (Usable(scrPtrImg) && Usable(bgImg)) Point(scrPtrImg, bgImg, progressScore);
  if (Usable(bstPtrImg) && Usable(bgImg)) Point(bstPtrImg, bgImg, progressBest);
  // The threshold sits slightly below 1 so that a progress that falls just short through float
  // rounding still counts as full.
  if (progressScore >= 0.999f && isNxtLvlCol && Usable(nxtLvlImg) && Usable(scrImg))
    nxtLvlImg->SetColor(scrImg->GetColor());
}

void LevelBar::StageData(int level, float progressScore, int stage) {
  using Velmor::ExtTypeCast::tS;
  // Has to come first: it takes away all Stage children, so the new dots would go too if they were
  // already there.
  RemoveDots();
  // The x of the first dot, chosen so the row is centred on 0. Five stages at a spacing of 80
  // start at -160 and end at 160; with dSpc at 95 the framing dots land at -255 and 255.
  const float a = static_cast<float>(1 - stage) * 0.5f * spc;
  eng::Ref<Stage> cur;
  eng::Ref<Stage> nxt;
  if (isCurNxtLvl) {
    if (stgLvlPf.Present()) {
      cur = Dot(stgLvlPf, a - dSpc);
      cur->SetState(StageState::Done);
      nxt = Dot(stgLvlPf, a + spc * static_cast<float>(stage - 1) + dSpc);
    }
  } else if (Usable(lvlTxt)) {
    lvlTxt->SetText(Velmor::ExtStr::Fmt(format, u"(data)", level));
  }
  std::vector<eng::Ref<Stage>> dots;
  for (int i = 0; i < stage; ++i) dots.push_back(Dot(stgPf, a + spc * static_cast<float>(i)));
  if (cur.Present() && cur->levelTxt.Present()) cur->levelTxt->SetText(tS(level));
  if (nxt.Present() && nxt->levelTxt.Present()) nxt->levelTxt->SetText(tS(NextLevel(level)));
  // The number of finished stages. With 5 stages and progress 0.4 it is 2: dots 0 and 1 are done,
  // dot 2 is selected and the rest are blank. At progress 1 it is 5, so no dot is selected and the
  // next-level dot turns done as well.
  const int e = Velmor::ExtTypeCast::I(static_cast<float>(stage) * progressScore);
  for (int i = 0; i < stage; ++i)
    dots[static_cast<std::size_t>(i)]->SetState(i < e ? StageState::Done
                                                : i == e ? StageState::Selected
                                                         : StageState::None);
  if (nxt.Present()) nxt->SetState(e >= stage ? StageState::Done : StageState::None);
}

void LevelBar::RemoveDots() {
  for (const auto& dot : Velmor::ExtGo::Childs<Stage>(go())) {
    const auto object = dot->GetSceneObject();
    object->SetActive(false);
    // Detaching matters because destruction is deferred: a dot still under the bar could be picked
    // up again by another rebuild in the same frame.
    object->GetTransform()->SetParent(nullptr);
    Dst(object);
  }
}

eng::Ref<Stage> LevelBar::Dot(const eng::Ref<Stage>& pf, float x) {
  // The dot is created under the bar at the bar's own position, then shifted by x.
  auto dot = Ins(pf, Tp(), eng::Quaternion::identity, tf());
  dot->Tlp({x, 0, 0});
  return dot;
}
