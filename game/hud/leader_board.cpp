/*
 * Fills the rows of a leaderboard from a list of records. The row widgets are collected once at
 * creation, so creation has to run before data arrives or there is nothing to fill. A data call
 * then sorts a copy of the records, decides for every row by one of two layouts whether it shows a
 * record or hides, and hands the row to one fill method that sets colours and texts.
 */
#include "game/hud/leader_board.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/game_controller.hpp"
#include "toolkit/scene/ext_go_children.hpp"
#include "toolkit/values/colour_table.hpp"

namespace {

eng::Ref<eng::Text> TextAt(const eng::Ref<eng::SceneObject>& row, const eng::String& path) {
  // An empty path means the text sits on the row itself. A path that finds no child gives a null
  // reference, which the fill step skips.
  if (path.empty()) return row->GetComponent<eng::Text>();
  const auto at = row->GetTransform()->Find(path);
  return at.IsNull() ? eng::Ref<eng::Text>() : at->GetSceneObject()->GetComponent<eng::Text>();
}

}  // namespace

void LeaderBoard::OnCreate() {
  for (const auto& row : Velmor::ExtGo::ChildGos(go()))
    places.emplace_back(row->GetComponent<eng::Image>(), TextAt(row, nameChild), TextAt(row, scoreChild),
                        TextAt(row, score2Child));
  // Read before any resize, because later heights are computed as shares of it.
  if (const auto rect = go()->GetComponent<eng::RectTransform>(); rect.Present()) baseHeight = rect->Size().y;
}

void LeaderBoard::Data(const std::vector<LeaderBoardData>& datas) {
  // Sorting works in place and the caller's list is const, hence the copy.
  auto d = datas;
  LeaderBoardData::Sort(d);
  const int n = static_cast<int>(d.size());
  const int r = static_cast<int>(places.size());
  const auto at = [&d](int i) -> const LeaderBoardData& { return d[static_cast<std::size_t>(i)]; };
  const LeaderBoardData none;
  if (isHud) {
    const int a = LeaderBoardData::PlayerIdx(d);
    for (int idx = 0; idx < r; ++idx) {
      if (idx >= n) LeaderBoardUIDataActive(idx, false, 0, none);
      else if (idx < r - 1) LeaderBoardUIDataActive(idx, at(idx).isLive, idx + 1, at(idx));
      else if (a >= idx) LeaderBoardUIDataActive(idx, at(idx).isLive, a + 1, at(a));
      else LeaderBoardUIDataActive(idx, false, 0, none);
    }
    return;
  }
  const auto rect = go()->GetComponent<eng::RectTransform>();
  if (r > 0 && rect.Present()) {
    const float height = baseHeight / static_cast<float>(r) * static_cast<float>(std::min(n, r));
    auto size = rect->SizeDelta();
    // Adds only the gap to the current height, so repeated calls do not compound: a base of 600
    // with 6 rows and 4 records gives 400, and the same call again adds 0.
    size.y += height - rect->Size().y;
    rect->SetSizeDelta(size);
  }
  for (int idx = 0; idx < r; ++idx) {
    const bool shown = idx < n && at(idx).isLive;
    LeaderBoardUIDataActive(idx, shown, 0, shown ? at(idx) : none);
  }
}

void LeaderBoard::LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData& data) {
  const auto& row = places.at(static_cast<std::size_t>(idx));
  if (!active) {
    if (row.bgImg.Present()) row.bgImg->GetSceneObject()->SetActive(false);
    return;
  }
  if (row.bgImg.Present()) row.bgImg->GetSceneObject()->SetActive(true);
  const auto gc = Gc::I();
  eng::Color bg;
  eng::Color name;
  if (isHud) {
    const eng::Color constant = data.isPlayer ? gc->LbhPlayerCol : gc->LbhBotCol;
    // One colour is fixed per player or bot and the other is the record's own; the flag decides
    // which of them goes on the background.
    bg = gc->isLbhBgColConst ? constant : data.col;
    name = gc->isLbhBgColConst ? data.col : constant;
  } else {
    bg = data.isPlayer ? gc->LbgPlayerCol : gc->LbgBotCol;
    // Clear acts as a marker here: the name text then keeps the colour it already has.
    name = gc->isLbgNameUseCol ? data.col : Velmor::C::clear;
  }
  if (row.bgImg.Present()) row.bgImg->SetColor(bg);
  if (row.nameTxt.Present()) {
    if (!eng::Color::ExactlyEqual(name, Velmor::C::clear)) row.nameTxt->SetColor(name);
    row.nameTxt->SetText(data.Format(nameFormat, place));
  }
  if (row.scoreTxt.Present()) row.scoreTxt->SetText(data.Format(scoreFormat, place));
  if (row.score2Txt.Present()) row.score2Txt->SetText(data.Format(score2Format, place));
}
