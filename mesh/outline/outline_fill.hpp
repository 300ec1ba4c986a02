#pragma once
// Ear clipping that fills every outline with an area, also where the plain clipper finds no ear:
// holes touching the hull or each other, a hull touching itself, repeated points, collinear runs.
// Repeated and collinear points are dropped, holes are bridged to a vertex they see, local
// self-crossings are cut off, and a ring left without an ear is split along a diagonal. Where that
// is not sound, the ring bridged again (each bridge checked against the ring's edges) can be
// filled instead by the rule that covers it exactly once (FillTouchingRing).
#include <optional>
#include <vector>

#include "engine/math/vector2.hpp"
#include "mesh/outline/polygon.hpp"

namespace Velmor::Geometry {

struct OutlineFill {
  // Three indices into polygon.points() per triangle, wound as Triangulator winds its ears (each
  // triangle clockwise); nothing when the hull has no area.
  std::optional<std::vector<int>> triangles;
  // False where a local crossing was cut off, a hole left out or a ring left unfilled; true where
  // the triangles, all wound with the ring, cover the polygon exactly once.
  bool sound = false;
};
// exactly: fall back on FillTouchingRing where the clipping is not sound and no hole was left out
// (for outlines that do not cross themselves).
OutlineFill FillOutline(const Polygon& polygon, bool exactly);

}  // namespace Velmor::Geometry
