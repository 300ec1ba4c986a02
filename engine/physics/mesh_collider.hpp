#pragma once
// A collider from triangles in the transform's local space: their convex hull when `convex`, otherwise the
// triangles themselves. Takes its own vertex and index arrays (three indices per triangle).
#include <vector>

#include "engine/physics/collider.hpp"

namespace eng {

class MeshCollider : public Collider {
 public:
  bool Convex() const noexcept { return convex_; }
  void SetConvex(bool convex) { convex_ = convex; ShapeChanged(); }
  const std::vector<Vector3>& Vertices() const noexcept { return vertices_; }
  const std::vector<int>& Triangles() const noexcept { return triangles_; }
  // ArgumentError when the index count is not a multiple of 3 or an index lies outside the vertices. source is
  // the mesh the arrays were read from, kept as given.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, Ref<Object> source = nullptr);
  void ClearMesh() { SetMesh({}, {}); }
  // The mesh of the last SetMesh, or null when it gave none.
  const Ref<Object>& Source() const noexcept { return source_; }

 protected:
  ColliderShape BuildShape(Vector3 scale) const override;
  Vector3 ShapeCentre() const override { return Vector3::zero; }

 private:
  bool convex_ = false;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  Ref<Object> source_;
};

}  // namespace eng
