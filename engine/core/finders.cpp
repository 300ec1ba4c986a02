#include "engine/core/finders.hpp"

#include "engine/core/world.hpp"

namespace eng::detail {

void VisitSceneObjects(const std::function<bool(const Ref<SceneObject>&)>& visitor) {
  auto& objects = GetWorld().objects;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i]) continue;
    const Ref<SceneObject> object(objects[i]);
    if (!object.IsNull() && visitor(object)) return;
  }
}

}  // namespace eng::detail
