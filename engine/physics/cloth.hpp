#pragma once
// Cloth values, as data: damping, the capsules it collides with and per-vertex coefficients. Nothing simulates
// it. The coefficient array is empty until set; its length is meant to follow the cloth mesh's vertex count.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/capsule_collider.hpp"

namespace eng {

struct ClothSkinningCoefficient {
  // How far the vertex may move from its skinned position; 0 pins it.
  float maxDistance = 0.0f;
  float collisionSphereDistance = 0.0f;
};

class Cloth : public Component {
 public:
  float damping = 0.0f;
  std::vector<Ref<CapsuleCollider>> capsuleColliders;
  std::vector<ClothSkinningCoefficient> coefficients;

  void RemapReferences(const CloneMap& map) override {
    for (Ref<CapsuleCollider>& capsule : capsuleColliders) capsule = map.Remap(capsule);
  }
};

}  // namespace eng
