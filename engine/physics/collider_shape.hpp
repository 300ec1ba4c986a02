#pragma once
// A Bullet shape built for one collider at one scale, with the storage it refers to.
#include <memory>

class btCollisionShape;
class btStridingMeshInterface;

namespace eng {

struct ColliderShape {
  ColliderShape();
  ColliderShape(ColliderShape&&) noexcept;
  ColliderShape& operator=(ColliderShape&&) noexcept;
  ~ColliderShape();

  std::unique_ptr<btStridingMeshInterface> mesh;  // triangles of a non-convex mesh shape; outlives shape
  std::unique_ptr<btCollisionShape> shape;
  float volume = 0.0f;                             // weights the centre of mass of a compound body
};

}  // namespace eng
