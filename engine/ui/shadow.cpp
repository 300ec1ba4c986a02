/*
 * Doubles the vertex list: ModifyMesh hands all of it to ApplyShadow, which appends the originals
 * and turns their old places into the shadow.
 */
#include "engine/ui/shadow.hpp"

namespace eng {

void Shadow::ApplyShadow(std::vector<OverlayVertex>& vertices, Color color, std::size_t start, std::size_t end,
                         float x, float y) const {
  vertices.reserve(vertices.size() + (end - start));
  for (std::size_t i = start; i < end; ++i) {
    const OverlayVertex original = vertices[i];
    vertices.push_back(original);
    OverlayVertex& moved = vertices[i];
    moved.position += Vector2(x, y);
    moved.color = color;
    // With the default effect colour, a vertex alpha of 0.8 gives 0.5 * 0.8 = 0.4.
    if (useGraphicAlpha) moved.color.a = color.a * original.color.a;
  }
}

void Shadow::ModifyMesh(std::vector<OverlayVertex>& vertices) {
  ApplyShadow(vertices, effectColor, 0, vertices.size(), effectDistance.x, effectDistance.y);
}

}  // namespace eng
