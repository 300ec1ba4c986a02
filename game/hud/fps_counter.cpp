/*
 * Averages over windows of at least 0.999 s, then restarts both counters.
 */
#include "game/hud/fps_counter.hpp"

void FpsCounter::OnFrame() {
  dt += Dt();
  n += 1;
  if (dt < 0.999f) return;
  fps->Data(static_cast<float>(n) / dt);
  n = 0;
  dt = 0;
}
