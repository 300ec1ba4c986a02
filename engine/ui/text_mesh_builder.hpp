#pragma once
// Turns laid-out glyphs into UI triangles, one mesh per atlas page, moved by offset.
#include <vector>

#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace eng {

void AppendGlyphMeshes(const TextLayout& layout, Vector2 offset, std::vector<UiMesh>& meshes);

}  // namespace eng
