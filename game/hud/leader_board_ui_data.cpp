/*
 * Joins the present widgets into one line; each part ends with a comma and a space, the last one
 * included.
 */
#include "game/hud/leader_board_ui_data.hpp"

eng::String LeaderBoardUIData::ToString() const {
  eng::String s;
  if (bgImg.Present()) s += u"bgImg:" + bgImg->GetSceneObject()->Name() + u" (Image), ";
  if (nameTxt.Present()) s += u"nameTxt:" + nameTxt->GetText() + u", ";
  if (scoreTxt.Present()) s += u"scoreTxt:" + scoreTxt->GetText() + u", ";
  if (score2Txt.Present()) s += u"score2Txt:" + score2Txt->GetText() + u", ";
  return s;
}
