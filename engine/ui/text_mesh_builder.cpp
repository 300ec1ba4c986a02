/*
 * Appends each glyph's quad to the last mesh, or to a new one when the page texture differs; only
 * the last mesh is compared, so pages 0, 1, 0 give three meshes.
 */
#include "engine/ui/text_mesh_builder.hpp"

namespace eng {

void AppendGlyphMeshes(const TextLayout& layout, Vector2 offset, std::vector<UiMesh>& meshes) {
  const auto& pages = layout.font->Pages();
  for (const GlyphQuad& quad : layout.quads) {
    const Ref<Texture2D>& page = pages[static_cast<std::size_t>(quad.page)];
    if (meshes.empty() || !(meshes.back().texture == page)) meshes.push_back(UiMesh{page, {}});
    AddQuad(meshes.back().vertices, Rect(quad.rect.position() + offset, quad.rect.size()), quad.uv, quad.color);
  }
}

}  // namespace eng
