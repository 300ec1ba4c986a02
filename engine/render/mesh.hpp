#pragma once
// Triangle mesh: vertices, normals and texture coordinates (channel 0) per vertex, 32-bit triangles per submesh.
// Triangles are clockwise seen from their front. Every change raises the revision so backends re-upload.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

class Mesh : public Object {
 public:
  Mesh() = default;
  Mesh(const Mesh& other) = default;

  int VertexCount() const noexcept { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& Vertices() const noexcept { return vertices_; }
  // ArgumentError when fewer vertices than the triangles reference. Normals and texture coordinates of
  // another count are dropped.
  void SetVertices(std::vector<Vector3> vertices);
  // Empty, or one per vertex (else ArgumentError).
  const std::vector<Vector3>& Normals() const noexcept { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector2>& Uv() const noexcept { return uv_; }
  void SetUv(std::vector<Vector2> uv);

  // Submeshes; a new count keeps the first lists and adds empty ones.
  int SubMeshCount() const noexcept { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  // Every submesh's triangles in order.
  std::vector<int> Triangles() const;
  // Replaces everything with one submesh.
  void SetTriangles(std::vector<int> triangles);
  // ArgumentOutOfRange for a submesh outside 0..SubMeshCount()-1.
  const std::vector<int>& GetTriangles(int submesh) const;
  // A count not a multiple of 3 or an index outside the vertices raises ArgumentError; the submesh count
  // grows to hold submesh.
  void SetTriangles(std::vector<int> triangles, int submesh);

  // Per vertex: the normalised sum of the unit face normals of the triangles using that index. Separate
  // vertices at one place stay separate; degenerate triangles add nothing; unused vertices get zero.
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& GetBounds() const noexcept { return bounds_; }

  // Removes every vertex, attribute and triangle (one empty submesh stays); the buffers keep their capacity.
  void Clear();

  // A bulk rewrite into the kept buffers: Rewrite clears the mesh to one submesh and hands out its lists to
  // fill; Commit checks them as the setters do (ArgumentError), recomputes the bounds and raises the revision.
  struct Lists {
    std::vector<Vector3>& vertices;
    std::vector<Vector3>& normals;
    std::vector<Vector2>& uv;
    std::vector<int>& triangles;
  };
  Lists Rewrite();
  void Commit();
  // The same with the vertices' component-wise least and greatest already found by the writer.
  void Commit(Vector3 lo, Vector3 hi);

  std::uint64_t Revision() const noexcept { return revision_; }

 private:
  void Touch() noexcept { ++revision_; }
  void CheckPerVertex(std::size_t given, const char* what) const;
  void CheckTriangles(const std::vector<int>& triangles) const;
  int MaxIndex() const noexcept;

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<std::vector<int>> submeshes_ = {{}};
  Bounds bounds_;
  std::uint64_t revision_ = 1;
};

}  // namespace eng
