#pragma once
// Ear clipping that fills every outline with an area, also where the plain clipper finds no ear:
// holes touching the hull or each other, a hull touching itself, repeated points, collinear runs.
// Repeated and collinear points are dropped, holes are bridged to a vertex they see, local
// self-crossings are cut off, and a ring left without an ear is split along a diagonal. Where that
// is not sound, FillOutlineExactly bridges the holes again, each bridge checked against the ring's
// edges, and fills the ring by the rule that covers it exactly once (FillTouchingRing).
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
OutlineFill FillOutline(const Polygon& polygon);
// For outlines that do not cross themselves; nothing where a hole sees no corner it can be bridged
// to, the rule finds no ear or the outline encloses no area.
std::optional<std::vector<int>> FillOutlineExactly(const Polygon& polygon);

}  // namespace Velmor::Geometry
