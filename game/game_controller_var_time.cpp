#include "game/game_controller_var_time.hpp"

#include "engine/core/time.hpp"
#include "toolkit/scene/waits.hpp"

void Gc::VarTimeSet(Velmor::VarTimeField field, float time) { StaCor(VarTimeSetCor(std::move(field), time)); }

eng::Sequence Gc::VarTimeSetCor(Velmor::VarTimeField field, float time) {
  field.Restamp();
  co_await Velmor::Wf::S(time + 0.001f);
  // Anything that moved the stamp meanwhile cancels this set.
  if (eng::Time::Now() >= field.Stamp() + time) field.Take();
}
