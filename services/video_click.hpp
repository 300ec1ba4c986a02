#pragma once
// The rewarded-video button: a watched video ("1") raises and stores the level, presses the linked game button
// (a Replay button reloads into the raised level) and re-arms the tap gate.
#include "engine/core/behaviour.hpp"
#include "engine/core/text.hpp"
#include "engine/ui/button.hpp"
#include "game/game_controller.hpp"
#include "game/hud/ui_button.hpp"

class VideoClick : public eng::Behaviour {
 public:
  eng::Ref<Gc> gc;
  eng::Ref<UIButton> click;

  void OnStart() override;
  void OnclickVideo();

 private:
  eng::Ref<eng::Button> VideoButton;

  void LevelSkip(const eng::String& code);
};
