#pragma once
// The canvas UI of scene 0: start menu with the name field and play button, the in-game HUD (countdown, level
// bar, leaderboard, pause button), the pause panel with volume slider and vibration toggle, and the result
// panels, all linked to the HUD controller; the volume slider goes to the audio controller.
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/toggle.hpp"
#include "game/audio_controller.hpp"
#include "game/hud/hud_controller.hpp"

struct HudScene {
  // The toggle on the "Vibration" object of the pause panel.
  eng::Ref<eng::Toggle> vibration;
  // Where the first tap of a level is expected: the full-screen menu and its play button.
  std::vector<eng::Ref<eng::Image>> tapAreas;
};

HudScene BuildHud(const eng::Ref<Cc>& cc, const eng::Ref<Ac>& ac);
