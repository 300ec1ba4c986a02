#pragma once
// The hidden settings panel of scene 0, on top of the canvas: a row for each stored key the game controller has
// a field for, with Save, Clear and Done; the settings button on the pause panel; the menu's blinking hint.
#include "engine/core/scene_object.hpp"
#include "game/hud/hud_controller.hpp"

void BuildSettings(const eng::Ref<eng::SceneObject>& canvas, const eng::Ref<Cc>& cc);
