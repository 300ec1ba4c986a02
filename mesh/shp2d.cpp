/*
 * Turns a set of possibly nested outlines on the xz plane into one vertex and triangle list. Each
 * outline is checked and triangulated alone, then nesting depth decides which are solids and which
 * are holes, and each solid is appended together with its holes. The Crt functions run this at
 * once, so the shape they return is ready to use.
 */
#include "mesh/shp2d.hpp"

#include <span>
#include <utility>

#include "mesh/ext_msh.hpp"
#include "mesh/polygon.hpp"
#include "mesh/shp_data.hpp"
#include "mesh/triangulator.hpp"
#include "toolkit/data/collection_casts.hpp"

namespace Velmor::Geometry {

Shp2D::Shp2D(std::vector<std::vector<Vector3>> outlines) : points(std::move(outlines)) {}

Shp2D::Shp2D(std::vector<Vector3> outline) { points.push_back(std::move(outline)); }

Shp2D Shp2D::Crt(const std::vector<Vector2>& points) {
  Shp2D shape(ExtTypeCast::ListXz(points, 0.0f));
  shape.Process();
  return shape;
}

Shp2D Shp2D::Crt(const std::vector<Vector3>& points) {
  Shp2D shape(points);
  shape.Process();
  return shape;
}

Shp2D Shp2D::Crt(const std::vector<std::vector<Vector3>>& points) {
  Shp2D shape(points);
  shape.Process();
  return shape;
}

void Shp2D::Process() {
  // Clearing first lets Process run again without appending to the earlier result.
  vs.clear();
  ts.clear();

  std::vector<ShpData> shapes;
  shapes.reserve(points.size());
  for (const auto& outline : points) shapes.emplace_back(outline);
  // These pointers, and those in parents and holes, refer into shapes, which must not grow from
  // here on.
  std::vector<ShpData*> valid;
  for (ShpData& shape : shapes) {
    if (shape.IsValidShape()) valid.push_back(&shape);
  }

  for (ShpData* parent : valid) {
    for (ShpData* child : valid) {
      if (parent != child && parent->IsParentOf(*child)) child->parents.push_back(parent);
    }
  }
  // A hole belongs to the innermost of its parents (the first of the deepest).
  for (ShpData* hole : valid) {
    // Nesting alternates: of three outlines inside one another, the outer has 0 parents and is
    // solid, the middle has 1 and is a hole, the inner has 2 and is solid again. All parents must
    // be known before this loop.
    if (hole->parents.size() % 2 == 0) continue;
    ShpData* owner = hole->parents.front();
    for (ShpData* parent : hole->parents) {
      if (parent->parents.size() > owner->parents.size()) owner = parent;
    }
    owner->holes.push_back(hole);
  }

  std::vector<std::span<const Vector2>> holePoints;
  for (ShpData* solid : valid) {
    if (solid->parents.size() % 2 != 0) continue;
    solid->ValidateHoles();

    const Polygon* polygon = &*solid->polygon;
    const std::vector<int>* triangles = &solid->triangles;
    std::optional<Polygon> withHoles;
    std::optional<std::vector<int>> trianglesWithHoles;
    if (!solid->holes.empty()) {
      holePoints.clear();
      for (const ShpData* hole : solid->holes) holePoints.emplace_back(hole->polygon->points());
      withHoles.emplace(polygon->points(), holePoints);
      trianglesWithHoles = Triangulator(*withHoles).Triangulate();
      // When the outline with its holes cannot be triangulated, the solid is left out entirely.
      if (!trianglesWithHoles) continue;
      polygon = &*withHoles;
      triangles = &*trianglesWithHoles;
    }

    // Triangle indices count from 0 within each solid: after one of 4 vertices, index 2 of the
    // next becomes 6.
    const int offset = static_cast<int>(vs.size());
    for (const Vector2& p : polygon->points()) vs.emplace_back(p.x, height, p.y);
    for (const int index : *triangles) ts.push_back(index + offset);
  }
}

std::vector<int> Shp2D::Ts(bool isCw, int tsStaIdx) const {
  std::vector<Vector3> inputs;
  for (const auto& outline : points) inputs.insert(inputs.end(), outline.begin(), outline.end());
  return ExtMsh::PntsVsTs2NewTs(inputs, *this, true, isCw, tsStaIdx);
}

}  // namespace Velmor::Geometry
