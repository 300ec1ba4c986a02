/*
 * Merges lists of boxes into one mesh by copying the unit cube's data for each box; all submeshes
 * share one vertex array.
 */
#include "content/stand_in_boxes.hpp"

#include <string>

#include "engine/render/primitives.hpp"

eng::Ref<eng::Mesh> CuboidMesh(const eng::String& name, const std::vector<std::vector<Cuboid>>& submeshes) {
  const auto cube = eng::Primitives::GetMesh(eng::PrimitiveType::Cube);
  std::vector<eng::Vector3> vertices;
  std::vector<eng::Vector2> uv;
  std::vector<std::vector<int>> triangles(submeshes.size());
  for (std::size_t s = 0; s < submeshes.size(); ++s)
    for (const Cuboid& box : submeshes[s]) {
      // Taken before the box's vertices are added: the cube's indices count from 0 and must be
      // shifted to where this copy starts.
      const int first = static_cast<int>(vertices.size());
      for (const eng::Vector3& v : cube->Vertices()) vertices.push_back(box.centre + eng::Vector3::Scale(v, box.size));
      uv.insert(uv.end(), cube->Uv().begin(), cube->Uv().end());
      for (int i : cube->Triangles()) triangles[s].push_back(first + i);
    }
  auto mesh = eng::MakeRef<eng::Mesh>();
  mesh->SetName(name);
  mesh->SetVertices(std::move(vertices));
  mesh->SetUv(std::move(uv));
  // Triangles go in after the vertices they index, and normals and bounds are computed from both.
  for (std::size_t s = 0; s < triangles.size(); ++s) mesh->SetTriangles(std::move(triangles[s]), static_cast<int>(s));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// Puts a zero in front without checking the length, so n must be 0 to 9: 7 gives "07".
eng::String Num(int n) { return eng::FromUtf8("0" + std::to_string(n)); }
