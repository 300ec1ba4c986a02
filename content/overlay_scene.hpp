#pragma once
// The name-tag manager seen from the camera, the following-name template, the error overlay and the frame
// counter of scene 0; and the name tag every worker carries.
#include "engine/core/scene_object.hpp"
#include "game/hud/hud_controller.hpp"

void BuildOverlayScene(const eng::Ref<eng::SceneObject>& camera, const eng::Ref<Cc>& cc);
// The "Main/FollowName" template: a name over its worker, turned to the camera.
void RegisterFollowNameTemplate();
// A tag component with the painted icon and arrow on the worker's object.
void AddNameTag(const eng::Ref<eng::SceneObject>& worker);
