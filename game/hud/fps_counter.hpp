#pragma once
// Counts frames and, about once a second, passes the frame rate to a HUD number text.
#include "game/hud/format_txt.hpp"
#include "toolkit/scene/mb.hpp"

class FpsCounter : public Mb {
 public:
  eng::Ref<FormatTxt> fps;
  int n = 0;
  float dt = 0;

  void OnFrame() override;
};
