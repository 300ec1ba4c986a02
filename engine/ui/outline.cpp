/*
 * Applies the shadow four times, once for each sign combination of the distance, each over the
 * next block of n vertices.
 */
#include "engine/ui/outline.hpp"

namespace eng {

void Outline::ModifyMesh(std::vector<OverlayVertex>& vertices) {
  const std::size_t n = vertices.size();
  const float x = effectDistance.x;
  const float y = effectDistance.y;
  ApplyShadow(vertices, effectColor, 0, n, x, y);
  ApplyShadow(vertices, effectColor, n, 2 * n, x, -y);
  ApplyShadow(vertices, effectColor, 2 * n, 3 * n, -x, y);
  ApplyShadow(vertices, effectColor, 3 * n, 4 * n, -x, -y);
}

}  // namespace eng
