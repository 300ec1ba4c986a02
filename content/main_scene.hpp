#pragma once
// Scene 0: the managers with their tuning, the level builder with its ground variants and plant parent, the
// camera, the light, and the HUD root and volume slider.
#include "engine/app/command_line.hpp"

void BuildMainScene(const eng::AppOptions& options);
