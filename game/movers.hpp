#pragma once
// Spare movement behaviours for scene objects: a random wanderer, three pointer-drag controllers that drive
// the object's rigid body, a path follower, a camera-facing turner and an empty skin marker.
#include <vector>

#include "engine/math/vector3.hpp"
#include "toolkit/scene/curves.hpp"
#include "toolkit/scene/mb.hpp"

// Wanders on the XZ plane while playing, turning toward a new random heading every few seconds.
class BotRandomMoveController : public Mb {
 public:
  float vel = 10;
  float rotSpd = 5;
  float minTime = 1.5f;
  float maxTime = 3;

  void OnStart() override;
  void OnFrame() override;

 private:
  float curAng = 0;
  float ang = 0;
  float t = 0;
  float dt = 0;
};

// Follows pointer drags on the XZ plane: screen x to world x, screen y to world z, posScl units per pixel.
class PlayerBlocksBusterController : public Mb {
 public:
  // Not read.
  float speed = 10;
  float posScl = 0.02f;
  // Acts also while the game is not playing.
  bool isPlaying = false;

  void OnStart() override;
  void OnFrame() override;

 private:
  eng::Vector3 pos;
};

// Runs toward the point the drag leads to from where the press found the object; slows within disTh.
class PlayerCollectCubesController : public Mb {
 public:
  float speed = 10;
  float posScl = 0.02f;
  float disTh = 10;
  bool isPlaying = false;

  void OnStart() override;
  void OnFrame() override;

 private:
  float dis = 0;
  eng::Vector3 staPos;
  eng::Vector3 pos;
};

// A virtual stick: heads from the press point toward the pointer, at full speed from r pixels on; the anchor
// is dragged along to stay within r.
class PlayerHoleIoController : public Mb {
 public:
  float spd = 10;
  float r = 100;

  void OnStart() override;
  void OnFrame() override;

 private:
  float dis = 0;
};

// Puts the object on its sampled path, spd points further each frame.
class Move : public Mb {
 public:
  // Moves only while playing.
  bool isPlayMv = true;
  // Rebuilds the path every frame.
  bool isUpdPnts = false;
  bool isDraw = true;
  std::vector<eng::Vector3> pnts;
  float spc = 0.01f;
  float spd = 5;
  bool isLoop = false;
  PntTp tp = PntTp::None;
  CrsTp crsTp = CrsTp::None;
  int crsSmt = 10;
  eng::Vector3 crsSta;
  eng::Vector3 crsEnd;
  int bzrN = 1000;

  // The path from pnts by tp, points spc apart.
  void UpdPnts();
  // Each stores its arguments and rebuilds the path.
  void Crs(std::vector<eng::Vector3> pnts_, float spc_, float spd_, CrsTp crsTp_, int crsSmt_, eng::Vector3 crsSta_,
           eng::Vector3 crsEnd_);
  void BzrCrv(std::vector<eng::Vector3> pnts_, float spc_, float spd_, int bzrN_);
  void Pnts(std::vector<eng::Vector3> pnts_, float spc_, float spd_, bool isLoop_);

  void OnStart() override;
  void OnFrame() override;

 private:
  void SetPath(std::vector<eng::Vector3> pnts_, float spc_, float spd_, PntTp tp_, bool isLoop_);

  int i = 0;
  std::vector<eng::Vector3> lis;
};

// Turns the object to the main camera's rotation every frame.
class CamRot : public Mb {
 public:
  void OnFrame() override;
};

// Marks an object; no behaviour of its own.
class SkinController : public Mb {};
