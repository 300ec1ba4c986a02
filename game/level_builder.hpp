#pragma once
// The level builder and the holder of the game's tuning: builds the rooms of the current level text, places the
// camera, shows the ground variant and scatters plants.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/animation_curve.hpp"
#include "game/env.hpp"
#include "game/level.hpp"
#include "toolkit/scene/singleton.hpp"

class Bot;
class Door;
class Dog;
class Room;
class Slide;
class Wall;

class Ls : public Singleton<Ls> {
 public:
  float exp = 1000;
  eng::Ref<eng::SceneObject> txtPf;
  float emojiMinTm = 3;
  float emojiMaxTm = 5;
  float botHappyPct = 0.3f;
  float botHappy2Pct = 0.7f;
  eng::Color botDefC;
  eng::Color botHappyC;
  eng::Color botHappy2C;
  eng::Ref<Slide> slidePf;
  eng::Ref<Room> roomPf;
  eng::Ref<Wall> wallPf;
  eng::Ref<Door> doorPf;
  eng::Ref<Dog> dogPf;
  eng::AnimationCurve wallHorAc;
  eng::AnimationCurve wallVerAc;
  float wallPwr = 1;
  float wallH = 4;
  float wallW = 0.5f;
  eng::Vector3Int wallN{20, 20, 1};
  eng::Color wallMaxC;
  float floorH = 0.2f;
  float doorW = 1;
  float doorOpenTm = 1;
  float doorOpenPct = 0.5f;
  float doorColTm = 0.5f;
  float dogCrtTm = 0.2f;
  float dogBarkTm = 0.5f;
  std::vector<Env> envs;
  std::vector<Level> levels = BuiltInLevels();
  // Set by the scene: Init plays level lvl in place of the stored level.
  bool useLvl = false;
  int lvl = 1;
  eng::Ref<eng::Transform> dogsTf;
  int happCnt = 0;
  std::vector<eng::Ref<Bot>> bots;
  std::vector<eng::Ref<Bot>> bosses;
  eng::Ref<Slide> slide;

  // Plant template paths and counts by environment number (level - 1) mod 10.
  static const std::array<eng::String, 10> EnvPaths;
  static const std::array<int, 10> EnvNums;
  static std::vector<Level> BuiltInLevels();

  // Called by the game controller before its first frame: Gc::Level becomes StartLvl(); then the level is built and
  // the leaderboard named.
  void Init();
  // The level Init plays: the start's choice below, with lvl forced when useLvl is set.
  int StartLvl() const;
  // The level a start plays: forced when given, else the stored level as a level to play.
  static int StartLvl(std::optional<int> forced);
  // The level text number of Gc::Level, 1 to the number of texts.
  int Lvl() const;
  int LvlIdx() const { return Lvl() - 1; }
  // The level order kept in the store: entry lvl; levels past the stored list are drawn at random (each unlike
  // the entry before), appended and stored up to level 10 000; a level beyond is derived from its number and
  // not stored, each unlike the one before, the first unlike the last stored. Entries are kept within rnd1..rnd2,
  // lvl at 1 or above.
  static int GetLvl(int lvl, int lvlCnt, int rnd1, int rnd2);
  // The level to play for level, as read from the stored Level: 1, with a warning in the log, when it is below 1
  // or the store holds Level in another form than a whole number.
  static int PlayableLvl(int level);
  // A room's capacity from the floor area left by its worker and the dog capsule; at least 1.
  static int DogMax(bool isPc, const eng::CapsuleCollider& dogCc);

  void LoadLevel();
  void CrtRoom(eng::Vector3 pos, const eng::String& s);
  void CrtWall(eng::Vector3 pos, float rotY, float length, const eng::Ref<eng::Transform>& par, char16_t c);
  void CrtEnv();
  eng::Ref<eng::SceneObject> PlantRndPf(int env2) const;
  eng::Vector3 PlantRndPos() const;

 private:
  Env e;
  eng::Vector3 min;
  eng::Vector3 max;
  // How far a phone or a PC worker stands in from the room's corner.
  eng::Vector3 phoneDp{0.7f, 0, 0.7f};
  eng::Vector3 pcDp{0.9f, 0, 0.7f};
  eng::Ref<eng::CapsuleCollider> dogCc;
};
