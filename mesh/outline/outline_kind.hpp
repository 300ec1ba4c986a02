#pragma once
// What kind of outline a polygon is, decided once from its edges: well formed (its rings neither
// touch nor cross, each other or themselves), touching (they meet at points or along edges, or
// repeat a point, but nowhere cross) or crossing.
#include "mesh/outline/polygon.hpp"

namespace Velmor::Geometry {

enum class OutlineKind { WellFormed, Touching, Crossing };

OutlineKind KindOfOutline(const Polygon& polygon);

}  // namespace Velmor::Geometry
