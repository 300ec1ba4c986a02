#pragma once
// Gives the built-in primitives their colliders: sphere, capsule (also for the cylinder), box, and a mesh
// collider from the shape's own mesh for the plane and the quad.
namespace eng {

void InstallPrimitiveColliders();

}  // namespace eng
