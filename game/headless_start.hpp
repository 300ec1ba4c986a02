#pragma once
// Headless runs: starts play and the slide on the first frame, in place of the player's first tap.
#include "game/game_controller.hpp"
#include "game/level_builder.hpp"
#include "game/slide.hpp"
#include "toolkit/scene/mb.hpp"

class HeadlessStart : public Mb {
 public:
  void OnFrame() override {
    if (!IsStarting()) return;
    Gc::I()->Play();
    if (auto slide = Ls::I()->slide; slide.Present()) slide->Init();
  }
};
