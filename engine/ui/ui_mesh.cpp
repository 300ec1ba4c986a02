/*
 * Writes a rectangle as six unindexed vertices: the triangles share the diagonal from ll to ur,
 * and both run round it in the same direction.
 */
#include "engine/ui/ui_mesh.hpp"

namespace eng {

void AddQuad(std::vector<OverlayVertex>& vertices, const Rect& rect, const Rect& uv, Color color) {
  const OverlayVertex ll{rect.min(), uv.min(), color};
  const OverlayVertex ul{{rect.xMin(), rect.yMax()}, {uv.xMin(), uv.yMax()}, color};
  const OverlayVertex ur{rect.max(), uv.max(), color};
  const OverlayVertex lr{{rect.xMax(), rect.yMin()}, {uv.xMax(), uv.yMin()}, color};
  vertices.insert(vertices.end(), {ll, ul, ur, ll, ur, lr});
}

}  // namespace eng
