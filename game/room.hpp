#pragma once
// One office of the level grid: its floor-level trigger counts the dogs inside; above the happy fill its walls
// bulge and tint, and filled beyond 1.2 a room with walls breaks apart and the game is over.
#include <vector>

#include "engine/math/color.hpp"
#include "toolkit/scene/mb.hpp"

class Bot;
class Dog;
class Door;
class Wall;

class Room : public Mb {
 public:
  eng::Ref<Bot> bot;
  eng::Color wallC;
  std::vector<eng::Ref<Wall>> walls;
  std::vector<eng::Ref<Door>> doors;
  std::vector<eng::Ref<Dog>> dogs;
  int dogMax = 0;
  int dogCnt = 0;

  // The fill: dogs inside over the capacity.
  float t() const { return static_cast<float>(dogCnt) / static_cast<float>(dogMax); }
  bool isDone() const { return t() > 0.8f; }

  // Colours the floor and finds the walls and doors among the children (the sides exist already).
  void Init(eng::Color wallC_, eng::Color doorC, eng::Color doorOpenC, eng::Color floorC, int dogMax_,
            const eng::Ref<Bot>& bot_);
  void UpdWall();
  void DstRoom();

  void OnTriggerEnter(const eng::Ref<eng::Collider>& other) override;
  void OnTriggerExit(const eng::Ref<eng::Collider>& other) override;
};
