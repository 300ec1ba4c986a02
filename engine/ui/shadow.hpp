#pragma once
// A drop shadow under a UI element: a copy of its triangles, moved by the effect distance and tinted.
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/mesh_effect.hpp"

namespace eng {

class Shadow : public MeshEffect {
 public:
  Shadow() = default;
  Shadow(const Shadow&) = default;

  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance{1.0f, -1.0f};
  bool useGraphicAlpha = true;

  void ModifyMesh(std::vector<OverlayVertex>& vertices) override;

 protected:
  // Each vertex of [start, end) is copied unchanged to the end, then moved by (x, y) and given color (its alpha
  // times the vertex's when useGraphicAlpha), so the moved copy is drawn below the original.
  void ApplyShadow(std::vector<OverlayVertex>& vertices, Color color, std::size_t start, std::size_t end, float x,
                   float y) const;
};

}  // namespace eng
