/*
 * Stores a stage dot's state and tints its image to match. The object needs a first child carrying
 * an Image before a state other than None is set.
 */
#include "game/hud/stage.hpp"

#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "toolkit/values/colour_table.hpp"

void Stage::SetState(StageState state_) {
  if (state_ == state) return;
  state = state_;
  // None is already stored here, so a later Selected or Done counts as a change and paints again.
  if (state == StageState::None) return;
  const auto img = tf()->GetChild(0)->GetSceneObject()->GetComponent<eng::Image>();
  img->SetColor(state == StageState::Done ? Velmor::C::I : Velmor::C::_orange);
}
