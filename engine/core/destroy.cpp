/*
 * Queues objects for destruction with a due time on the scaled clock; the frame driver empties the
 * queue.
 */
#include "engine/core/destroy.hpp"

#include <algorithm>

#include "engine/core/core_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time_state.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace eng {

void Destroy(const Ref<Object>& object, float delay) {
  if (!object.Present()) return;
  if (!object.As<Transform>().IsNull()) {
    Log::Error(u"a transform cannot be destroyed on its own; destroy its scene object", object);
    return;
  }
  // A negative delay counts as 0: at time 10, a delay of 2 is due at 12 and -1 at 10.
  detail::ModuleState<detail::CoreState>().world.destroys.push_back({object, detail::ModuleState<detail::CoreState>().clock.now + std::max(0.0, static_cast<double>(delay))});
}

}  // namespace eng
