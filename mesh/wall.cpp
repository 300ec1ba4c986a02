/*
 * Bulges a wall by shifting the vertices of a subdivided box along z, following one curve across
 * and one up. The first update creates the box and remembers its flat vertices; each update starts
 * again from those, so displacements never add up. The settings come from the global host.
 */
#include "mesh/wall.hpp"

#include <algorithm>
#include <functional>

#include "engine/render/mesh_renderer.hpp"
#include "mesh/ext_msh.hpp"
#include "mesh/msh.hpp"
#include "toolkit/scene/host.hpp"

void Wall::Upd(float t_, eng::Color c) {
  const auto ls = Velmor::Host::Global().Wall();
  // Runs only while there is no mesh, so a later change of wallN does not alter the grid.
  if (!mesh.Present()) {
    cGo = tf()->GetChild(0)->GetSceneObject();
    mat = cGo->GetComponent<eng::MeshRenderer>()->GetMaterial();
    Velmor::Msh::Init(mesh, cGo);
    Cube(mesh, ls.wallN);
    vs = mesh->Vertices();
    xAxis = AxisOf(vs, &eng::Vector3::x);
    yAxis = AxisOf(vs, &eng::Vector3::y);
  }
  // Dividing by the z scale offsets the stretch that the scale would give the displacement; it
  // must not be 0.
  const float k = t_ * ls.wallPwr / Tls().z;
  std::vector<float> hor(xAxis.values.size());
  std::vector<float> ver(yAxis.values.size());
  // Vertex coordinates run from -0.5 to 0.5, so adding 0.5 gives a curve position from 0 to 1.
  // Each distinct coordinate is evaluated once, not once per vertex.
  for (std::size_t i = 0; i < hor.size(); ++i) hor[i] = ls.wallHorAc.Evaluate(xAxis.values[i] + 0.5f);
  for (std::size_t i = 0; i < ver.size(); ++i) ver[i] = ls.wallVerAc.Evaluate(yAxis.values[i] + 0.5f);
  std::vector<eng::Vector3> moved(vs);
  for (std::size_t i = 0; i < moved.size(); ++i) moved[i].z += hor[xAxis.at[i]] * ver[yAxis.at[i]] * k;
  mesh->SetVertices(std::move(moved));  // also refreshes the bounds
  mesh->RecalculateNormals();
  // An all-zero colour means that the material keeps its colour, which is what OnFrame passes.
  if (!eng::Color::ExactlyEqual(c, eng::Color(0, 0, 0, 0))) mat->SetColor(c);
}

// Lists the distinct coordinates in ascending order and, for each point, its position in that
// list. Coordinates 0.5, -0.5, 0.5 give values -0.5, 0.5 and at 1, 0, 1.
Wall::Axis Wall::AxisOf(const std::vector<eng::Vector3>& points, float eng::Vector3::*coordinate) {
  Axis axis;
  for (const auto& p : points) axis.values.push_back(p.*coordinate);
  std::sort(axis.values.begin(), axis.values.end());
  axis.values.erase(std::unique(axis.values.begin(), axis.values.end()), axis.values.end());
  for (const auto& p : points)
    axis.at.push_back(static_cast<std::size_t>(
        std::lower_bound(axis.values.begin(), axis.values.end(), p.*coordinate) - axis.values.begin()));
  return axis;
}

void Wall::OnFrame() {
  if (isUpd) Upd(t, eng::Color(0, 0, 0, 0));
}

// Each component of n must be at least 1, as it divides the vertex positions. The three pairs of
// faces get their own vertices, so normals are not shared across the box's edges.
void Wall::Cube(eng::Ref<eng::Mesh>& mesh, eng::Vector3Int n) {
  const eng::Vector3Int m(n.x + 1, n.y + 1, n.z + 1);
  Velmor::Msh msh(true);
  using Index = std::function<int(int, int, int)>;
  // Appends the vertex grid of (gx, gy, gz) cells and the quads over the loop extents (ex, ey, ez).
  auto pass = [&](eng::Vector3Int g, eng::Vector3Int e, const Index& f, int corners, int cwAxis) {
    // x runs fastest, then y, then z; the index functions passed in below depend on this order.
    for (int i = 0; i <= g.z; ++i)
      for (int j = 0; j <= g.y; ++j)
        for (int k = 0; k <= g.x; ++k)
          msh.vs.emplace_back(static_cast<float>(k) / g.x - 0.5f, static_cast<float>(j) / g.y - 0.5f,
                              static_cast<float>(i) / g.z - 0.5f);
    for (int i = 0; i < e.z; ++i)
      for (int j = 0; j < e.y; ++j)
        for (int k = 0; k < e.x; ++k) {
          const int at[3] = {i, j, k};
          // Opposite faces need opposite winding; the side that is flipped is the first for cwAxis
          // 0 and the second for the other axes.
          const bool isCw = at[cwAxis] == (cwAxis == 0 ? 0 : 1);
          if (corners == 0)
            Velmor::ExtMsh::Fc(msh.ts, isCw, f(i, j, k), f(i, j + 1, k), f(i, j + 1, k + 1), f(i, j, k + 1));
          else if (corners == 1)
            Velmor::ExtMsh::Fc(msh.ts, isCw, f(i, j, k), f(i + 1, j, k), f(i + 1, j, k + 1), f(i, j, k + 1));
          else
            Velmor::ExtMsh::Fc(msh.ts, isCw, f(i, j, k), f(i, j + 1, k), f(i + 1, j + 1, k), f(i + 1, j, k));
        }
  };
  // Vertex counts of the first two passes, used as offsets by the later ones. For n = (2, 2, 2), m
  // is 3 each way, so xy is 18 and the third pass starts at 36.
  const int xy = 2 * m.x * m.y;
  const int xz = 2 * m.x * m.z;
  pass({n.x, n.y, 1}, {n.x, n.y, 2}, [&](int i, int j, int k) { return k + j * m.x + i * m.x * m.y; }, 0, 0);
  pass({n.x, 1, n.z}, {n.x, 2, n.z}, [&](int i, int j, int k) { return xy + k + j * m.x + 2 * i * m.x; }, 1, 1);
  pass({1, n.y, n.z}, {2, n.y, n.z}, [&](int i, int j, int k) { return xy + xz + k + 2 * j + 2 * i * m.y; }, 2, 2);
  msh.Upd(mesh, std::nullopt, true, false);
}
