/*
 * Routes a button's click by its type: Pause, Replay, Resume and Play go to Cc, the settings types
 * to Gs. A type outside the cases does nothing.
 */
#include "game/hud/ui_button.hpp"

#include "game/settings_panel.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/player.hpp"

void UIButton::Click() {
  switch (type) {
    case UIButtonType::Pause:
      Cc::I()->Pause(0);
      break;
    case UIButtonType::Replay:
      Cc::I()->Replay(0);
      Player::boo = true;
      // Runs after Replay has returned and the flag is set. The callback is optional, and calling
      // an empty std::function would throw.
      if (replayAd) replayAd();
      break;
    case UIButtonType::Resume:
      Cc::I()->Resume(0);
      break;
    case UIButtonType::Play:
      Cc::I()->Play();
      break;
    case UIButtonType::Settings:
      Gs::I()->Settings();
      break;
    case UIButtonType::Save:
      Gs::I()->Save();
      break;
    case UIButtonType::Done:
      Gs::I()->Done();
      break;
    case UIButtonType::Clear:
      Gs::I()->Clear();
      break;
    default:
      break;
  }
}
