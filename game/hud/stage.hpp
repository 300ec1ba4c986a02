#pragma once
// One dot of the level bar's stage row; its first child's image shows the state.
#include "engine/core/clone_map.hpp"
#include "engine/core/enum_table.hpp"
#include "engine/ui/text.hpp"
#include "toolkit/scene/mb.hpp"

ENG_ENUM(StageState, None = 0, Selected = 1, Done = 2);

class Stage : public Mb {
 public:
  eng::Ref<eng::Text> levelTxt;
  StageState state = StageState::None;

  // Done paints white, Selected orange, None keeps the colour; the same state again changes nothing.
  void SetState(StageState state_);

  void RemapReferences(const eng::CloneMap& map) override { levelTxt = map.Remap(levelTxt); }
};
