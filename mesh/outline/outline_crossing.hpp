#pragma once
// Whether a polygon's rings cross, each other or themselves: two edges with their ends strictly
// on either side of each other's line. Rings that only touch (at points, along edges, or by a
// repeated point) do not cross.
#include "mesh/outline/polygon.hpp"

namespace Velmor::Geometry {

bool OutlineCrosses(const Polygon& polygon);

}  // namespace Velmor::Geometry
