/*
 * Checks and stores a triangle mesh, and builds from it a scaled Bullet hull or triangle shape
 * together with the volume of its bounding box. BuildShape indexes the vertices unchecked because
 * SetMesh has already refused bad indices.
 */
#include "engine/physics/mesh_collider.hpp"

#include <btBulletDynamicsCommon.h>

#include "engine/errors/error_kinds.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/shape_size.hpp"

namespace eng {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, Ref<Object> source) {
  // Both checks come before the first assignment, so a throw leaves the previous mesh in place.
  if (triangles.size() % 3 != 0) throw ArgumentError("mesh collider: index count is not a multiple of 3");
  for (const int index : triangles)
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
      throw ArgumentError("mesh collider: index outside the vertices");
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  source_ = std::move(source);
  ShapeChanged();
}

ColliderShape MeshCollider::BuildShape(Vector3 scale) const {
  ColliderShape out;
  // No triangles means no shape. Past this point a valid index exists, so vertices_ has a front
  // element.
  if (triangles_.empty()) return out;
  const Vector3 bmin = Vector3::Scale(vertices_.front(), scale);
  Vector3 lo = bmin, hi = bmin;
  if (convex_) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const int index : triangles_) {
      const Vector3 v = Vector3::Scale(vertices_[static_cast<std::size_t>(index)], scale);
      // False puts off the bounds update, which recalcLocalAabb then does once for all points.
      hull->addPoint(ToBullet(v), false);
      lo = Vector3::Min(lo, v);
      hi = Vector3::Max(hi, v);
    }
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    out.shape = std::move(hull);
  } else {
    auto mesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i < triangles_.size(); i += 3) {
      Vector3 v[3];
      for (std::size_t k = 0; k < 3; ++k) {
        v[k] = Vector3::Scale(vertices_[static_cast<std::size_t>(triangles_[i + k])], scale);
        lo = Vector3::Min(lo, v[k]);
        hi = Vector3::Max(hi, v[k]);
      }
      mesh->addTriangle(ToBullet(v[0]), ToBullet(v[1]), ToBullet(v[2]));
    }
    // Bullet's shape only points to the triangle mesh, so the mesh is handed out with it and must
    // live as long.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    out.mesh = std::move(mesh);
  }
  const Vector3 extent = hi - lo;
  out.volume = ShapeSize(extent.x) * ShapeSize(extent.y) * ShapeSize(extent.z);
  return out;
}

}  // namespace eng
