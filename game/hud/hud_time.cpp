/*
 * Passes a time in seconds through the shared formatter to the linked text.
 */
#include "game/hud/hud_time.hpp"

#include "toolkit/data/type_casts.hpp"

void HudTime::Data(float data) {
  if (txt.Present()) txt->SetText(Velmor::ExtTypeCast::TimeS(data));
}
