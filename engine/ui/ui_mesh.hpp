#pragma once
// Triangles of a UI element in its local coordinates, with the texture they sample (null = plain white).
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/render/overlay.hpp"

namespace eng {

struct UiMesh {
  Ref<Texture2D> texture;
  std::vector<OverlayVertex> vertices;  // 3 per triangle
};

// Two triangles covering rect with the uv rectangle uv.
void AddQuad(std::vector<OverlayVertex>& vertices, const Rect& rect, const Rect& uv, Color color);

}  // namespace eng
