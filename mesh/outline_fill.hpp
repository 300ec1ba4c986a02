#pragma once
// Ear clipping that fills every outline with an area, also where the plain clipper finds no ear:
// holes touching the hull or each other, a hull touching itself, repeated points, collinear runs.
// Repeated and collinear points are dropped, holes are bridged to a vertex they see, local
// self-crossings are cut off, and a ring left without an ear is split along a diagonal.
#include <optional>
#include <vector>

#include "mesh/polygon.hpp"

namespace Velmor::Geometry {

// Three indices into polygon.points() per triangle, wound as Triangulator winds its ears (each
// triangle clockwise); nothing when the hull has no area.
std::optional<std::vector<int>> FillOutline(const Polygon& polygon);

}  // namespace Velmor::Geometry
