#pragma once
// The camera manager on the object that carries the game camera: a follow offset to one or two targets, a
// shake of the main camera and two timed moves of the camera object. It never moves the camera by itself.
#include "engine/core/sequence.hpp"
#include "engine/math/vector3.hpp"
#include "game/game_statics.hpp"
#include "toolkit/scene/singleton.hpp"

class Cm : public Singleton<Cm> {
 public:
  inline static bool& IsZoom = eng::detail::ModuleState<GameStatics>().isZoom;
  eng::Ref<eng::Transform> followTf;
  bool isSmt = false;
  float smtSpd = 5;
  eng::Vector3 off;
  eng::Vector3 dOff;
  eng::Ref<eng::Transform> follow2Tf;

  // Stores both targets; off = camera position minus their midpoint; dOff cleared.
  void UpdOff(const eng::Ref<eng::Transform>& followTf_, const eng::Ref<eng::Transform>& follow2Tf_);
  void Shake(float dur, float mag);
  // The moves take distance(camera, pos) / mag * dur seconds.
  void OffZoom(eng::Vector3 pos, float mag, float dur);
  void Zoom(eng::Vector3 pos, float mag, float dur);

  eng::Sequence ShakeCor(float dur, float mag);
  eng::Sequence OffZoomCor(eng::Vector3 pos, float dur);
  // Ends at once while another zoom runs.
  eng::Sequence ZoomCor(eng::Vector3 pos, float dur);

  void OnStart() override;
};
