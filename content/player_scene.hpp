#pragma once
// The tap player with the HUD's tap areas as its gate, the vibration toggle's controller, the rating text and,
// with --autoplay, the self-player.
#include "content/hud_scene.hpp"
#include "engine/app/command_line.hpp"

void BuildPlayer(const eng::AppOptions& options, const HudScene& hud);
