#pragma once
// Collects UI triangles into overlay batches, joining neighbours that share a texture.
#include "engine/math/matrix4x4.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace eng {

class UiBatcher {
 public:
  // The mesh's vertices mapped by toScreen (z dropped).
  void Add(const UiMesh& mesh, const Matrix4x4& toScreen);
  // Hands the batches to the overlay.
  void Flush();

 private:
  OverlayBatch current_;
};

}  // namespace eng
