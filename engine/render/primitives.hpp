#pragma once
// Built-in shapes: a sphere of diameter 1, a capsule and a cylinder of height 2 and diameter 1, a unit cube,
// a 10 x 10 plane facing up and a unit quad facing -z. CreatePrimitive makes an object with a mesh holder, a
// mesh renderer with the default material, and the collider that the registered hook attaches.
#include <functional>

#include "engine/core/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace eng {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Primitives {
 public:
  using ColliderHook = std::function<void(SceneObject& object, PrimitiveType type)>;

  // A new object named after the type ("Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad").
  static Ref<SceneObject> CreatePrimitive(PrimitiveType type);
  // The shared built-in mesh of a type.
  static Ref<Mesh> GetMesh(PrimitiveType type);
  // White, opaque; shared by every primitive until a renderer takes its own copy.
  static Ref<Material> DefaultMaterial();

  // The physics side attaches the matching collider here; without a hook primitives have none.
  static void SetColliderHook(ColliderHook hook);
};

}  // namespace eng
