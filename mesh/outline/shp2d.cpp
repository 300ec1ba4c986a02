#include "mesh/outline/shp2d.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>

#include "mesh/ext_msh.hpp"
#include "mesh/outline/maths2d.hpp"
#include "mesh/outline/polygon.hpp"
#include "mesh/outline/shp_data.hpp"
#include "mesh/outline/triangulation_grid.hpp"
#include "mesh/outline/triangulator.hpp"
#include "toolkit/data/collection_casts.hpp"

namespace Velmor::Geometry {

namespace {

// Which two outlines have edges that cross (ShpData::OverlapsPartially), as a table indexed
// [i * n + j]; only edges sharing a cell of a grid over all edges are compared.
std::vector<char> CrossingOutlines(const std::vector<ShpData*>& outlines) {
  const std::size_t n = outlines.size();
  if (n < 2) return std::vector<char>(n * n, 0);
  std::vector<TriangulationGrid::Segment> edges;
  std::vector<std::size_t> owner;
  float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
  for (std::size_t k = 0; k < n; ++k) {
    const std::vector<eng::Vector2>& p = outlines[k]->points;
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (edges.empty()) minX = maxX = p[i].x, minY = maxY = p[i].y;
      minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x), minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
      edges.push_back({p[i], p[(i + 1) % p.size()]});
      owner.push_back(k);
    }
  }
  std::vector<char> crossing(n * n, 0);
  TriangulationGrid grid;
  grid.Build(edges, 1e-5f * std::max(maxX - minX, maxY - minY));
  grid.AnyPair([&](int i, int j) {
    const std::size_t a = owner[static_cast<std::size_t>(i)], b = owner[static_cast<std::size_t>(j)];
    if (a != b && !crossing[a * n + b] &&
        Maths2D::LineSegmentsIntersect(edges[static_cast<std::size_t>(i)].a, edges[static_cast<std::size_t>(i)].b,
                                       edges[static_cast<std::size_t>(j)].a, edges[static_cast<std::size_t>(j)].b)) {
      crossing[a * n + b] = crossing[b * n + a] = 1;
    }
    return false;
  });
  return crossing;
}

// The box of each of one outline's triangles (min x, min y, max x, max y) and the box of all of
// them: the exact test holds only inside them.
struct TriangleBoxes {
  std::vector<std::array<float, 4>> boxes;
  std::array<float, 4> all;

  explicit TriangleBoxes(const ShpData& outline) {
    const std::vector<eng::Vector2>& corners = outline.polygon->points();
    constexpr float inf = std::numeric_limits<float>::infinity();
    all = {inf, inf, -inf, -inf};
    for (std::size_t t = 0; t + 2 < outline.triangles.size(); t += 3) {
      const eng::Vector2 a = corners[outline.triangles[t]], b = corners[outline.triangles[t + 1]],
                         c = corners[outline.triangles[t + 2]];
      const std::array<float, 4> box{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                                     std::max({a.y, b.y, c.y})};
      boxes.push_back(box);
      all = {std::min(all[0], box[0]), std::min(all[1], box[1]), std::max(all[2], box[2]), std::max(all[3], box[3])};
    }
  }

  static bool Holds(const std::array<float, 4>& box, eng::Vector2 p) noexcept {
    return p.x >= box[0] && p.y >= box[1] && p.x <= box[2] && p.y <= box[3];
  }
};

// Whether any triangle of the outline holds p (as in ShpData::IsParentOf).
bool InTriangles(const ShpData& parent, const TriangleBoxes& boxes, eng::Vector2 p) {
  if (!TriangleBoxes::Holds(boxes.all, p)) return false;
  const std::vector<eng::Vector2>& corners = parent.polygon->points();
  for (std::size_t t = 0; t + 2 < parent.triangles.size(); t += 3) {
    if (TriangleBoxes::Holds(boxes.boxes[t / 3], p) &&
        Maths2D::InClosedTriangle(corners[parent.triangles[t]], corners[parent.triangles[t + 1]],
                                  corners[parent.triangles[t + 2]], p)) {
      return true;
    }
  }
  return false;
}

// ShpData::IsParentOf for an outline that does not yet hold the other as a parent, with the
// crossing test read from the table. A first point in no triangle lies outside, so only a first
// point in one needs PointDecidingInside's walk over the edges.
bool ContainsDecidingPoint(const ShpData& parent, const TriangleBoxes& boxes, const ShpData& child) {
  if (!InTriangles(parent, boxes, child.points[0])) return false;
  const eng::Vector2 p = child.PointDecidingInside(parent);
  return eng::Vector2::ExactlyEqual(p, child.points[0]) || InTriangles(parent, boxes, p);
}

}  // namespace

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
  vs.clear();
  ts.clear();

  std::vector<ShpData> shapes;
  shapes.reserve(points.size());
  for (const auto& outline : points) shapes.emplace_back(outline);
  // One outline without an ear empties the whole result, however well the others fill.
  if (std::any_of(shapes.begin(), shapes.end(), [](const ShpData& shape) { return shape.HasNoEar(); })) return;
  std::vector<ShpData*> valid;
  for (ShpData& shape : shapes) {
    if (shape.IsValidShape()) valid.push_back(&shape);
  }

  // IsParentOf for every ordered pair, with the edge crossings of all pairs found at once.
  const std::vector<char> crossing = CrossingOutlines(valid);
  const std::size_t n = valid.size();
  for (std::size_t i = 0; i < n && n > 1; ++i) {
    ShpData* parent = valid[i];
    const TriangleBoxes boxes(*parent);
    for (std::size_t j = 0; j < n; ++j) {
      ShpData* child = valid[j];
      if (i == j || std::find(parent->parents.begin(), parent->parents.end(), child) != parent->parents.end()) continue;
      if (ContainsDecidingPoint(*parent, boxes, *child) && !crossing[i * n + j]) child->parents.push_back(parent);
    }
  }
  const auto slot = [&](const ShpData* shape) {
    return static_cast<std::size_t>(std::find(valid.begin(), valid.end(), shape) - valid.begin());
  };
  // A hole belongs to the innermost of its parents (the first of the deepest).
  for (ShpData* hole : valid) {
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
    // ValidateHoles: of two crossing holes the earlier one goes.
    std::vector<char> dropped(solid->holes.size(), 0);
    for (std::size_t h = 0; h < solid->holes.size(); ++h) {
      for (std::size_t k = h + 1; k < solid->holes.size() && !dropped[h]; ++k) {
        dropped[h] = crossing[slot(solid->holes[h]) * n + slot(solid->holes[k])];
      }
    }
    std::vector<ShpData*> kept;
    for (std::size_t k = 0; k < solid->holes.size(); ++k) {
      if (!dropped[k]) kept.push_back(solid->holes[k]);
    }
    solid->holes = std::move(kept);

    const Polygon* polygon = &*solid->polygon;
    const std::vector<int>* triangles = &solid->triangles;
    std::optional<Polygon> withHoles;
    std::optional<std::vector<int>> trianglesWithHoles;
    if (!solid->holes.empty()) {
      holePoints.clear();
      for (const ShpData* hole : solid->holes) holePoints.emplace_back(hole->polygon->points());
      withHoles.emplace(polygon->points(), holePoints);
      trianglesWithHoles = Triangulator(*withHoles).Triangulate();
      if (!trianglesWithHoles) {
        vs.clear();
        ts.clear();
        return;
      }
      polygon = &*withHoles;
      triangles = &*trianglesWithHoles;
    }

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

eng::Ref<eng::Mesh> Shp2D::GetMesh() {
  Process();
  auto mesh = eng::MakeRef<eng::Mesh>();
  mesh->SetVertices(vs);
  mesh->SetTriangles(ts);
  mesh->SetNormals(std::vector<Vector3>(vs.size(), Vector3::up));
  return mesh;
}

}  // namespace Velmor::Geometry
