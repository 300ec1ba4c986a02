#pragma once
// Fills flat outlines with triangles: outlines in the XZ plane, nested outlines at odd depth cut
// out as holes of the outline that directly encloses them.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/mesh.hpp"

namespace Velmor::Geometry {

class Shp2D {
 public:
  using Vector2 = eng::Vector2;
  using Vector3 = eng::Vector3;

  explicit Shp2D(std::vector<std::vector<Vector3>> outlines);
  explicit Shp2D(std::vector<Vector3> outline);

  // Each (x, y) taken as (x, 0, y).
  static Shp2D Crt(const std::vector<Vector2>& points);
  static Shp2D Crt(const std::vector<Vector3>& points);
  static Shp2D Crt(const std::vector<std::vector<Vector3>>& points);

  // Fills vs and ts; an outline that is too short or crosses itself is left out. An outline without
  // an ear (one enclosing no area, such as points on one line), or a filled outline whose holes
  // leave nothing to fill, leaves vs and ts empty, whatever the other outlines are. Never throws.
  void Process();

  // The triangles as indices into the input points (outlines taken one after another) plus
  // tsStaIdx, in the winding chosen by isCw.
  std::vector<int> Ts(bool isCw, int tsStaIdx) const;

  // Processes again and gives a new mesh of vs and ts, every normal straight up.
  eng::Ref<eng::Mesh> GetMesh();

  std::vector<std::vector<Vector3>> points;  // only x and z are used; each outline closes implicitly
  float height = 0.0f;                       // y of every output vertex
  std::vector<Vector3> vs;
  std::vector<int> ts;
};

}  // namespace Velmor::Geometry
