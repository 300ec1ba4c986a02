#pragma once
// The 2D overlay (canvas UI and GUI pass): textured triangles in pixels, drawn in submission order after the
// 3D scene and cleared after each frame.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/texture2d.hpp"

namespace eng {

struct OverlayVertex {
  Vector2 position;  // pixels, origin lower left
  Vector2 uv;
  Color color;
};

struct OverlayBatch {
  Ref<Texture2D> texture;  // null = plain white
  std::vector<OverlayVertex> vertices;  // triangles, 3 per
};

class Overlay {
 public:
  static void Add(OverlayBatch batch);
  static const std::vector<OverlayBatch>& Batches();
  static void Clear();
};

}  // namespace eng
