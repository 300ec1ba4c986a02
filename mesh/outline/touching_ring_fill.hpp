#pragma once
// Ear clipping of a counter-clockwise ring that may touch itself: holes bridged in both ways,
// points shared by holes and the hull (also a point on another pass's edge, which becomes a corner
// there), edges running along each other in opposite directions.
// An ear is cut only where it turns left and no edge of the ring enters its inside. Each ear takes
// its share of the ring's winding number, so ears that all turn left and use the ring up cover it
// exactly once; where no such ear is left, nothing is given.
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector2.hpp"
#include "mesh/outline/polygon.hpp"

namespace Velmor::Geometry {

// Point i of the ring, at points[i], has index indices[i] in the triangles: three per ear, the
// ear's next corner, its tip and its previous corner (so each triangle is clockwise). Nothing
// when the ring is wound clockwise; no triangles when it encloses no area and each of its corners
// is straight or turns back (what a clipping leaves once its ears have filled the outline).
std::optional<std::vector<int>> FillTouchingRing(std::span<const eng::Vector2> points, std::span<const int> indices);

}  // namespace Velmor::Geometry
