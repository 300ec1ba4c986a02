#pragma once
// The HUD and panels controller; hud is the root object of the in-game HUD.
#include "engine/core/scene_object.hpp"
#include "toolkit/scene/singleton.hpp"

class Cc : public Singleton<Cc> {
 public:
  eng::Ref<eng::SceneObject> hud;
};
