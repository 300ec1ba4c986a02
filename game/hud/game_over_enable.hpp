#pragma once
// Reveals a panel's extra object 3 s after the panel is enabled; when the panel goes, hides it and drops a
// pending reveal.
#include "engine/core/behaviour.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene_object.hpp"

class GameOverEnable : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> Game;

  static void Reflect(eng::ClassBuilder<GameOverEnable> b) { b.Method("GameOverGame", &GameOverEnable::GameOverGame); }

  void OnEnable() override;
  void OnDisable() override;
  void GameOverGame();
};
