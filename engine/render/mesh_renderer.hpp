#pragma once
// Draws the mesh of the mesh holder beside it, submesh i with material slot i; submeshes
// without a slot are not drawn.
#include "engine/render/renderer.hpp"

namespace eng {

class MeshRenderer final : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;
};

}  // namespace eng
