/*
 * Gives every element a RectTransform and builds its drawn triangles: the subclass fills meshes
 * from the local rectangle, then the active effects rewrite them.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/mesh_effect.hpp"

namespace eng {

void Graphic::OnAttached() {
  if (Owner()->GetComponent<RectTransform>().IsNull()) Owner()->AddComponent<RectTransform>();
  Behaviour::OnAttached();
}

RectTransform& Graphic::GetRectTransform() const { return *Owner()->GetComponent<RectTransform>(); }

std::vector<UiMesh> Graphic::BuildMeshes() const {
  std::vector<UiMesh> meshes;
  Populate(GetRectTransform().GetRect(), meshes);
  // Each effect gets the previous one's output, so component order changes the result.
  for (const auto& component : Owner()->Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (!effect || !effect->IsActiveAndEnabled()) continue;
    for (UiMesh& mesh : meshes) effect->ModifyMesh(mesh.vertices);
  }
  return meshes;
}

}  // namespace eng
