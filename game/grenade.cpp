#include "game/grenade.hpp"

#include "engine/math/quaternion.hpp"
#include "engine/physics/collision.hpp"
#include "game/game_controller.hpp"

void Grenade::Shot(FxPf expFx_, float dstTime_) {
  expFx = std::move(expFx_);
  dstTime = dstTime_;
  isShot = true;
}

void Grenade::OnCollisionEnter(const eng::Collision&) {
  if (!isShot) return;
  // A missing template spawns no effect; the grenade still ends at its contact.
  if (const auto pf = expFx ? expFx() : eng::Ref<eng::SceneObject>(); pf) Dst(Ins(pf, Tp(), eng::Quaternion::identity, Gc::I()->tf()), dstTime);
  Dst(go());
}
