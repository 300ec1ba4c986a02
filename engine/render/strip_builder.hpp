#pragma once
// Camera-facing triangle strips and quads for lines, trails and particles.
#include <vector>

#include "engine/render/render_frame.hpp"

namespace eng {

struct StripPoint {
  Vector3 position;
  float width = 1.0f;
  Color color;
  float u = 0.0f;  // texture coordinate along the strip
};
using StripPoints = std::vector<StripPoint>;

// Two triangles per segment, each side half the point's width away, facing the eye.
std::vector<DynamicVertex> BuildFacingStrip(const StripPoints& points, Vector3 eye);
// Corners a b c d in order around the quad; uv (0,0) (0,1) (1,1) (1,0).
void AppendQuad(std::vector<DynamicVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color);

}  // namespace eng
