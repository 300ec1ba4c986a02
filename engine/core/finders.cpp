/*
 * Walks the world's objects by index, reading the size afresh each turn, so objects the visitor
 * appends are visited too; null slots are skipped.
 */
#include "engine/core/finders.hpp"

#include "engine/core/core_state.hpp"
#include "engine/core/world.hpp"

namespace eng::detail {

void VisitSceneObjects(const std::function<bool(const Ref<SceneObject>&)>& visitor) {
  auto& objects = detail::ModuleState<detail::CoreState>().world.objects;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i]) continue;
    const auto object = Ref<SceneObject>::FromThis(objects[i].get());
    if (visitor(object)) return;
  }
}

}  // namespace eng::detail
