#pragma once
// The worker spawner: creates the workers from the worker template and keeps the list of all characters.
#include <vector>

#include "engine/math/vector3.hpp"
#include "toolkit/scene/singleton.hpp"

class Bot;
class Character;

class Bs : public Singleton<Bs> {
 public:
  int n = 0;
  std::vector<eng::Ref<Character>> characters;
  eng::Ref<Bot> botPf;

  // A worker from botPf at pos, turned by the Euler angles rot (degrees), under the spawner; listed.
  eng::Ref<Bot> Create(eng::Vector3 pos, eng::Vector3 rot);
  // n workers at the origin.
  void CreateBots(int count);
  // Hooks of the characters' places; they do nothing.
  void UpdatePlace() {}
  void GetCharacter() {}

  void OnCreate() override;
};
