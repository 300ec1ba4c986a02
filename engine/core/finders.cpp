#include "engine/core/finders.hpp"

#include <typeindex>
#include <unordered_map>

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

namespace {

struct Holders {
  std::uint64_t epoch = 0;
  std::vector<SceneObject*> objects;
};

std::unordered_map<std::type_index, Holders>& HoldersByType() {
  static std::unordered_map<std::type_index, Holders> cache;
  return cache;
}

}  // namespace

const std::vector<SceneObject*>* CachedSceneObjectsHolding(const std::type_info& type) {
  const auto& cache = HoldersByType();
  const auto it = cache.find(type);
  return it != cache.end() && it->second.epoch == GetWorld().sceneEpoch ? &it->second.objects : nullptr;
}

const std::vector<SceneObject*>& SceneObjectsHolding(const std::type_info& type,
                                                     bool (*holds)(const SceneObject&)) {
  World& world = GetWorld();
  Holders& holders = HoldersByType()[type];
  if (holders.epoch != world.sceneEpoch) {
    holders.epoch = world.sceneEpoch;
    holders.objects.clear();
    for (const auto& object : world.objects)
      if (object && holds(*object)) holders.objects.push_back(object.get());
  }
  return holders.objects;
}

}  // namespace eng::detail
