#include "game/hud/ui_button.hpp"

#include "game/hud/cc.hpp"
#include "game/player.hpp"

void UIButton::Click() {
  switch (type) {
    case UIButtonType::Pause:
      Cc::I()->Pause(0);
      break;
    case UIButtonType::Replay:
      Cc::I()->Replay(0);
      Player::boo = true;
      break;
    case UIButtonType::Resume:
      Cc::I()->Resume(0);
      break;
    case UIButtonType::Play:
      Cc::I()->Play();
      break;
    default:
      break;
  }
}
