#pragma once
// A tutorial hand that travels at spd units per second along a Catmull-Rom curve through pnts (the first and
// last only guide it), resampled every spc and started over after its last point. Without points it takes a
// line (0, 0, 0), (line, 0, 0), (-line, 0, 0), or with isLine false a figure-eight of half-width inf.z. The
// points are local to this object; a curve of no points leaves the hand where it is.
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/scene/mb.hpp"

class TutorialHand : public Mb {
 public:
  bool isLine = true;
  eng::Ref<eng::Transform> handTf;
  std::vector<eng::Vector3> pnts;
  int smt = 10;
  float spc = 10;
  float spd = 500;

  // The curve point at distance dis along it, wrapped; the origin for an empty curve.
  eng::Vector3 GetPoint(float dis_) const;

  void OnStart() override;
  void OnFrame() override;

 private:
  std::vector<eng::Vector3> lis;
  float dis = 0;
  float line = 200;
  eng::Vector3 inf{130, 90, 220};
};
