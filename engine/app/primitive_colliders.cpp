/*
 * Hands Primitives a hook that adds the collider matching a primitive's shape to its object.
 */
#include "engine/app/primitive_colliders.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/primitives.hpp"

namespace eng {

void InstallPrimitiveColliders() {
  // The lambda captures nothing, so it can outlive this call.
  Primitives::SetColliderHook([](SceneObject& object, PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Sphere:
        object.AddComponent<SphereCollider>();
        break;
      case PrimitiveType::Capsule:
      // A capsule has rounded ends, so contacts at a cylinder's flat ends are approximate.
      case PrimitiveType::Cylinder:
        object.AddComponent<CapsuleCollider>();
        break;
      case PrimitiveType::Cube:
        object.AddComponent<BoxCollider>();
        break;
      case PrimitiveType::Plane:
      case PrimitiveType::Quad: {
        // The collider takes the triangles of the shape's own mesh, so it matches that surface.
        const Ref<Mesh> mesh = Primitives::GetMesh(type);
        object.AddComponent<MeshCollider>()->SetMesh(mesh->Vertices(), mesh->Triangles());
        break;
      }
    }
  });
}

}  // namespace eng
