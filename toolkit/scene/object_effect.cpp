/*
 * Spawns an unrotated effect instance, tints it and schedules its destruction in the same call, so
 * callers get no reference back and have nothing to clean up.
 */
#include "engine/math/quaternion.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/scene/ext_go_materials.hpp"
#include "toolkit/scene/host.hpp"
#include "toolkit/scene/mb.hpp"
#include "toolkit/scene/object_creation.hpp"

namespace Velmor::Crt {

void Effect(eng::Vector3 pos, eng::Color col) {
  const Go pf = A::LoadGo(u"Main/Effect");
  if (pf.IsNull()) return;
  const Go effect = Mb::Ins(pf, pos, eng::Quaternion::identity, Host::Global().GcTf());
  ExtGo::RenMatCol(effect, col);
  Mb::Dst(effect, 1.0f);
}

}  // namespace Velmor::Crt
