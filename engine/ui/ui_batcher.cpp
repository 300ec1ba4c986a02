/*
 * Joins consecutive meshes of one texture into a single batch in current_, with their vertices
 * transformed to the screen. A different texture or a call to Flush hands the batch to Overlay.
 */
#include "engine/ui/ui_batcher.hpp"

namespace eng {

void UiBatcher::Add(const UiMesh& mesh, const Matrix4x4& toScreen) {
  if (mesh.vertices.empty()) return;
  if (!(mesh.texture == current_.texture)) {
    Flush();
    current_.texture = mesh.texture;
  }
  for (OverlayVertex v : mesh.vertices) {
    const Vector3 p = toScreen.MultiplyPoint3x4(Vector3(v.position.x, v.position.y, 0.0f));
    v.position = Vector2(p.x, p.y);
    current_.vertices.push_back(v);
  }
}

void UiBatcher::Flush() {
  if (!current_.vertices.empty()) Overlay::Add(std::move(current_));
  // The moved-from batch has no dependable content, so a fresh one replaces it.
  current_ = OverlayBatch{};
}

}  // namespace eng
