#pragma once
// One outline of a 2D shape: its points in the plane, its own triangulation, and the outlines that
// contain it or that it holds as holes.
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "mesh/outline/polygon.hpp"

namespace Velmor::Geometry {

class ShpData {
 public:
  using Vector2 = eng::Vector2;
  using Vector3 = eng::Vector3;

  struct LineSegment {
    Vector2 a, b;
  };

  // (x, z) of each point, a point equal to the one before it (cyclically) dropped. Fewer than
  // three points, a self-crossing outline or one without an ear is invalid.
  explicit ShpData(std::span<const Vector3> points3);

  std::vector<Vector2> points;
  std::optional<Polygon> polygon;  // present when valid
  std::vector<int> triangles;      // into polygon->points(); empty when invalid
  std::vector<ShpData*> parents;   // outlines containing this one
  std::vector<ShpData*> holes;     // holes assigned to this outline

  bool IsValidShape() const noexcept { return isValidShape_; }
  // Whether the outline is invalid only because the ear clipper found no ear (it encloses no area).
  bool HasNoEar() const noexcept { return hasNoEar_; }

  // Whether other lies inside this outline: its deciding point in one of this outline's closed
  // triangles and no edges crossing, both decided exactly.
  bool IsParentOf(const ShpData& other) const;
  bool OverlapsPartially(const ShpData& other) const;
  // Whether p lies on one of the edges.
  bool OnEdge(Vector2 p) const;
  // The point that tells whether this outline lies inside parent: the first point, or where that
  // lies on parent's edges (outlines touching from outside share such points too) the first one
  // off them, or where there is none the middle of the first triangle.
  Vector2 PointDecidingInside(const ShpData& parent) const;
  bool IntersectsWithSelf() const;
  // Of two crossing holes the earlier one is marked invalid and removed.
  void ValidateHoles();

 private:
  LineSegment Edge(std::size_t i) const noexcept { return {points[i], points[(i + 1) % points.size()]}; }
  bool EdgesCross(const ShpData& other) const;

  // Outlines of at most this many points are checked for self-crossings pair by pair.
  static constexpr std::size_t kEveryPair = 24;

  bool isValidShape_ = false;
  bool hasNoEar_ = false;
};

}  // namespace Velmor::Geometry
