#pragma once
// A worker in its room: its colour eases toward its mood, it dances above the happy fill, counts toward the
// level bar above the very-happy fill, and shows an emoji of its mood every few seconds of play.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "game/character.hpp"
#include "game/emoji_tp.hpp"

class Room;

class Bot : public Character {
 public:
  eng::Ref<Room> room;
  bool isBoss = false;
  bool isPc = false;
  bool isHappy = false;
  bool isHappy2 = false;
  float t = 0.0f;
  float tm = 0.0f;
  std::vector<eng::Ref<eng::Material>> mats;
  eng::Color c;

  // Sets the worker up for its room: body materials and animation player, boss look, desk or phone.
  void Upd(bool isBoss_, bool isPc_, const eng::Ref<Room>& room_);
  void UpdCol(eng::Color col);
  void Happy();
  void Death();
  void Angry();
  // An emoji of tp over the worker, facing the camera, gone after 2 s.
  void Emoji(EmojiTp tp);

  void OnStart() override;
  void OnFrame() override;

 private:
  void Mood();
  void EmojiTick();
};
