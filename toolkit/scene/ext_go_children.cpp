/*
 * Walks the direct children by index into a list of transforms, and derives the list of scene
 * objects from it, so the two agree in order and length.
 */
#include "toolkit/scene/ext_go_children.hpp"

namespace Velmor::ExtGo {

std::vector<eng::Ref<eng::Transform>> Childs(const detail::Go& a) {
  const auto tf = a->GetTransform();
  std::vector<eng::Ref<eng::Transform>> list;
  list.reserve(static_cast<std::size_t>(tf->ChildCount()));
  for (int i = 0; i < tf->ChildCount(); ++i) list.push_back(tf->GetChild(i));
  return list;
}

std::vector<eng::Ref<eng::SceneObject>> ChildGos(const detail::Go& a) {
  std::vector<eng::Ref<eng::SceneObject>> list;
  for (const auto& child : Childs(a)) list.push_back(child->GetSceneObject());
  return list;
}

}  // namespace Velmor::ExtGo
