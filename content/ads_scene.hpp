#pragma once
// The ad layer of scene 0: the first-start login with its banner, the ad placeholders, the no-video notice and
// the health-advice window on a canvas above the HUD, ads as the result panels open, the rewarded-video button
// that skips a failed level, and the hidden video after a replay. The stand-in channel answers as the options
// say.
#include "engine/app/command_line.hpp"
#include "game/game_controller.hpp"
#include "game/hud/hud_controller.hpp"

void BuildAdsScene(const eng::AppOptions& options, const eng::Ref<Cc>& cc, const eng::Ref<Gc>& gc);
