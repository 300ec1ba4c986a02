/*
 * Per-frame movement for scene objects. The wanderer and the drag controllers first constrain
 * their rigid body to the ground plane, then steer it each frame and halt it when play stops. They
 * differ in what a drag is measured from: the last frame, the press, or an anchor that trails the
 * pointer. Move instead samples a path in advance and steps an index along it, so its points must
 * be rebuilt whenever its inputs change.
 */
#include "game/movers.hpp"

#include "engine/core/camera.hpp"
#include "engine/math/scalar.hpp"
#include "toolkit/scene/debug_lines.hpp"
#include "toolkit/scene/ext_rb.hpp"
#include "toolkit/values/angles.hpp"
#include "toolkit/values/random_picks.hpp"
#include "toolkit/values/scalar_easing.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/vector3_helpers.hpp"

namespace {

namespace ExtRb = Velmor::ExtRb;
using eng::Vector3;

// No gravity; the height and every rotation held.
void Planar(const eng::Ref<eng::RigidBody>& rb) {
  ExtRb::NoG(rb);
  ExtRb::Con(rb, false, true, false, true, true, true);
}

// The pointer's move since mp on the XZ plane, scl units per pixel.
Vector3 Drag(Vector3 mp, float scl) {
  const Vector3 p = Mb::Mp();
  // Screen y becomes world z: 50 pixels up at a scl of 0.02 is 1 unit along z.
  return {(p.x - mp.x) * scl, 0, (p.y - mp.y) * scl};
}

}  // namespace

void BotRandomMoveController::OnStart() { Planar(rb()); }

void BotRandomMoveController::OnFrame() {
  if (!IsPlaying()) {
    ExtRb::V0(rb());
    return;
  }
  dt += Dt();
  // t starts at 0, so a heading is drawn as soon as any time has passed in play, with no initial
  // wait.
  if (dt > t) {
    dt = 0;
    t = Velmor::Rnd::Rng(minTime, maxTime);
    ang = Velmor::Rnd::Ang();
  }
  // Closes a fraction of the gap each frame: at 0.02 seconds and a rotSpd of 5 that is a tenth, so
  // the turn slows as it nears ang.
  curAng = Velmor::M::Lerp(curAng, ang, Dt() * rotSpd);
  Tr(eng::Quaternion::Euler(0, curAng, 0));
  ExtRb::V(rb(), F() * vel);
}

void PlayerBlocksBusterController::OnStart() { Planar(rb()); }

void PlayerBlocksBusterController::OnFrame() {
  if (!IsPlaying() && !isPlaying) {
    ExtRb::V0(rb());
    return;
  }
  if (IsMbD()) mp = Mp();
  if (IsMb()) {
    pos = Tp() + Drag(mp, posScl);
    rb()->MovePosition(pos);
    // Restarts the measurement each frame; without this the whole drag so far would be added again
    // every frame.
    mp = Mp();
  }
  if (IsMbU()) ExtRb::V0(rb());
}

void PlayerCollectCubesController::OnStart() { Planar(rb()); }

void PlayerCollectCubesController::OnFrame() {
  if (!IsPlaying() && !isPlaying) {
    ExtRb::V0(rb());
    return;
  }
  // Both anchors stay fixed for the whole drag, so pos follows the total drag since the press.
  // After release pos is kept and the object runs on to it.
  if (IsMbD()) {
    mp = Mp();
    staPos = Tp();
  }
  if (IsMb()) pos = staPos + Drag(mp, posScl);
  dis = Vector3::Distance(Tp(), pos);
  // Settles the last stretch directly, so LookAt is not given a target at the object's own
  // position.
  if (dis < 0.1f) {
    Tp(pos);
    ExtRb::V0(rb());
    return;
  }
  tf()->LookAt(pos);
  // Full speed from disTh on, then proportional: at distance 4 with disTh 10 and speed 10 it is 4.
  ExtRb::V(rb(), F() * eng::Mathf::Clamp01(dis / disTh) * speed);
}

void PlayerHoleIoController::OnStart() { Planar(rb()); }

void PlayerHoleIoController::OnFrame() {
  if (!IsPlaying()) {
    ExtRb::V0(rb());
    return;
  }
  if (IsMbD()) mp = Mp();
  if (IsMb()) {
    const Vector3 p = Mp();
    dis = Vector3::Distance(p, mp);
    // Beyond r the anchor is pulled after the pointer, so reversing the drag takes effect at once.
    // dis keeps its old value, which the clamp below turns into full speed.
    if (dis > r) mp = Velmor::V3::Move(p, mp, r);
    Tr(eng::Quaternion::Euler(0, Velmor::Ang::LookF(mp, p, true), 0));
    ExtRb::V(rb(), F() * eng::Mathf::Clamp01(dis / r) * spd);
  }
  if (IsMbU()) ExtRb::V0(rb());
}

void Move::UpdPnts() {
  // Cleared before the empty check, so removing all points also removes the old path.
  lis.clear();
  // No points, no path.
  if (pnts.empty()) return;
  switch (tp) {
    case PntTp::Crs:
      lis = Velmor::Crv::Crs(pnts, crsSmt, spc, crsTp, crsSta, crsEnd);
      break;
    case PntTp::BzrCrv:
      lis = Velmor::Crv::BzrCrv(pnts, bzrN, spc);
      break;
    case PntTp::None: {
      std::vector<Vector3> points = pnts;
      // Closes the ring on a copy; adding to pnts itself would lengthen it at each rebuild.
      if (isLoop) points.push_back(points.front());
      lis = Velmor::Crv::PntsSameDis(points, spc);
      break;
    }
  }
}

void Move::Crs(std::vector<Vector3> pnts_, float spc_, float spd_, CrsTp crsTp_, int crsSmt_, Vector3 crsSta_,
               Vector3 crsEnd_) {
  // These must be stored before SetPath, which samples the path at once from the members.
  crsTp = crsTp_;
  crsSmt = crsSmt_;
  crsSta = crsSta_;
  crsEnd = crsEnd_;
  SetPath(std::move(pnts_), spc_, spd_, PntTp::Crs, crsTp_ == CrsTp::Loop);
}

void Move::BzrCrv(std::vector<Vector3> pnts_, float spc_, float spd_, int bzrN_) {
  bzrN = bzrN_;
  SetPath(std::move(pnts_), spc_, spd_, PntTp::BzrCrv, false);
}

void Move::Pnts(std::vector<Vector3> pnts_, float spc_, float spd_, bool isLoop_) {
  SetPath(std::move(pnts_), spc_, spd_, PntTp::None, isLoop_);
}

void Move::SetPath(std::vector<Vector3> pnts_, float spc_, float spd_, PntTp tp_, bool isLoop_) {
  pnts = std::move(pnts_);
  spc = spc_;
  spd = spd_;
  tp = tp_;
  isLoop = isLoop_;
  UpdPnts();
}

void Move::OnStart() { UpdPnts(); }

void Move::OnFrame() {
  if (isPlayMv && !IsPlaying()) return;
  if (isUpdPnts) UpdPnts();
  if (isDraw) Velmor::Dbg::Crv(Velmor::Tf(), lis, eng::Color::white);
  const int n = static_cast<int>(lis.size());
  // An empty path has nowhere to go: the object stays where it is.
  if (n == 0) return;
  // The range of 2 * n leaves room for the way out and back on an open path. Wrapping also copes
  // with a path that has become shorter. The index is whole, so no fraction of spd carries over to
  // the next frame.
  i = Velmor::M::RepIdx(eng::ToInt(static_cast<float>(i) + spd), 2 * n);
  Tp(lis[static_cast<std::size_t>(Velmor::M::RepPingPongIdx(i, n, isLoop))]);
}

void CamRot::OnFrame() {
  if (const auto cam = eng::Camera::Main(); cam.Present()) Tr(cam->GetTransform()->Rotation());
}
