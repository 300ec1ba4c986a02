#pragma once
// A door on one side of a room: turns to its open colour once the room is more than half full, and only then
// does Open sink it into the floor.
#include "engine/core/sequence.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "toolkit/scene/mb.hpp"

class Room;

class Door : public Mb {
 public:
  eng::Ref<Room> room;
  bool isOpen = false;
  bool isCol = false;
  eng::Color c;
  eng::Color openC;
  float t = 0;
  eng::Ref<eng::Material> mat;

  void Init(eng::Color c_, eng::Color openC_, const eng::Ref<Room>& room_);
  void Open();
  void OnFrame() override;

 private:
  eng::Sequence OpenCor();
};
