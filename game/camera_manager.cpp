/*
 * Moves the camera through frame-by-frame sequences. UpdOff records the offset from the followed
 * transforms, Shake jitters the main camera's local position, and Zoom and OffZoom turn a distance
 * into a duration before starting their sequence.
 */
#include "game/camera_manager.hpp"

#include "engine/core/camera.hpp"
#include "toolkit/values/random_picks.hpp"

void Cm::UpdOff(const eng::Ref<eng::Transform>& followTf_, const eng::Ref<eng::Transform>& follow2Tf_) {
  followTf = followTf_;
  follow2Tf = follow2Tf_;
  // Measured from the midpoint of the two; OnStart passes one transform twice, so the midpoint is
  // its own position.
  off = Tp() - (followTf->Position() + follow2Tf->Position()) / 2;
  dOff = eng::Vector3::zero;
}

void Cm::Shake(float dur, float mag) { StaCor(ShakeCor(dur, mag)); }

void Cm::OffZoom(eng::Vector3 pos, float mag, float dur) {
  StaCor(OffZoomCor(pos, eng::Vector3::Distance(Tp(), pos) / mag * dur));
}

void Cm::Zoom(eng::Vector3 pos, float mag, float dur) {
  // Farther targets take longer: 10 units away with mag 5 and dur 1 takes 2 s, so mag must not be
  // zero.
  StaCor(ZoomCor(pos, eng::Vector3::Distance(Tp(), pos) / mag * dur));
}

eng::Sequence Cm::ShakeCor(float dur, float mag) {
  const auto camera = eng::Camera::Main()->GetTransform();
  float elapsed = 0;
  while (elapsed < dur) {
    const float a = Velmor::Rnd::F1();
    const float b = Velmor::Rnd::F1();
    camera->SetLocalPosition(tf()->TransformDirection({a * mag, b * mag, 0}));
    co_await eng::Wait::NextFrame();
    elapsed += Dt();
  }
  camera->SetLocalPosition(eng::Vector3::zero);
}

eng::Sequence Cm::OffZoomCor(eng::Vector3 pos, float dur) {
  const eng::Vector3 endOff = Tp() - (off + followTf->Position());
  float elapsed = 0;
  while (elapsed < dur) {
    dOff = dOff + (endOff - dOff) * (elapsed / dur);
    co_await eng::Wait::NextFrame();
    elapsed += Dt();
  }
  Tp(pos);
}

eng::Sequence Cm::ZoomCor(eng::Vector3 pos, float dur) {
  // A zoom asked for while another runs is dropped, not queued.
  if (IsZoom) co_return;
  IsZoom = true;
  const eng::Vector3 start = Tp();
  float elapsed = 0;
  while (elapsed < dur) {
    Tp(start + (pos - start) * (elapsed / dur));
    co_await eng::Wait::NextFrame();
    elapsed += Dt();
  }
  // The loop's last step falls short of pos, so this lands on it exactly.
  Tp(pos);
  IsZoom = false;
}

void Cm::OnStart() {
  IsZoom = false;
  UpdOff(followTf, followTf);
}
