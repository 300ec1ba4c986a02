#pragma once
// The scene's worker spawner and camera manager; the camera moves under the camera manager.
#include "engine/core/scene_object.hpp"

void BuildWorkerScene(const eng::Ref<eng::SceneObject>& camera);
