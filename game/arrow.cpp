/*
 * Launches the arrow with a strength scaled by pwr_; shotPntTf, while set, follows it before and
 * after the shot.
 */
#include "game/arrow.hpp"

#include "game/game_controller.hpp"
#include "toolkit/scene/ext_rb.hpp"

void Arrow::Shot(float pwr_) {
  P(Gc::I()->tf());
  isShot = true;
  pwr = pwr_;
  Velmor::ExtRb::V(rb(), F() * pwr);
  Dst(go(), 5);
}

void Arrow::OnFrame() {
  if (shotPntTf) shotPntTf->SetPosition(Tp());
}
